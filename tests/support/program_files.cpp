/*
 * Gives a test its own program directory and builds file contents byte for byte as the program
 * expects them.
 */
#include "support/program_files.h"

#include <QDir>
#include <fstream>

#include "platform/ansi.h"
#include "platform/program_dir.h"
#include "platform/text_file.h"

namespace navilot::test {

// The temporary folder is a member and so exists before this body asks for its path.
ProgramDir::ProgramDir() { program_dir::setDirectory(path()); }
// Runs before the folder is deleted, so the program does not keep pointing to it.
ProgramDir::~ProgramDir() { program_dir::setDirectory(""); }

std::string ProgramDir::path() const { return dir_.path().toStdString() + "/"; }

void ProgramDir::write(const std::string& name, const std::string& bytes) const {
  // Binary mode keeps the line ends as given, and an existing file is replaced.
  std::ofstream out(path() + name, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string ProgramDir::read(const std::string& name) const { return readWholeFile(path() + name); }

bool ProgramDir::exists(const std::string& name) const { return QFile::exists(QString::fromStdString(path() + name)); }

std::vector<std::string> ProgramDir::files() const {
  std::vector<std::string> out;
  for (const QString& f : QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name))
    out.push_back(f.toStdString());
  return out;
}

std::string crlf(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

std::string providerRecord(const std::string& name, const std::string& keywords, const std::string& categories,
                           const std::string& region, const std::string& info, const std::string& gField,
                           const std::string& profile) {
  // The empty last entry becomes a bare CR LF, the line that ends the record.
  return crlf(
      {"N:" + name, "A:" + keywords, "B:" + categories, "S:" + region, "I:" + info, "G:" + gField, "P:" + profile, ""});
}

std::string cp(const std::string& utf8) { return ansi::fromUtf8(utf8); }

}  // namespace navilot::test
