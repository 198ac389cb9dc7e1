// The database reader takes any bytes; what the writer writes is a fixed point: reading it
// and writing it again gives the same bytes. Read on several threads in tiny reads and
// parts, any bytes give the table and the profile fields of the read on one.

#include "database/database_file.h"
#include "fuzz_support.h"
#include "platform/text_file.h"

#include <string>
#include <vector>

using namespace navilot;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string in = fuzz::writeScratch("AOLLISTE.TXT", data, size);
  ProviderTable table;
  int profiles = 0;
  std::vector<std::string> fields;
  try {
    readDatabase(in, table, [&](const std::string& p) {
      profiles += p.empty() ? 1000 : 1;
      fields.push_back(p);
    });
  } catch (const IoError&) {
    return 0;
  }
  fuzz::require(profiles < 1000 && table.rowCount() >= 1);
  ProviderTable parallel;
  std::vector<std::string> parallelFields;
  readDatabase(
      in, parallel, [&](const std::string& p) { parallelFields.push_back(p); }, nullptr, nullptr,
      ReadPlan{.firstRead = 7, .laterRead = 61, .parallelFrom = 1, .threads = 3});
  fuzz::require(parallelFields == fields && parallel.rowCount() == table.rowCount() &&
                parallel.knownInNameOrder() == table.knownInNameOrder() && parallel.markedRows() == table.markedRows());
  for (int r = 0; r < table.rowCount(); ++r) {
    fuzz::require(parallel.row(r) == table.row(r) && parallel.writtenForm(r) == table.writtenForm(r));
  }
  const std::string first = fuzz::scratchDir() + "FIRST.TXT";
  const std::string second = fuzz::scratchDir() + "SECOND.TXT";
  writeDatabase(first, table);
  ProviderTable again;
  readDatabase(first, again, nullptr);
  writeDatabase(second, again);
  fuzz::require(fuzz::readFile(first) == fuzz::readFile(second));
  return 0;
}
