// The search by name over the table: the folded copy of its names, kept beside the
// rows, and the scan that looks for a text in it sixteen bytes at once (thirty-two where
// the processor has AVX2).

#include <algorithm>
#include <atomic>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define NAVILOT_AVX2 1
#endif

#include "database/provider_table.h"
#include "platform/code_page.h"

namespace navilot {
namespace {

// The first `needle` (two bytes or more) in [at, end) of `bytes`, or nullptr. The C
// library's memmem goes byte by byte; this looks at sixteen places at once for the
// needle's first and last bytes and compares the rest only where both are found, so
// a long run of names streams at the pace of the memory.
// Whether the needle's bytes between its first and its last stand at `candidate` too. A
// typed text is short: its few bytes are compared here rather than in a call of memcmp.
inline bool middleMatches(const char* candidate, std::string_view needle) {
  const std::size_t n = needle.size();
  if (n > 10) return std::memcmp(candidate + 1, needle.data() + 1, n - 2) == 0;
  for (std::size_t k = 1; k + 1 < n; ++k) {
    if (candidate[k] != needle[k]) return false;
  }
  return true;
}

#if defined(NAVILOT_AVX2)
// The same with thirty-two places at once, on processors that have AVX2.
__attribute__((target("avx2"))) const char* findNeedleWide(const char* at, const char* end, std::string_view needle) {
  const std::size_t n = needle.size();
  constexpr std::size_t kLanes = 32;
  const __m256i first = _mm256_set1_epi8(needle.front());
  const __m256i last = _mm256_set1_epi8(needle.back());
  for (; static_cast<std::size_t>(end - at) >= kLanes + n - 1; at += kLanes) {
    const __m256i heads = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    const __m256i tails = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + n - 1));
    auto mask = static_cast<unsigned>(
        _mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(heads, first), _mm256_cmpeq_epi8(tails, last))));
    for (; mask != 0; mask &= mask - 1) {
      const char* candidate = at + __builtin_ctz(mask);
      if (middleMatches(candidate, needle)) return candidate;
    }
  }
  if (static_cast<std::size_t>(end - at) < n) return nullptr;
  return static_cast<const char*>(memmem(at, static_cast<std::size_t>(end - at), needle.data(), n));
}

#endif

bool wideScanAvailable() {
#if defined(NAVILOT_AVX2)
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

std::atomic<bool> wideNameScan{wideScanAvailable()};

const char* findNeedle(const char* at, const char* end, std::string_view needle) {
  const std::size_t n = needle.size();
#if defined(NAVILOT_AVX2)
  if (wideNameScan.load(std::memory_order_relaxed)) return findNeedleWide(at, end, needle);
#endif
#if defined(__SSE2__)
  constexpr std::size_t kLanes = 16;
  const __m128i first = _mm_set1_epi8(needle.front());
  const __m128i last = _mm_set1_epi8(needle.back());
  for (; static_cast<std::size_t>(end - at) >= kLanes + n - 1; at += kLanes) {
    const __m128i heads = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i tails = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + n - 1));
    auto mask = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(heads, first), _mm_cmpeq_epi8(tails, last))));
    for (; mask != 0; mask &= mask - 1) {
      const char* candidate = at + __builtin_ctz(mask);
      if (middleMatches(candidate, needle)) return candidate;
    }
  }
#endif
  if (static_cast<std::size_t>(end - at) < n) return nullptr;
  return static_cast<const char*>(memmem(at, static_cast<std::size_t>(end - at), needle.data(), n));
}

// The row of a block whose name holds byte `at` of its folded names: the last row from
// `row` on whose name starts at or before it. `start` holds the block's `starts` name
// beginnings and its end, and a later one lies beyond `at`. A hit lies a dozen names or
// so past the one before; four beginnings are compared at once.
std::size_t rowHolding(const std::uint32_t* start, [[maybe_unused]] std::size_t starts, std::size_t row,
                       std::size_t at) {
#if defined(__SSE2__)
  // A block's names take far less than 2 GiB, so the beginnings compare as signed numbers.
  const __m128i place = _mm_set1_epi32(static_cast<int>(at));
  for (; row + 5 <= starts; row += 4) {
    const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(start + row + 1));
    const auto beyond = static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(next, place))));
    if (beyond != 0) return row + static_cast<std::size_t>(__builtin_ctz(beyond));
  }
