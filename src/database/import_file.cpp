#include "database/import_file.h"

#include "database/database_file.h"
#include "database/vocabularies.h"
#include "platform/text_file.h"

namespace navilot {
namespace {

constexpr std::string_view kMarkLetters = "NE";
constexpr std::size_t kMarkLength = 3;  // the letters and their blank

bool endsImport(const std::string& line) { return !line.empty() && line.front() == '['; }

void insertImported(ProviderTable& table, const ProviderRow& record) {
  const int p = table.nameOrderPosition(record[kName]);
  table.insertRow(p);
  for (int f : {kName, kKeywords, kRegion, kInfo, kGField}) table.setField(p, f, record[static_cast<std::size_t>(f)]);
  table.setField(p, kCategories, withNewProviderMark(record[kCategories]));
}

}  // namespace

void removeNewProviderMarks(ProviderTable& table) {
  for (int r = 0; r < table.rowCount(); ++r) {
    const std::string& categories = table.field(r, kCategories);
    const std::size_t at = categories.find(kMarkLetters);
    if (at == std::string::npos) continue;
    std::string unmarked = categories;
    unmarked.erase(at, kMarkLength);
    table.setField(r, kCategories, std::move(unmarked));
  }
}

std::string withNewProviderMark(const std::string& categories) {
  if (categories.empty() || categories.back() == ' ') return categories + kNewProviderMark;
  return categories + ' ' + kNewProviderMark;
}

int importProviders(LineReader& in, ProviderTable& table, const std::function<void(int)>& onRecord) {
  while (!in.eof()) {
    if (in.readLine() == kImportSection) break;
  }
  int n = 0;
  for (;;) {
    ProviderRow record{};
    for (;;) {
      const std::string line = in.readLine();
      const bool atEnd = in.eof();
      // The record being read when the import ends is not imported.
      if (endsImport(line)) return n;
      const std::string key = upCaseAscii(std::string_view(line).substr(0, 2));
      const int f = fieldOfKey(key);
      // An imported provider belongs to no profile, so "P:" is ignored like any unknown line.
      if (f > 0 && f != kProfile) record[static_cast<std::size_t>(f)] = line.substr(2);
      if (key.empty() || atEnd) break;
    }
    ++n;
    if (onRecord) onRecord(n);
    insertImported(table, record);
    if (in.eof()) return n;
  }
}

}  // namespace navilot
