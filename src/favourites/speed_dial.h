#pragma once

// goto.ini, the speed-dial file of the AOL client in its own directory: the section
// "[WAOLGOTO]" and, numbered from 1, a GOTOk= line with the caption and a KEYWORDk=
// line with the keyword of each place. The file is always written whole.

#include <optional>
#include <string>
#include <vector>

#include "database/provider_table.h"
#include "platform/ui_text.h"

namespace navilot {

inline constexpr const char* kSpeedDialSection = "[WAOLGOTO]";
inline constexpr const char* kSpeedDialFileName = "goto.ini";

struct SpeedDialPlace {
  std::string caption;  // the provider's name
  std::string keyword;  // its shortest keyword
};

// The rows of a profile export, in table order: the members of `profile` (whole
// names) that have both a name and keywords.
std::vector<int> profileExportRows(const ProviderTable& table, const std::string& profile);
// The rows of a provider's export: `row` when it is a row of the table with both a
// name and keywords, else none.
std::vector<int> providerExportRows(const ProviderTable& table, int row);
// Why the provider in `row` cannot go into the speed-dial list: it has no name, or no
// keyword (it would leave an empty list behind, reported as a success). Nothing for a
// provider that can, and for no row.
std::optional<UiText> providerExportRefusal(const ProviderTable& table, int row);

// The file's lines, without line ends, each cut at 255 characters.
std::vector<std::string> speedDialLines(const std::vector<SpeedDialPlace>& places);

// The host path of goto.ini in the AOL client directory as the user typed it (a DOS
// path such as C:\AOL25i, or a host path such as /home/anna/aol); nothing when the
// directory names a drive that does not exist.
std::optional<std::string> speedDialPath(const std::string& clientDirectory);

// Replaces goto.ini in `clientDirectory` with `places`. Returns false when the file
// cannot be created there (no such drive or directory, no right to write); throws
// IoError when writing fails after that, and the previous file then stays as it was.
bool writeSpeedDial(const std::string& clientDirectory, const std::vector<SpeedDialPlace>& places);
// The same with a place for each of `rows`: the provider's name and its shortest
// keyword.
bool writeSpeedDial(const std::string& clientDirectory, const ProviderTable& table, const std::vector<int>& rows);

}  // namespace navilot
