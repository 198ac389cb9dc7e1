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

// The field of a line by its key, the first two characters folded (-1 for none). Of
// the folding only a-z matters here: no key holds an umlaut.
int fieldOfLine(std::string_view line) {
  if (line.size() < 2) return -1;
  const char first = line[0] >= 'a' && line[0] <= 'z' ? static_cast<char>(line[0] - 32) : line[0];
  const char key[2] = {first, line[1]};
  return fieldOfKey(std::string_view(key, 2));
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
                  const std::function<void(const std::string&)>& onProfileField, bool* opened,
                  bool* headerMissing) {
  if (opened) *opened = false;
  if (headerMissing) *headerMissing = false;
  // Complete records go straight into the table; whatever happens, it ends up holding
  // them (and at least its one row).
  table.startFilling();
  bool partial = false;  // a record begun in the table and not yet complete
  try {
    LineReader in(path);
    if (opened) *opened = true;
    bool header = false;
    bool content = false;
    while (!in.eof()) {
      std::string_view line = in.readLineView();
      if (line == kDatabaseHeader) {
        header = true;
        break;
      }
      content = content || !line.empty();
    }
    if (headerMissing) *headerMissing = !header && content;
    for (;;) {
      ProviderRow& row = table.appendRow();
      partial = true;
      for (;;) {
        std::string_view line = in.readLineView();
        bool atEnd = in.eof();
        int f = fieldOfLine(line);
        if (f > 0) {
          row[static_cast<std::size_t>(f)].assign(line.substr(2));
          if (f == kProfile && !row[kProfile].empty() && onProfileField) onProfileField(row[kProfile]);
        }
        if (line.empty() || atEnd) break;
      }
      partial = false;
      if (in.eof()) break;
    }
  } catch (...) {
    if (partial) table.removeRow(table.rowCount() - 1);
    table.finishFilling();
    throw;
  }
  table.finishFilling();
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
