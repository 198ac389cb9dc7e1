#include "database/database_file.h"

#include <algorithm>
#include <cstring>

#include "platform/text_file.h"

namespace navilot {
namespace {

// One line of the file: key and value cut together to the line limit.
void writeFieldLine(AtomicFileWriter& out, int f, std::string_view value) {
  out.write(kFieldKeys[f]);
  out.writeLine(value.substr(0, std::min(value.size(), LineReader::kMaxLine - kFieldKeyLength)));
}

}  // namespace

int fieldOfKey(std::string_view key) {
  if (key.size() != 2 || key[1] != ':') return -1;
  switch (key[0]) {
    case 'N':
      return kName;
    case 'A':
      return kKeywords;
    case 'B':
      return kCategories;
    case 'S':
      return kRegion;
    case 'I':
      return kInfo;
    case 'G':
      return kGField;
    case 'P':
      return kProfile;
    default:
      return -1;
  }
}

FileStamp writeDatabase(const std::string& path, const ProviderTable& table) {
  AtomicFileWriter out(path);
  out.writeLine(kDatabaseHeader);
  for (int r = 0; r < table.rowCount();) {
    // Rows that stand in the file's bytes as they are written, one after the other, go
    // out as one run of those bytes.
    int next = r;
    const std::string_view run = table.writtenRun(r, next);
    if (!run.empty()) {
      out.write(run);
      r = next;
      continue;
    }
    // Only a row without name and without keywords is left out: a provider that lacks
    // one of them is still the user's data.
    if (!table.field(r, kName).empty() || !table.field(r, kKeywords).empty()) {
      for (int f = kName; f <= kProfile; ++f) writeFieldLine(out, f, table.field(r, f));
      out.writeLine("");
    }
    ++r;
  }
  return out.commit();
}

}  // namespace navilot
