// The import's many new rows put into the table in one pass: each at the place that
// inserting them one by one would give it, the old rows moved up in place, in parts on
// several threads when the move is larger than the caches.

#include <algorithm>
#include <atomic>
#include <thread>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "database/provider_table.h"
#include "database/workers.h"
#include "platform/code_page.h"

namespace navilot {
namespace {

// Moves [first, last) up by `by` elements, the last one first. With `streaming` the
// moved bytes go straight to memory: a move larger than the caches ends there anyway,
// and through the caches every line written would first be fetched from memory.
template <typename T>
void moveUp(T* first, T* last, std::size_t by, bool streaming) {
  static_assert(sizeof(T) == 16 && std::is_trivially_copyable_v<T>);
#if defined(__SSE2__)
  constexpr std::uintptr_t kAligned = 16;
  if (streaming && reinterpret_cast<std::uintptr_t>(first) % kAligned == 0) {
    for (T* from = last; from != first;) {
      --from;
      _mm_stream_si128(reinterpret_cast<__m128i*>(from + by), _mm_load_si128(reinterpret_cast<const __m128i*>(from)));
    }
    _mm_sfence();
    return;
  }
#endif
  std::move_backward(first, last, last + by);
}

// The merge's rows put in place: of the rows given to run(), the first `n` are the old
// ones, with room for the added ones after them; added[i] goes to places[i] + i (places
// ascending), an old row up by the number of added rows placed at or before it. The
// work falls into parts that run at once, part g the old rows from n * g / parts on and
// the added rows placed among them, each moved from its back. A part's last rows land
// on the first rows of the next part, which may not have read them yet: they are
// written aside and put in once all parts are done.
template <typename T>
class InPlaceMerge {
 public:
  InPlaceMerge(std::size_t n, const std::vector<std::size_t>& places, const std::vector<T>& added, unsigned parts,
               bool streaming)
      : places_(places),
        added_(added),
        streaming_(streaming),
        from_(parts + 1),
        first_(parts + 1),
        aside_(parts),
        asideAt_(parts) {
    for (unsigned g = 0; g <= parts; ++g) {
      from_[g] = n * g / parts;
      first_[g] = static_cast<std::size_t>(std::lower_bound(places.begin(), places.end(), from_[g]) - places.begin());
    }
    first_[parts] = added.size();
    // Part g writes the rows [from_[g] + first_[g], from_[g + 1] + first_[g + 1]); the
    // next part reads from from_[g + 1] on. The last part's rows are no part's to read.
    for (unsigned g = 0; g < parts; ++g) {
      const std::size_t end = from_[g + 1] + first_[g + 1];
      asideAt_[g] = g + 1 < parts ? std::max(from_[g + 1], from_[g] + first_[g]) : end;
      aside_[g].resize(end - asideAt_[g]);
    }
  }
  // The parts allocate nothing and throw nothing; each worker takes the next part
  // until none is left.
  void run(T* rows) {
    rows_ = rows;
    const auto parts = static_cast<unsigned>(aside_.size());
    if (parts == 1) {
      runPart(0);
    } else {
      std::atomic<unsigned> next{0};
      const Workers workers(parts, [&] {
        for (unsigned g; (g = next++) < parts;) runPart(g);
      });
    }
    for (std::size_t g = 0; g < aside_.size(); ++g) std::copy(aside_[g].begin(), aside_[g].end(), rows_ + asideAt_[g]);
  }

 private:
  void runPart(unsigned g) {
    std::size_t rest = from_[g + 1];
    for (std::size_t i = first_[g + 1]; i-- > first_[g];) {
      shiftUp(g, places_[i], rest, i + 1);
      put(g, places_[i] + i, added_[i]);
      rest = places_[i];
    }
    shiftUp(g, from_[g], rest, first_[g]);
  }
  // Old rows [a, b) up by `by`.
  void shiftUp(unsigned g, std::size_t a, std::size_t b, std::size_t by) {
    if (by == 0 || a == b) return;
    const std::size_t at = asideAt_[g];
    const std::size_t cut = std::clamp(at > by ? at - by : 0, a, b);
    if (cut < b) std::copy(rows_ + cut, rows_ + b, aside_[g].begin() + static_cast<std::ptrdiff_t>(cut + by - at));
    moveUp(rows_ + a, rows_ + cut, by, streaming_);
  }
  void put(unsigned g, std::size_t r, const T& row) {
    if (r >= asideAt_[g]) {
      aside_[g][r - asideAt_[g]] = row;
    } else {
      rows_[r] = row;
    }
  }

