#include "info/statistics.h"

#include "database/vocabularies.h"

namespace navilot {
namespace {

// Vocabulary positions of the regions in the page's order (A, D, U, F, J).
constexpr std::array<int, 5> kRegionRows = {0, 1, 3, 2, 4};

}  // namespace

StatCounts countStatistics(const ProviderTable& table) {
  StatCounts counts{};
  counts[0] = table.rowCount();
  for (int r = 0; r < table.rowCount(); ++r) {
    const std::string_view region = table.field(r, kRegion);
    for (std::size_t i = 0; i < kRegionRows.size(); ++i) {
      if (region.find(regionCode(kRegionRows[i])) != std::string::npos) ++counts[i + 1];
    }
    if (!table.field(r, kProfile).empty()) ++counts[6];
  }
  return counts;
}

}  // namespace navilot
