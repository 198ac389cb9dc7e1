#pragma once

// Synthetic databases for the benchmarks: deterministic providers with the field
// lengths and the mix of the shipped data, in name order like the shipped file.

#include <cstdint>
#include <string>
#include <vector>

#include "database/provider_table.h"

namespace navilot::bench {

// About the size of the shipped database.
inline constexpr std::size_t kShippedSize = 1250;
// The providers of the import benchmark's usual file.
inline constexpr std::size_t kImportSize = 1000;

// `count` providers; the same count always gives the same rows. `seed` tells tables
// apart that must not share names (the import file against the table it goes into).
std::vector<ProviderRow> syntheticRows(std::size_t count, std::uint64_t seed = 1);

// Writes rows in the database file's layout (what the program's writer would write).
void writeDatabaseFile(const std::string& path, const std::vector<ProviderRow>& rows);
// Writes rows as an import file: the section line, one record per provider.
void writeImportFile(const std::string& path, const std::vector<ProviderRow>& rows);
// One name a line (LF), for grep.
void writeNamesFile(const std::string& path, const std::vector<ProviderRow>& rows);
// Fields 1 to 7 separated by 0x1F, records ended by 0x1E: sqlite3's ".mode ascii".
void writeRecordsFile(const std::string& path, const std::vector<ProviderRow>& rows);

// The directory in the build tree where generated tables are kept.
std::string dataDirectory();
// The database file of `count` synthetic providers, generated on first use.
std::string syntheticDatabase(std::size_t count);
// Where that file is kept.
std::string syntheticDatabasePath(std::size_t count);
// The import file of `count` providers, generated on first use.
std::string syntheticImportFile(std::size_t count = kImportSize);
// The shipped database, or a synthetic one of the shipped size where the source tree
// has none.
std::string shippedDatabase();

}  // namespace navilot::bench
