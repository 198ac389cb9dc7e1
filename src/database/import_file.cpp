#include "database/import_file.h"

#include "database/database_file.h"
#include "database/texts.h"
#include "database/vocabularies.h"
#include "platform/ansi.h"
#include "platform/code_page.h"
#include "platform/text_file.h"

namespace navilot {
namespace {

bool endsImport(const std::string& line) { return !line.empty() && line.front() == '['; }

}  // namespace

void removeNewProviderMarks(ProviderTable& table) {
  // From the last marked row back, so that each row leaves the end of the list.
  const std::vector<int> marked = table.markedRows();
  for (auto row = marked.rbegin(); row != marked.rend(); ++row) {
    const int r = *row;
    const std::string_view categories = table.field(r, kCategories);
    const std::size_t at = categories.find(kNewProviderLetters);
    if (at == std::string::npos) continue;
    std::string unmarked(categories);
    unmarked.erase(at, std::string_view(kNewProviderMark).size());
    table.setField(r, kCategories, std::move(unmarked));
  }
}

std::string importCountStatus(int n) { return ansi::fromUtf8(kImportCount.with(std::to_string(n))); }

std::string withNewProviderMark(const std::string& categories) {
  if (categories.empty() || categories.back() == ' ') return categories + kNewProviderMark;
  return categories + ' ' + kNewProviderMark;
}

namespace {

// Reads the records into `records`, each with its mark, until the import ends.
void readRecords(LineReader& in, std::vector<ProviderRow>& records, const std::function<void(int)>& onRecord) {
  while (!in.eof()) {
    if (in.readLine() == kImportSection) break;
  }
  for (;;) {
    ProviderRow record{};
    for (;;) {
      const std::string line = in.readLine();
      const bool atEnd = in.eof();
      // The record being read when the import ends is not imported.
      if (endsImport(line)) return;
      const std::string key = upCaseAscii(std::string_view(line).substr(0, 2));
      const int f = fieldOfKey(key);
      // An imported provider belongs to no profile, so "P:" is ignored like any unknown line.
      if (f > 0 && f != kProfile) record[static_cast<std::size_t>(f)] = line.substr(2);
      if (key.empty() || atEnd) break;
    }
    record[kCategories] = withNewProviderMark(record[kCategories]);
    records.push_back(std::move(record));
    if (onRecord) onRecord(static_cast<int>(records.size()));
    if (in.eof()) return;
  }
}

}  // namespace

int importProviders(LineReader& in, ProviderTable& table, const std::function<void(int)>& onRecord) {
  // The providers go in by one merge at the end, also when a read error ends the import
  // midway: the ones read before it stay, as when each went in at once.
  std::vector<ProviderRow> records;
  try {
    withinMemory([&] { readRecords(in, records, onRecord); });
  } catch (const IoError&) {
    table.insertInNameOrder(std::move(records));
    throw;
  }
  const auto n = static_cast<int>(records.size());
  table.insertInNameOrder(std::move(records));
  return n;
}

}  // namespace navilot
