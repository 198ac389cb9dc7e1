// The information file's section reader takes any bytes: at most seven titles, no
// section text holds a heading, a section beyond the last heading is one empty line,
// and the temporary file is gone afterwards.

#include "fuzz_support.h"
#include "info/aol_info.h"
#include "platform/text_file.h"

using namespace navilot;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::writeScratch(aolinfo::kInfoFileName, data, size);
  const std::string temp = fuzz::scratchDir() + aolinfo::kTempFileName;
  try {
    const std::vector<std::string> titles = aolinfo::readTitles(path);
    fuzz::require(titles.size() <= static_cast<std::size_t>(aolinfo::kMaxSections));
    for (int n = 1; n <= aolinfo::kMaxSections + 1; ++n) {
      const std::vector<std::string> lines = aolinfo::loadSection(path, n, temp);
      for (const std::string& line : lines)
        fuzz::require(!aolinfo::isHeading(line) && line.size() <= LineReader::kMaxLine);
      if (static_cast<std::size_t>(n) > titles.size() &&
          titles.size() < static_cast<std::size_t>(aolinfo::kMaxSections)) {
        fuzz::require(lines == std::vector<std::string>{""});
      }
      fuzz::require(fuzz::namesIn(fuzz::scratchDir()) == std::vector<std::string>{aolinfo::kInfoFileName});
    }
  } catch (const IoError&) {
  }
  return 0;
}