#endif
  while (start[row + 1] <= at) ++row;
  return row;
}

}  // namespace

// ---------------------------------------------------------------- folded names

void ProviderTable::nameChanged(int row) {
  const auto r = static_cast<std::size_t>(row);
  if (r >> kFoldShift >= folded_.size()) return;
  FoldedBlock& block = folded_[r >> kFoldShift];
  if (block.start.empty()) return;
  const std::string_view name = field(row, kName);
  const std::size_t i = r & (kFoldRows - 1);
  const std::size_t at = block.start[i];
  if (block.start[i + 1] - at != name.size()) {
    block = FoldedBlock{};  // folded anew when next read
    return;
  }
  for (std::size_t k = 0; k < name.size(); ++k) {
    block.bytes[at + k] = static_cast<char>(kFold.umlaut[static_cast<unsigned char>(name[k])]);
  }
}

const ProviderTable::FoldedBlock& ProviderTable::foldedBlock(std::size_t b) const {
  FoldedBlock& block = folded_[b];
  if (!block.start.empty()) return block;
  const std::size_t first = b << kFoldShift;
  const std::size_t last = std::min(rows_.size(), first + kFoldRows);
  std::size_t total = 0;
  for (std::size_t r = first; r < last; ++r) total += field(static_cast<int>(r), kName).size();
  // Sized once: the copy of a large table's names is not to take more than it holds.
  block.bytes.resize(total);
  block.start.resize(last - first + 1);
  char* out = block.bytes.data();
  std::uint32_t pos = 0;
  for (std::size_t r = first; r < last; ++r) {
    prefetchAhead(static_cast<int>(r), kName);
    block.start[r - first] = pos;
    for (char c : field(static_cast<int>(r), kName))
      out[pos++] = static_cast<char>(kFold.umlaut[static_cast<unsigned char>(c)]);
  }
  block.start[last - first] = pos;
  return block;
}

int ProviderTable::foldedNameRows() const {
  std::size_t rows = 0;
  for (const FoldedBlock& block : folded_) rows += block.start.empty() ? 0 : block.start.size() - 1;
  return static_cast<int>(rows);
}

bool setWideNameScan(bool wide) {
  const bool available = wideScanAvailable();
  wideNameScan.store(wide && available, std::memory_order_relaxed);
  return available;
}

template <typename Found>
void ProviderTable::scanNames(int from, int to, std::string_view needle, Found&& found) const {
  if (needle.empty() || from >= to) return;
  // Every block is there before the scan takes one, so that none moves while it reads.
  const std::size_t blocks = (rows_.size() + kFoldRows - 1) >> kFoldShift;
  if (folded_.size() < blocks) folded_.resize(blocks);
  // A block at a time: a name lies within one block, and so does every hit that counts.
  for (auto first = static_cast<std::size_t>(from); first < static_cast<std::size_t>(to);) {
    const std::size_t base = first & ~(kFoldRows - 1);
    const std::size_t last = std::min(static_cast<std::size_t>(to), base + kFoldRows);
    const FoldedBlock& block = foldedBlock(base >> kFoldShift);
    const char* bytes = block.bytes.data();
    const std::uint32_t* start = block.start.data();
    std::size_t i = first - base;
    std::size_t pos = start[i];
    const std::size_t end = start[last - base];
    while (pos + needle.size() <= end) {
      const char* hit = needle.size() == 1 ? static_cast<const char*>(std::memchr(bytes + pos, needle[0], end - pos))
                                           : findNeedle(bytes + pos, bytes + end, needle);
      if (hit == nullptr) break;
      const auto at = static_cast<std::size_t>(hit - bytes);
      i = rowHolding(start, block.start.size(), i, at);  // the row whose name holds the hit's first byte
      if (at + needle.size() <= start[i + 1]) {
        if (!found(static_cast<int>(base + i))) return;
        pos = start[++i];  // on with the next name
      } else {
        pos = at + 1;  // the hit ran on into the next names
      }
    }
    first = last;
  }
}

int ProviderTable::nextNameContaining(int from, int to, std::string_view needle) const {
  int row = to;
  scanNames(from, to, needle, [&row](int r) {
    row = r;
    return false;
  });
  return row;
}

void ProviderTable::rowsWithNameContaining(int from, int to, std::string_view needle, std::vector<int>& out) const {
  scanNames(from, to, needle, [&out](int r) {
    out.push_back(r);
    return true;
  });
}

}  // namespace navilot
