#pragma once

// The fixed category and region vocabularies: a name and a code each, addressed by
// position. Codes do not follow from the names, so both columns are data.

#include <string>
#include <vector>

namespace navilot {

inline constexpr int kHighestCategory = 32;
inline constexpr int kHighestRegion = 4;
inline constexpr int kCategoryCount = kHighestCategory + 1;
inline constexpr int kRegionCount = kHighestRegion + 1;

// Windows-1252 names and codes.
const std::string& categoryName(int position);
const std::string& categoryCode(int position);
const std::string& regionName(int position);
const std::string& regionCode(int position);

// The names in vocabulary order.
std::vector<std::string> categoryNames();
std::vector<std::string> regionNames();

}  // namespace navilot
