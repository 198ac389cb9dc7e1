#include "database/database_file.h"

#include "platform/text_file.h"

namespace navilot {
namespace {

constexpr const char* kKeys[kFieldCount] = {nullptr, "N:", "A:", "B:", "S:", "I:", "G:", "P:"};

// One line of the file: key and value cut together to the line limit.
void writeFieldLine(AtomicFileWriter& out, int f, const std::string& value) {
  std::string line = std::string(kKeys[f]) + value;
  if (line.size() > LineReader::kMaxLine) line.resize(LineReader::kMaxLine);
  out.writeLine(line);
}

}  // namespace

int fieldOfKey(std::string_view key) {
  if (key.size() != 2 || key[1] != ':') return -1;
  switch (key[0]) {
    case 'N': return kName;
    case 'A': return kKeywords;
    case 'B': return kCategories;
    case 'S': return kRegion;
    case 'I': return kInfo;
    case 'G': return kGField;
    case 'P': return kProfile;
    default: return -1;
  }
}

void readDatabase(const std::string& path, ProviderTable& table,
                  const std::function<void(const std::string&)>& onProfileField, bool* opened) {
  std::vector<ProviderRow> rows;
  if (opened) *opened = false;
  try {
    LineReader in(path);
    if (opened) *opened = true;
    while (!in.eof()) {
      if (in.readLine() == kDatabaseHeader) break;
    }
    for (;;) {
      ProviderRow row{};
      for (;;) {
        std::string line = in.readLine();
        bool atEnd = in.eof();
        std::string key = UpCaseUmlaut(std::string_view(line).substr(0, 2));
        int f = fieldOfKey(key);
        if (f > 0) {
          row[static_cast<std::size_t>(f)] = line.substr(2);
          if (f == kProfile && !row[kProfile].empty() && onProfileField) onProfileField(row[kProfile]);
        }
        if (key.empty() || atEnd) break;
      }
      rows.push_back(std::move(row));
      if (in.eof()) break;
    }
  } catch (...) {
    table.assign(std::move(rows));
    throw;
  }
  table.assign(std::move(rows));
}

void writeDatabase(const std::string& path, const ProviderTable& table) {
  AtomicFileWriter out(path);
  out.writeLine(kDatabaseHeader);
  for (int r = 0; r < table.rowCount(); ++r) {
    // Only a row without name and without keywords is left out: a provider that lacks
    // one of them is still the user's data.
    if (table.field(r, kName).empty() && table.field(r, kKeywords).empty()) continue;
    for (int f = kName; f <= kProfile; ++f) writeFieldLine(out, f, table.field(r, f));
    out.writeLine("");
  }
  out.commit();
}

}  // namespace navilot
