// make_table ROWS DATABASE [--names FILE] [--records FILE] [--import-rows N] [--import FILE]
// make_table ROWS --cached [--names FILE] ...
//
// Writes a synthetic database of ROWS providers in the program's own file layout, and
// on request the same rows as a names file for grep and a records file for sqlite3, and
// an import file of other providers (1,000 unless --import-rows comes before it). With
// --cached the database is the one the benchmark programs keep for ROWS (written only
// where it is not there yet), and its path is printed.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include "bench/synthetic_table.h"

namespace {

int usage() {
  std::fprintf(
      stderr,
      "usage: make_table ROWS DATABASE|--cached [--names FILE] [--records FILE] [--import-rows N] [--import FILE]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace navilot::bench;
  if (argc < 3 || argc % 2 == 0) return usage();
  char* end = nullptr;
  unsigned long long count = std::strtoull(argv[1], &end, 10);
  if (*end != '\0' || count == 0) return usage();
  try {
    // Only the path of a table that is there already: nothing to make.
    if (argc == 3 && std::string(argv[2]) == "--cached" && std::filesystem::exists(syntheticDatabasePath(count))) {
      std::printf("%s\n", syntheticDatabasePath(count).c_str());
      return 0;
    }
    const auto rows = syntheticRows(count);
    std::size_t importRows = kImportSize;
    if (std::string(argv[2]) == "--cached") {
      const std::string path = syntheticDatabasePath(count);
      if (!std::filesystem::exists(path)) {
        writeDatabaseFile(path + ".part", rows);
        std::filesystem::rename(path + ".part", path);
      }
      std::printf("%s\n", path.c_str());
    } else {
      writeDatabaseFile(argv[2], rows);
    }
    for (int i = 3; i + 1 < argc; i += 2) {
      const std::string option = argv[i];
      if (option == "--names") {
        writeNamesFile(argv[i + 1], rows);
      } else if (option == "--records") {
        writeRecordsFile(argv[i + 1], rows);
      } else if (option == "--import-rows") {
        importRows = std::strtoull(argv[i + 1], &end, 10);
        if (*end != '\0' || importRows == 0) return usage();
      } else if (option == "--import") {
        writeImportFile(argv[i + 1], syntheticRows(importRows, 2));
      } else {
        return usage();
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_table: %s\n", e.what());
    return 1;
  }
  return 0;
}
