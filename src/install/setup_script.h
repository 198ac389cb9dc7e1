#pragma once

// The setup script INSTALL.CFG beside the installer, and the text rules the installer
// applies to what it reads. Each reader reads the script anew and scans from its first
// line, so sections may stand in any order and only the first occurrence of a marker
// counts. Texts are Windows-1252 bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_file.h"

namespace navilot::install {

inline constexpr std::string_view kInstallMarker = "[INSTALL]";
inline constexpr std::string_view kSourceDirMarker = "SOURCEDIR";
inline constexpr std::string_view kGroupMarker = "[GROUP]";
inline constexpr std::string_view kIniFileMarker = "INI-FILE";
inline constexpr std::string_view kSizeMarker = "[SIZE]";
inline constexpr std::string_view kFilesMarker = "[FILES]";
inline constexpr std::string_view kEntriesMarker = "[ENTRIES]";
inline constexpr std::string_view kIconMarker = "[ICON]";

inline constexpr std::string_view kDefaultInstallSubdir = "KALMO";
inline constexpr std::string_view kDefaultGroupName = "Neue Gruppe";
inline constexpr std::size_t kMaxInstallSubdir = 69;
inline constexpr char kCtrlZ = 26;

// While the text holds two backslashes in a row, the first of them is removed.
std::string collapseBackslashes(std::string text);

// A name the script gives for a file to copy, delete or point a program item at must
// stay inside its directory: no leading "\" or "/", no drive, no ".." component.
// Otherwise outside input would choose which file is written or deleted.
bool staysInDirectory(std::string_view name);

// A script's name as the file services take it, when it stays inside its directory:
// the platform's texts end at a NUL byte, so the name is cut there before the check,
// and the name checked is the name used.
std::optional<std::string> confinedName(std::string_view name);

// A value that had to be a whole number and was not.
class WholeNumberError : public ConversionError {
 public:
  // Its box says "'12a' ist kein gültiger ganzzahliger Wert".
  explicit WholeNumberError(std::string text);
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// A decimal whole number of 32 bits, blanks before it allowed; throws WholeNumberError.
std::int32_t wholeNumber(const std::string& text);

// The script's DOS path: the installer's own path, upper case, with its last three
// characters replaced by "CFG".
std::string setupScriptPath();

class SetupScript {
 public:
  // Reads the script at its DOS path. A script that cannot be opened has no lines; a
  // read error ends it with one empty line.
  static SetupScript read();
  // Lines by the script's rules: 255 bytes a line, CR LF or LF, Ctrl-Z ends the file.
  static SetupScript fromHostFile(const std::string& hostPath);
  explicit SetupScript(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  const std::vector<std::string>& lines() const { return lines_; }

  // The first line whose upper-cased text contains `marker`, from line `from` on.
  std::optional<std::size_t> find(std::string_view marker, std::size_t from = 0) const;
  // The line after the marker's line; nothing when the marker is absent or last.
  std::optional<std::string> lineAfter(std::string_view marker) const;
  // Up to `count` lines after the marker's line; nothing when the marker is absent or
  // last.
  std::optional<std::vector<std::string>> linesAfter(std::string_view marker, std::int64_t count) const;

  // After the line that is exactly "[INSTALL]" (upper-cased), the first line holding
  // SOURCEDIR: its upper-cased text after the first "=", leading blanks removed, at
  // most 69 characters; nothing when that leaves no text.
  std::optional<std::string> sourceDir() const;
  // The [FILES] list: non-empty lines up to the first line containing "[" or the end;
  // nothing when the marker is absent or last.
  std::optional<std::vector<std::string>> fileList() const;

 private:
  std::vector<std::string> lines_;
};

// One line of the [ICON] section: "title, file name, ... index".
struct ItemLine {
  std::string title;     // everything before the first comma, blanks included
  std::string fileName;  // between the blanks after the first comma and the next comma
  char iconIndex = '0';  // the line's last character
};
// Nothing for a line without two commas, with nothing after the first, or with a file
// name that would leave the target directory.
std::optional<ItemLine> parseItemLine(const std::string& line);

}  // namespace navilot::install
