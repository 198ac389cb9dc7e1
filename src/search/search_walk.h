#pragma once

// The search's walk over the Provider table. It tests the rows in table order and lists
// those that match; between runs of rows it pauses so that whoever runs it can let its
// window messages through, which may change the search (the walk starts over at the
// first row with the new query) or end it.

#include "database/provider_table.h"
#include "search/search_core.h"

namespace navilot {

// Rows walked between two pauses: a pause costs a look at the clock, a run of rows is
// short enough that a keystroke restarts the walk at once.
inline constexpr int kRowsPerRun = 64;
// The same for a search by name, which scans the names as one run of bytes: 4096 names
// take some tens of microseconds, and a pause between every 64 of them would cost more
// than the scan.
inline constexpr int kNameRowsPerRun = 4096;
// The same for a search that tests only the rows whose field it reads is filled (a
// profile's members among the providers): the others are passed over at a glance at
// their row.
inline constexpr int kFilledRowsPerRun = 4096;
// Rows whose result positions are emptied between two pauses before the walk begins:
// the last search's, or every row after the table changed.
inline constexpr std::size_t kClearRowsPerRun = 65536;

struct WalkPace {
  int rowsPerRun = 0;       // 0: kRowsPerRun, kNameRowsPerRun or kFilledRowsPerRun
  bool pauseFirst = false;  // pause before the first run too
};

// What a pause found.
enum class WalkTurn {
  Continue,  // the search is as it was
  Restart,   // the search changed: the walk starts over at the first row
  Stop,      // the walk ends where it is
};

// What the walk asks of whoever runs it.
class WalkHost {
 public:
  virtual ~WalkHost() = default;
  // Row `row` matches and is the next line of the result list.
  virtual void listed(int row) = 0;
  // Called between two runs of rows. On Restart the host has emptied its result list and
  // set `query` to the new search.
  virtual WalkTurn pause(PreparedQuery& query) = 0;
};

// Walks every row of `table` for `query` and gives each row that matches the next
// result position, counted from 0 at every (re)start; rows not listed get none. Returns
// false when a pause stopped the walk.
bool walkProviders(ProviderTable& table, PreparedQuery query, WalkHost& host, WalkPace pace = {});

}  // namespace navilot
