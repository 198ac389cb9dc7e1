/*
 * Reads and changes INI files as a list of text lines, so that comments, blank lines and foreign
 * entries survive a save. The constructor loads the lines, get and set find their place through
 * findSection and findKey, and save writes the whole list back. Until save runs, set has changed
 * memory only.
 */
#include "platform/profile.h"

#include <cerrno>
#include <strings.h>
#include <sys/stat.h>

#include "platform/text_file.h"

namespace navilot {
namespace {

std::string trimmed(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  std::size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

bool sameName(const std::string& a, const std::string& b) { return ::strcasecmp(a.c_str(), b.c_str()) == 0; }

// The section name of a line "[NAME]", or nothing when the line is no section line.
std::optional<std::string> sectionName(const std::string& line) {
  std::string t = trimmed(line);
  if (t.size() < 2 || t.front() != '[') return std::nullopt;
  // Text after the bracket is ignored: "[ Main ] x" gives "Main". "[]" gives an empty name but
  // still counts as a section line.
  std::size_t close = t.find(']');
  if (close == std::string::npos) return std::nullopt;
  return trimmed(t.substr(1, close - 1));
}

bool fileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) {
  if (!fileExists(path_)) return;
  // Whole lines, not cut to 255 bytes: lines of other programs go back as they were.
  const std::string text = readWholeFile(path_);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    std::size_t stop = end == std::string::npos ? text.size() : end;
    std::string line = text.substr(start, stop - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines_.push_back(std::move(line));
    // Steps over the line feed. A final one adds no empty line: "a\r\nb\n" gives the two lines a
    // and b.
    start = stop + 1;
  }
}

// Case does not matter, and of two sections with the same name the first is found.
std::optional<std::size_t> IniFile::findSection(const std::string& section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    auto name = sectionName(lines_[i]);
    if (name && sameName(*name, section)) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> IniFile::findKey(std::size_t sectionLine, const std::string& key) const {
  for (std::size_t i = sectionLine + 1; i < lines_.size(); ++i) {
    // The next section line ends the search, so a same-named key further down is not taken.
    if (sectionName(lines_[i])) break;
    std::size_t eq = lines_[i].find('=');
    if (eq != std::string::npos && sameName(trimmed(lines_[i].substr(0, eq)), key)) return i;
  }
  return std::nullopt;
}

std::string IniFile::get(const std::string& section, const std::string& key, const std::string& fallback) const {
  auto s = findSection(section);
  if (!s) return fallback;
  auto k = findKey(*s, key);
  if (!k) return fallback;
  const std::string& line = lines_[*k];
  // The value keeps its spaces, "Name = x" giving " x", and an empty value is returned as such,
  // not replaced by the fallback.
  return line.substr(line.find('=') + 1);
}

void IniFile::set(const std::string& section, const std::string& key, const std::string& value) {
  const std::string entry = key + "=" + value;
  auto s = findSection(section);
  if (!s) {
    if (!lines_.empty() && !trimmed(lines_.back()).empty()) lines_.push_back("");
    lines_.push_back("[" + section + "]");
    lines_.push_back(entry);
    return;
  }
  if (auto k = findKey(*s, key)) {
    lines_[*k] = entry;
    return;
  }
  // A new key goes after the section's last non-empty line.
  std::size_t insertAt = *s + 1;
  // With [A], a=1, a blank line and [B] at 0 to 3, insertAt ends at 2: the new key goes before the
  // blank line, not after it.
  for (std::size_t i = *s + 1; i < lines_.size() && !sectionName(lines_[i]); ++i) {
    if (!trimmed(lines_[i]).empty()) insertAt = i + 1;
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), entry);
}

void IniFile::save() const {
  AtomicFileWriter out(path_);
  for (const auto& line : lines_) out.writeLine(line);
  out.commit();
}

std::string readProfileString(const std::string& path, const std::string& section, const std::string& key,
                              const std::string& fallback) {
  return IniFile(path).get(section, key, fallback);
}

void writeProfileString(const std::string& path, const std::string& section, const std::string& key,
                        const std::string& value) {
  // Loading first keeps the file's other entries, since save writes it whole.
  IniFile ini(path);
  ini.set(section, key, value);
  ini.save();
}

}  // namespace navilot
