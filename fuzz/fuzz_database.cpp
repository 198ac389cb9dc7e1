// The database reader takes any bytes; what the writer writes is a fixed point: reading it
// and writing it again gives the same bytes.

#include "database/database_file.h"
#include "fuzz_support.h"
#include "platform/text_file.h"

using namespace navilot;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string in = fuzz::writeScratch("AOLLISTE.TXT", data, size);
  ProviderTable table;
  int profiles = 0;
  try {
    readDatabase(in, table, [&](const std::string& p) { profiles += p.empty() ? 1000 : 1; });
  } catch (const IoError&) {
    return 0;
  }
  fuzz::require(profiles < 1000 && table.rowCount() >= 1);
  const std::string first = fuzz::scratchDir() + "FIRST.TXT";
  const std::string second = fuzz::scratchDir() + "SECOND.TXT";
  writeDatabase(first, table);
  ProviderTable again;
  readDatabase(first, again, nullptr);
  writeDatabase(second, again);
  fuzz::require(fuzz::readFile(first) == fuzz::readFile(second));
  return 0;
}
