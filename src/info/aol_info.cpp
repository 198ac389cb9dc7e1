#include "info/aol_info.h"

#include <unistd.h>

#include "platform/text_file.h"

namespace navilot::aolinfo {
namespace {

// Removes the temporary file however reading it back ends. A file that cannot be
// removed stays unreported: the next section overwrites it anyway.
struct RemoveOnExit {
  const std::string& path;
  ~RemoveOnExit() { ::unlink(path.c_str()); }
};

}  // namespace

bool isHeading(std::string_view line) { return !line.empty() && line.front() == '['; }

std::string sectionTitle(std::string_view heading) {
  if (heading.size() < 2) return {};
  return std::string(heading.substr(1, heading.size() - 2));
}

std::vector<std::string> readTitles(const std::string& infoPath) {
  LineReader in(infoPath);
  std::vector<std::string> titles;
  while (!in.eof()) {
    const std::string line = in.readLine();
    if (isHeading(line) && titles.size() < kMaxSections) titles.push_back(sectionTitle(line));
  }
  return titles;
}

void copySection(const std::string& infoPath, int n, const std::string& tempPath) {
  LineReader in(infoPath);
  ScratchFileWriter out(tempPath);
  int headings = 0;
  while (headings < n && !in.eof()) {
    if (isHeading(in.readLine())) ++headings;
  }
  do {
    const std::string line = in.readLine();
    if (isHeading(line)) break;
    out.writeLine(line);
  } while (!in.eof());
  out.commit();
}

std::vector<std::string> loadSection(const std::string& infoPath, int n, const std::string& tempPath) {
  // The copy goes into place only when complete, so a failed copy leaves nothing to
  // remove.
  withinMemory([&] { copySection(infoPath, n, tempPath); });
  RemoveOnExit remove{tempPath};
  LineReader back(tempPath);
  std::vector<std::string> lines;
  withinMemory([&] {
    while (!back.eof()) lines.push_back(back.readLine());
  });
  return lines;
}

}  // namespace navilot::aolinfo
