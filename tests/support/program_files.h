#pragma once

// Files as the program finds and writes them: a program directory of its own for a test,
// and the texts of its files. Core and GUI tests alike use them.

#include <QTemporaryDir>
#include <string>
#include <vector>

namespace navilot::test {

// A program directory in a temporary folder, set as NAVILOT's directory while it lives.
class ProgramDir {
 public:
  ProgramDir();
  ~ProgramDir();
  std::string path() const;  // ends with '/'
  // Writes a file of the directory with exactly these bytes.
  void write(const std::string& name, const std::string& bytes) const;
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;
  // Names of the files in the directory, sorted.
  std::vector<std::string> files() const;

 private:
  QTemporaryDir dir_;
};

// Joins lines with CR LF after each, as the program writes files.
std::string crlf(const std::vector<std::string>& lines);
// One provider of the database file as the program writes it: the seven lines and the
// empty line that ends the record.
std::string providerRecord(const std::string& name, const std::string& keywords, const std::string& categories = "",
                           const std::string& region = "", const std::string& info = "", const std::string& gField = "",
                           const std::string& profile = "");
// UTF-8 literal to Windows-1252 bytes.
std::string cp(const std::string& utf8);

}  // namespace navilot::test
