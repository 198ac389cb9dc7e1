#pragma once

// What the benchmark programs share: the table sizes they run at, the tables read once
// per size, and the searches they time.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/synthetic_table.h"
#include "database/database_file.h"
#include "favourites/profile_list.h"
#include "search/search_core.h"

namespace navilot::bench {

struct TableSize {
  const char* label;  // part of the benchmark's name
  std::size_t rows;   // 0: the shipped database
};
inline const TableSize kShippedTable = {"shipped", 0};
inline const TableSize k10k = {"10k", 10'000};
inline const TableSize k100k = {"100k", 100'000};
inline const TableSize k1M = {"1M", 1'000'000};
// About 1 GB: generated only for the scale table (`bench_gui --scale`), when first used.
inline const TableSize k10M = {"10M", 10'000'000};
inline const std::vector<TableSize> kSizes = {kShippedTable, k10k, k100k, k1M};

inline std::string databaseOf(const TableSize& size) {
  return size.rows == 0 ? shippedDatabase() : syntheticDatabase(size.rows);
}

// A table read as the program reads it, with its profile list.
struct LoadedTable {
  ProviderTable table;
  ProfileList profiles;
};

inline void readInto(const std::string& path, LoadedTable& t) {
  t.profiles.reset();
  readDatabase(path, t.table, [&t](const std::string& p) { t.profiles.PrivComboAdd(p); });
}

// Read once per size and kept, so that the search benchmarks time only the search.
inline LoadedTable& loadedTable(const TableSize& size) {
  static std::map<std::string, std::unique_ptr<LoadedTable>> cache;
  auto& slot = cache[size.label];
  if (!slot) {
    slot = std::make_unique<LoadedTable>();
    readInto(databaseOf(size), *slot);
  }
  return *slot;
}

// The typical selection or search text of each criterion.
struct TypicalSearch {
  const char* label;
  int criterion;
  int selection;     // position in the search selection, -1 where the criterion has none
  const char* text;  // the search string, or the selection's text
};
inline const std::vector<TypicalSearch> kSearches = {
    {"Name_zeit", kCritName, -1, "zeit"},
    {"Kennwort_co", kCritKennwort, -1, "co"},
    {"Branche_Computer", kCritBranche, 4, "Computer"},
    {"AZ_S", kCritAtoZ, 18, "S.."},
    {"Favoriten_STANDARD", kCritFavoriten, 0, "STANDARD"},
};

inline SearchQuery queryOf(const TypicalSearch& s) {
  SearchQuery q;
  q.criterion = s.criterion;
  q.selection = s.selection;
  if (s.selection >= 0) {
    q.selectionText = s.text;
  } else {
    q.searchText = s.text;
  }
  return q;
}

}  // namespace navilot::bench
