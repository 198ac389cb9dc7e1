// make_table ROWS DATABASE [--names FILE] [--records FILE] [--import-rows N] [--import FILE]
//
// Writes a synthetic database of ROWS providers in the program's own file layout, and
// on request the same rows as a names file for grep and a records file for sqlite3, and
// an import file of other providers (1,000 unless --import-rows comes before it).

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "bench/synthetic_table.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: make_table ROWS DATABASE [--names FILE] [--records FILE] [--import-rows N] [--import FILE]\n");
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
    const auto rows = syntheticRows(count);
    std::size_t importRows = kImportSize;
    writeDatabaseFile(argv[2], rows);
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
