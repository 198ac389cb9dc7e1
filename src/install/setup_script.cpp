/*
 * Loads the setup script into a list of lines and answers each question by scanning that list for
 * a marker, so no position is carried from one call to the next. Whatever is absent comes back as
 * `nullopt`, which callers must check, while a malformed number throws. File names in item lines
 * go through `confinedName` before they are handed out; those from `fileList` are raw, and the
 * copy step confines them itself.
 */
#include "install/setup_script.h"

#include <cctype>
#include <climits>

#include "install/install_texts.h"
#include "platform/ansi.h"
#include "platform/code_page.h"
#include "platform/dos.h"

namespace navilot::install {
namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

std::string collapseBackslashes(std::string text) {
  // The search starts over after each erase, so a run of any length shrinks to one backslash.
  std::size_t at;
  while ((at = text.find("\\\\")) != std::string::npos) text.erase(at, 1);
  return text;
}

bool staysInDirectory(std::string_view name) {
  if (name.empty() || isSeparator(name.front())) return false;
  if (name.size() >= 2 && name[1] == ':') return false;
  std::size_t i = 0;
  while (i <= name.size()) {
    std::size_t end = i;
    while (end < name.size() && !isSeparator(name[end])) ++end;
    // Only a whole part counts: `SUB\..\X` is refused, `A..B` passes.
    if (name.substr(i, end - i) == "..") return false;
    i = end + 1;
  }
  return true;
}

std::optional<std::string> confinedName(std::string_view name) {
  // Cut before the check, so that the name checked is the one a call taking a C string would see.
  name = name.substr(0, name.find('\0'));
  if (!staysInDirectory(name)) return std::nullopt;
  return std::string(name);
}

std::int32_t wholeNumber(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Empty text, blanks alone or a bare sign have no digits left here. Blanks after the number are
  // refused in the loop.
  if (i == text.size()) throw WholeNumberError(text);
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) throw WholeNumberError(text);
    value = value * 10 + (text[i] - '0');
    // Checked after each digit, so the 64-bit value cannot overflow. The extra 1 lets -2147483648
    // through; 2147483648 without a minus is refused after the loop.
    if (value > static_cast<std::int64_t>(INT32_MAX) + 1) throw WholeNumberError(text);
  }
  if (negative) value = -value;
  if (value > INT32_MAX || value < INT32_MIN) throw WholeNumberError(text);
  return static_cast<std::int32_t>(value);
}

WholeNumberError::WholeNumberError(std::string text)
    : ConversionError(texts::kNotAWholeNumber.with(text)), text_(std::move(text)) {}

std::string setupScriptPath() {
  std::string path = UpCaseAnsi(dos::ownProgramPath());
  // Relies on a three-letter extension: a path ending in `INSTALL.EXE` becomes one ending in
  // `INSTALL.CFG`.
  path.resize(path.size() - 3);
  return path + "CFG";
}

SetupScript SetupScript::read() {
  auto host = dos::hostPathOf(setupScriptPath());
  if (!host) return SetupScript({});
  return fromHostFile(*host);
}

SetupScript SetupScript::fromHostFile(const std::string& hostPath) {
  std::vector<std::string> lines;
  try {
    LineReader reader(hostPath);
    try {
      while (!reader.eof()) {
        std::string line = reader.readLine();
        if (auto z = line.find(kCtrlZ); z != std::string::npos) {
          // Ctrl-Z ends the file; text before it on its line is the last line.
          if (z > 0) lines.push_back(line.substr(0, z));
          break;
        }
        lines.push_back(std::move(line));
      }
    } catch (const IoError&) {
      // A failed read yields an empty line and then the end, so no scan runs on.
      lines.emplace_back();
    }
  } catch (const IoError&) {
    // A script that cannot be opened is no error: every marker is simply absent.
  }
  return SetupScript(std::move(lines));
}

std::optional<std::size_t> SetupScript::find(std::string_view marker, std::size_t from) const {
  for (std::size_t i = from; i < lines_.size(); ++i) {
    // Only the line is converted, so a marker must be given in upper case; it may stand anywhere
    // in the line.
    if (UpCaseAnsi(lines_[i]).find(marker) != std::string::npos) return i;
  }
  return std::nullopt;
}

std::optional<std::string> SetupScript::lineAfter(std::string_view marker) const {
  auto at = find(marker);
  // A marker on the last line has nothing after it and counts as absent.
  if (!at || *at + 1 >= lines_.size()) return std::nullopt;
  return lines_[*at + 1];
}

std::optional<std::vector<std::string>> SetupScript::linesAfter(std::string_view marker, std::int64_t count) const {
  auto at = find(marker);
  if (!at || *at + 1 >= lines_.size()) return std::nullopt;
  std::vector<std::string> out;
  // A count of zero or less gives an empty list, and one beyond the end gives the lines there are.
  for (std::size_t i = *at + 1; i < lines_.size() && static_cast<std::int64_t>(out.size()) < count; ++i) {
    out.push_back(lines_[i]);
  }
  return out;
}

std::optional<std::string> SetupScript::sourceDir() const {
  // Here the marker must be the whole line, unlike in `find`, which accepts it within a longer
  // one.
  std::size_t i = 0;
  while (i < lines_.size() && UpCaseAnsi(lines_[i]) != kInstallMarker) ++i;
  if (i == lines_.size()) return std::nullopt;
  auto at = find(kSourceDirMarker, i + 1);
  if (!at) return std::nullopt;
  std::string line = UpCaseAnsi(lines_[*at]);
  std::size_t eq = line.find('=');
  // A line without `=` and one with only blanks after it both end in `nullopt`. Otherwise the
  // value is returned in upper case, without its leading blanks and cut to `kMaxInstallSubdir`
  // characters.
  std::string value = eq == std::string::npos ? std::string() : line.substr(eq + 1);
  std::size_t text = value.find_first_not_of(' ');
  if (text == std::string::npos) return std::nullopt;
  value.erase(0, text);
  if (value.size() > kMaxInstallSubdir) value.resize(kMaxInstallSubdir);
  return value;
}

std::optional<std::vector<std::string>> SetupScript::fileList() const {
  auto at = find(kFilesMarker);
  if (!at || *at + 1 >= lines_.size()) return std::nullopt;
  std::vector<std::string> out;
  for (std::size_t i = *at + 1; i < lines_.size(); ++i) {
    const std::string& line = lines_[i];
    if (line.empty()) continue;
    // A `[` anywhere in the line ends the list, so a listed file name cannot contain one.
    if (line.find('[') != std::string::npos) break;
    out.push_back(line);
  }
  return out;
}

std::optional<ItemLine> parseItemLine(const std::string& line) {
  std::size_t first = line.find(',');
  if (first == std::string::npos) return std::nullopt;
  ItemLine item;
  item.title = line.substr(0, first);
  std::size_t start = line.find_first_not_of(' ', first + 1);
  if (start == std::string::npos) return std::nullopt;
  std::string rest = line.substr(start);
  std::size_t second = rest.find(',');
  if (second == std::string::npos) return std::nullopt;
  auto fileName = confinedName(std::string_view(rest).substr(0, second));
  if (!fileName) return std::nullopt;
  item.fileName = std::move(*fileName);
  // `Navilot, NAVILOT.EXE, 0` gives the title `Navilot`, the file `NAVILOT.EXE` and the index `0`.
  // The index is just the line's last character; `rest` holds at least the second comma, so
  // `back()` is valid.
  item.iconIndex = rest.back();
  return item;
}

}  // namespace navilot::install
