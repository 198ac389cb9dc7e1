/*
 * Picks the table rows that can be exported, turns each into a caption and a keyword, and writes
 * them as numbered line pairs to goto.ini. The row functions test name and keywords alike, so a
 * row that providerExportRefusal turns down is not in the result of providerExportRows either.
 * Lines are composed in full before the first one is written.
 */
#include "favourites/speed_dial.h"

#include "database/keywords.h"
#include "database/profile_field.h"
#include "favourites/texts.h"
#include "platform/code_page.h"
#include "platform/dos.h"
#include "platform/text_file.h"

namespace navilot {

std::vector<int> profileExportRows(const ProviderTable& table, const std::string& profile) {
  std::vector<int> rows;
  for (int r = 0; r < table.rowCount(); ++r) {
    const ProviderRowView row = table.view(r);
    if (row[kName].empty() || row[kKeywords].empty()) continue;
    if (isProfileMember(row[kProfile], profile)) rows.push_back(r);
  }
  return rows;
}

std::vector<int> providerExportRows(const ProviderTable& table, int row) {
  if (row < 0 || row >= table.rowCount()) return {};
  if (table.field(row, kName).empty() || table.field(row, kKeywords).empty()) return {};
  return {row};
}

std::optional<UiText> providerExportRefusal(const ProviderTable& table, int row) {
  if (row < 0 || row >= table.rowCount()) return std::nullopt;
  if (table.field(row, kName).empty()) return kNoName;
  if (table.field(row, kKeywords).empty()) return kNoKeyword;
  return std::nullopt;
}

std::vector<std::string> speedDialLines(const std::vector<SpeedDialPlace>& places) {
  std::vector<std::string> lines{kSpeedDialSection};
  int k = 1;
  for (const SpeedDialPlace& p : places) {
    // A name or keyword of 255 characters gives a longer line, cut as every joined text is.
    lines.push_back(cut255("GOTO" + std::to_string(k) + "=" + p.caption));
    // The prefix counts towards the 255: KEYWORD1= takes 9 characters, which leaves 246 for the
    // keyword.
    lines.push_back(cut255("KEYWORD" + std::to_string(k) + "=" + p.keyword));
    ++k;
  }
  return lines;
}

std::optional<std::string> speedDialPath(const std::string& clientDirectory) {
  return dos::toHostPath(clientDirectory + "\\" + kSpeedDialFileName);
}

bool writeSpeedDial(const std::string& clientDirectory, const std::vector<SpeedDialPlace>& places) {
  const std::optional<std::string> path = speedDialPath(clientDirectory);
  if (!path) return false;
  // Declared outside the try so that only the opening is caught there; an IoError from writeLine
  // or commit goes on to the caller.
  std::optional<AtomicFileWriter> out;
  try {
    out.emplace(*path);
  } catch (const IoError&) {
    // Whatever keeps the file from being created there (a missing or mistyped
    // directory, a write-protected file) is the user's to mend in the directory dialog.
    return false;
  }
  for (const std::string& line : speedDialLines(places)) out->writeLine(line);
  // Until this call the previous goto.ini stays in place; without it the new lines would not
  // replace it.
  out->commit();
  return true;
}

bool writeSpeedDial(const std::string& clientDirectory, const ProviderTable& table, const std::vector<int>& rows) {
  std::vector<SpeedDialPlace> places;
  places.reserve(rows.size());
  // Places keep the order of `rows`, so the first row becomes GOTO1 and KEYWORD1.
  for (int r : rows) places.push_back({std::string(table.field(r, kName)), GetMinKennwort(table.field(r, kKeywords))});
  return writeSpeedDial(clientDirectory, places);
}

}  // namespace navilot
