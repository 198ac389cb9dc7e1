#include "search/search_walk.h"

#include <algorithm>
#include <vector>

namespace navilot {
namespace {

// Tests rows [from, to) and lists those that match.
template <typename List>
void walkRun(const ProviderTable& table, const PreparedQuery& query, int from, int to, List&& list) {
  thread_local std::vector<int> rows;
  rows.clear();
  if (query.searchesNames()) {
    table.rowsWithNameContaining(from, to, query.needle(), rows);
    for (const int r : rows) list(r);
    return;
  }
  if (const int filled = query.filledField(); filled > 0) {
    table.rowsWithField(from, to, filled, rows);
    for (const int r : rows) {
      if (query.matches(table.view(r))) list(r);
    }
    return;
  }
  const int field = query.field();
  for (int r = from; r < to; ++r) {
    table.prefetchAhead(r, field);
    if (query.matches(table.view(r))) list(r);
  }
}

}  // namespace

bool walkProviders(ProviderTable& table, PreparedQuery query, WalkHost& host, WalkPace pace) {
  auto runOf = [&pace](const PreparedQuery& q) {
    if (pace.rowsPerRun > 0) return pace.rowsPerRun;
    if (q.searchesNames()) return kNameRowsPerRun;
    return q.filledField() > 0 ? kFilledRowsPerRun : kRowsPerRun;
  };
  int run = runOf(query);
  int position = 0;
  auto list = [&](int r) {
    table.setResultPosition(r, position++);
    host.listed(r);
  };
  // Only a pause can change the search; the table stays as it is during the walk. The
  // last search's result positions are emptied first, a run at a time with pauses
  // between, and the walk begins right after the last of them.
  bool clearing = true;
  bool pauseNow = pace.pauseFirst;
  for (int r = 0;;) {
    if (!clearing && r >= table.rowCount()) break;
    if (pauseNow) {
      switch (host.pause(query)) {
        case WalkTurn::Stop:
          return false;
        case WalkTurn::Restart:
          clearing = true;
          r = 0;
          position = 0;
          run = runOf(query);
          break;
        case WalkTurn::Continue:
          break;
      }
    }
    pauseNow = true;
    if (clearing) {
      clearing = table.clearResultPositions(kClearRowsPerRun);
      if (clearing) continue;
    }
    const int end = std::min(table.rowCount(), r + run);
    walkRun(table, query, r, end, list);
    r = end;
  }
  return true;
}

}  // namespace navilot
