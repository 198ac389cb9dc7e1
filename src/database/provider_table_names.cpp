// The search by name over the table: the folded copy of its names, kept beside the
// rows, and the scan that looks for a text in it sixteen bytes at once (thirty-two where
// the processor has AVX2).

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
      if (std::memcmp(candidate + 1, needle.data() + 1, n - 2) == 0) return candidate;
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
      if (std::memcmp(candidate + 1, needle.data() + 1, n - 2) == 0) return candidate;
    }
  }
#endif
  if (static_cast<std::size_t>(end - at) < n) return nullptr;
  return static_cast<const char*>(memmem(at, static_cast<std::size_t>(end - at), needle.data(), n));
}

}  // namespace

// ---------------------------------------------------------------- folded names

void ProviderTable::nameChanged(int row) {
  if (!folded_.valid) return;
  const std::string_view name = field(row, kName);
  const std::size_t at = folded_.at(static_cast<std::size_t>(row));
  if (folded_.at(static_cast<std::size_t>(row) + 1) - at != name.size()) {
    folded_.valid = false;  // made anew when next needed
    return;
  }
  for (std::size_t i = 0; i < name.size(); ++i) {
    folded_.bytes[at + i] = static_cast<char>(kFold.umlaut[static_cast<unsigned char>(name[i])]);
  }
}

const ProviderTable::FoldedNames& ProviderTable::foldedNames() const {
  if (folded_.valid) return folded_;
  const std::size_t n = rows_.size();
  std::size_t total = 0;
  for (int r = 0; r < rowCount(); ++r) total += field(r, kName).size();
  FoldedNames names;
  // Sized once: the copy of a large table's names is not to take more than it holds.
  names.bytes.resize(total);
  names.start.resize(n + 1);
  names.base.resize(((n + 1) >> FoldedNames::kBlockShift) + 1);
  char* out = names.bytes.data();
  std::size_t pos = 0;
  for (std::size_t r = 0; r <= n; ++r) {
    if ((r & ((std::size_t{1} << FoldedNames::kBlockShift) - 1)) == 0) names.base[r >> FoldedNames::kBlockShift] = pos;
    names.start[r] = static_cast<std::uint32_t>(pos - names.base[r >> FoldedNames::kBlockShift]);
    if (r == n) break;
    for (char c : field(static_cast<int>(r), kName)) {
      out[pos++] = static_cast<char>(kFold.umlaut[static_cast<unsigned char>(c)]);
    }
  }
  names.valid = true;
  folded_ = std::move(names);
  return folded_;
}

bool setWideNameScan(bool wide) {
  const bool available = wideScanAvailable();
  wideNameScan.store(wide && available, std::memory_order_relaxed);
  return available;
}

int ProviderTable::nextNameContaining(int from, int to, std::string_view needle) const {
  if (needle.empty() || from >= to) return to;
  const FoldedNames& names = foldedNames();
  const char* bytes = names.bytes.data();
  auto r = static_cast<std::size_t>(from);
  std::size_t pos = names.at(r);
  const std::size_t end = names.at(static_cast<std::size_t>(to));
  while (pos + needle.size() <= end) {
    const char* hit = needle.size() == 1 ? static_cast<const char*>(std::memchr(bytes + pos, needle[0], end - pos))
                                         : findNeedle(bytes + pos, bytes + end, needle);
    if (hit == nullptr) break;
    const auto at = static_cast<std::size_t>(hit - bytes);
    while (names.at(r + 1) <= at) ++r;  // the row whose name holds the hit's first byte
    if (at + needle.size() <= names.at(r + 1)) return static_cast<int>(r);
    pos = at + 1;  // the hit ran on into the next names
  }
  return to;
}

}  // namespace navilot
