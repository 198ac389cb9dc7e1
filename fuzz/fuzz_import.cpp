// The import reader takes any bytes. Every record it reads goes in at its name-order
// place, so a table in name order stays in name order; the providers that were there
// keep their fields and their order, and each new one carries the mark.

#include "database/database_file.h"
#include "database/import_file.h"
#include "database/vocabularies.h"
#include "fuzz_support.h"
#include "platform/code_page.h"
#include "platform/text_file.h"

using namespace navilot;

namespace {

ProviderRow base(const std::string& name, const std::string& categories, int n) {
  ProviderRow row{};
  row[kName] = name;
  row[kKeywords] = "K" + std::to_string(n);
  row[kCategories] = categories;
  row[kProfile] = "BASE" + std::to_string(n) + " ";  // only the old rows have a profile
  return row;
}

int linearPosition(const ProviderTable& t, std::string_view name) {
  for (int r = 0; r < t.rowCount(); ++r) {
    if (compareNames(t.field(r, kName), name) >= 0) return r;
  }
  return t.rowCount();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::writeScratch(kImportFileName, data, size);
  const std::vector<ProviderRow> old = {base("Alpha", "CO NE ", 0), base("beta", "", 1), base("Mitte", "SPNE", 2),
                                        base(std::string("\xC4rzte"), "GE", 3)};
  ProviderTable table;
  table.assign(old);
  removeNewProviderMarks(table);
  int counted = 0;
  int n = 0;
  try {
    LineReader in(path);
    n = importProviders(in, table, [&](int k) { fuzz::require(k == ++counted); });
  } catch (const IoError&) {
    return 0;
  }
  fuzz::require(n == counted && table.rowCount() == static_cast<int>(old.size()) + n);

  std::size_t kept = 0;
  for (int r = 0; r < table.rowCount(); ++r) {
    if (r > 0) fuzz::require(compareNames(table.field(r - 1, kName), table.field(r, kName)) <= 0);
    const ProviderRow& row = table.row(r);
    if (row[kProfile].empty()) {
      // An imported row: marked, in no profile, listed by no search yet.
      const std::string& c = row[kCategories];
      fuzz::require(c.size() == LineReader::kMaxLine || (c.size() >= 3 && c.ends_with(kNewProviderMark)));
      fuzz::require(row[kResultPos].empty());
      continue;
    }
    fuzz::require(kept < old.size());
    ProviderRow expected = old[kept++];
    ProviderTable unmarked;
    unmarked.assign({expected});
    removeNewProviderMarks(unmarked);
    fuzz::require(row == unmarked.row(0));
  }
  fuzz::require(kept == old.size());

  for (int r = 0; r < table.rowCount(); r += 1 + r / 4) {
    const std::string_view name = table.field(r, kName);
    fuzz::require(table.nameOrderPosition(name) == linearPosition(table, name));
  }
  removeNewProviderMarks(table);
  return 0;
}
