#pragma once

// The counts of the statistics page, taken from the Provider table as it is now.

#include <array>

#include "database/provider_table.h"

namespace navilot {

// Field order of the page: every row; rows of region USA/International, Deutschland,
// Großbritannien, Frankreich, Japan; rows with a non-empty profile field.
inline constexpr int kStatFieldCount = 7;
using StatCounts = std::array<int, kStatFieldCount>;

// A row counts for a region when the region's code occurs anywhere in its region field;
// the first count takes every row, empty ones included.
StatCounts countStatistics(const ProviderTable& table);

}  // namespace navilot