  T* rows_ = nullptr;
  const std::vector<std::size_t>& places_;
  const std::vector<T>& added_;
  bool streaming_;
  std::vector<std::size_t> from_;   // part g's old rows: [from_[g], from_[g + 1])
  std::vector<std::size_t> first_;  // part g's added rows: [first_[g], first_[g + 1])
  std::vector<std::vector<T>> aside_;
  std::vector<std::size_t> asideAt_;  // where part g's rows written aside go
};

}  // namespace

void ProviderTable::insertInNameOrder(std::vector<ProviderRow> rows) {
  forgetPositioned();
  if (rows.empty()) return;
  const bool wasInOrder = knownInNameOrder();
  // Inserted one by one, a row lands before the first row of the table as it was that
  // compares greater or equal, and among the other new rows headed for the same place
  // before the first of equal or greater name: so each such group stands in name
  // order, equal names in reverse order of arrival.
  struct Arrival {
    int place;
    std::size_t index;
  };
  std::vector<std::string_view> names;
  names.reserve(rows.size());
  for (ProviderRow& row : rows) {
    for (std::string& text : row) {
      if (text.size() > kMaxText) text.resize(kMaxText);
    }
    names.emplace_back(row[kName]);
  }
  const std::vector<int> positions = nameOrderPositions(names);
  std::vector<Arrival> order;
  order.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) order.push_back({positions[i], i});
  std::sort(order.begin(), order.end(), [&rows](const Arrival& a, const Arrival& b) {
    if (a.place != b.place) return a.place < b.place;
    const int c = compareNames(rows[a.index][kName], rows[b.index][kName]);
    return c != 0 ? c < 0 : a.index > b.index;
  });

  // New row i lands at its place plus the i new rows before it.
  const std::size_t n = rows_.size();
  const std::size_t k = order.size();
  std::vector<std::size_t> places(k);
  std::vector<Row> added(k);
  for (std::size_t i = 0; i < k; ++i) {
    places[i] = static_cast<std::size_t>(order[i].place);
    added[i] = storedRow(rows[order[i].index]);
  }
  // A move larger than the caches goes at the pace of the memory: past the caches,
  // and on a few processors, each of which can keep only so many lines on the way.
  constexpr std::size_t kCachedMove = std::size_t{8} << 20;
  constexpr unsigned kMoveParts = 4;
  const bool large = (n - places.front()) * sizeof(Row) > kCachedMove;
  const unsigned parts = large ? std::clamp(std::thread::hardware_concurrency(), 1u, kMoveParts) : 1;
  InPlaceMerge<Row> merge(n, places, added, parts, large);
  rows_.resize(n + k, Row{});
  merge.run(rows_.data());
  // An old marked row moves up by the new rows placed at or before it.
  std::vector<int> marks;
  marks.reserve(marked_.size() + k);
  std::size_t i = 0;
  auto markNewUpTo = [&](int last) {
    for (; i < k && order[i].place <= last; ++i) {
      if (holdsMark(rows[order[i].index][kCategories])) marks.push_back(order[i].place + static_cast<int>(i));
    }
  };
  for (const int m : marked_) {
    markNewUpTo(m);
    marks.push_back(m + static_cast<int>(i));
  }
  markNewUpTo(static_cast<int>(n));
  marked_ = std::move(marks);
  folded_.clear();
  // Rows put where the ordered walk would put them keep an ordered table in order.
  if (!wasInOrder) recheckOrder();
}

}  // namespace navilot
