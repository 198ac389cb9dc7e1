#pragma once

// INI files in the manner of the old private-profile functions: a key is read with a
// default and written in place, and every other line of the file stays as it was.
// Section and key names compare without regard to case. Values are taken verbatim
// (everything after the first "="), since users may rely on blanks they typed.

#include <optional>
#include <string>
#include <vector>

namespace navilot {

class IniFile {
 public:
  // Reads `path` when it exists; a missing file is an empty one. Throws IoError for a
  // file that exists but cannot be read.
  explicit IniFile(std::string path);

  std::string get(const std::string& section, const std::string& key, const std::string& fallback) const;
  void set(const std::string& section, const std::string& key, const std::string& value);

  // Writes the file whole and atomically (throws IoError).
  void save() const;

  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::optional<std::size_t> findSection(const std::string& section) const;
  std::optional<std::size_t> findKey(std::size_t sectionLine, const std::string& key) const;

  std::string path_;
  std::vector<std::string> lines_;
};

// The two operations of the old API, each a whole read (and write) of the file.
std::string readProfileString(const std::string& path, const std::string& section, const std::string& key,
                              const std::string& fallback);
void writeProfileString(const std::string& path, const std::string& section, const std::string& key,
                        const std::string& value);

}  // namespace navilot
