// The setup-script readers take any bytes: lines of at most 255 bytes with no Ctrl-Z,
// every marker reader keeps to its rules, item lines never name a file outside the
// target directory, and whole numbers read back as written.

#include <string_view>

#include "fuzz_support.h"
#include "install/setup_script.h"
#include "platform/code_page.h"

using namespace navilot;
using namespace navilot::install;

namespace {

// Passes on either outcome, a number or a WholeNumberError; an exception of another type escapes
// and ends the run.
void checkNumber(const std::string& text) {
  try {
    const std::int32_t value = wholeNumber(text);
    // Values are compared, not texts, since to_string writes no blanks, plus sign or leading
    // zeros.
    fuzz::require(wholeNumber(std::to_string(value)) == value);
    fuzz::require(text.find_first_not_of(" +-0123456789") == std::string::npos);
  } catch (const WholeNumberError& e) {
    fuzz::require(e.text() == text);
    fuzz::require(e.message().starts_with("'" + text + "'"));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const SetupScript script = SetupScript::fromHostFile(fuzz::writeScratch("INSTALL.CFG", data, size));
  for (const std::string& line : script.lines()) {
    fuzz::require(line.size() <= LineReader::kMaxLine && line.find(kCtrlZ) == std::string::npos);
    const std::string upper = UpCaseAnsi(line);
    fuzz::require(upper.size() == line.size() && UpCaseAnsi(upper) == upper);
    // The literal is two backslashes, so a run of three must not leave a pair either.
    fuzz::require(collapseBackslashes(line).find("\\\\") == std::string::npos);
    if (auto item = parseItemLine(line)) {
      // Compared with the last byte itself: a line ending in '3' must give the character '3', not
      // the number 3.
      fuzz::require(staysInDirectory(item->fileName) && item->iconIndex == line.back());
      fuzz::require(line.starts_with(item->title) && item->title.find(',') == std::string::npos);
    }
  }
  if (auto dir = script.sourceDir()) {
    // The emptiness test comes first because front() on an empty string is undefined.
    fuzz::require(!dir->empty() && dir->size() <= kMaxInstallSubdir && dir->front() != ' ');
    fuzz::require(UpCaseAnsi(*dir) == *dir);
  }
  for (std::string_view marker : {kGroupMarker, kIniFileMarker, kSizeMarker, kEntriesMarker}) {
    if (auto value = script.lineAfter(marker)) checkNumber(*value);
  }
  if (auto files = script.fileList()) {
    for (const std::string& name : *files) fuzz::require(!name.empty() && name.find('[') == std::string::npos);
  }
  // Stays 1 when the entries marker is absent or its value is no number, so the icon lines are
  // still asked for.
  std::int64_t count = 1;
  if (auto entries = script.lineAfter(kEntriesMarker)) {
    try {
      count = wholeNumber(*entries);
    } catch (const WholeNumberError&) {
    }
  }
  // Fewer lines than asked for are allowed; a negative count such as -5 is raised to 0 and must
  // give none.
  if (auto items = script.linesAfter(kIconMarker, count)) {
    fuzz::require(static_cast<std::int64_t>(items->size()) <= std::max<std::int64_t>(count, 0));
  }
  return 0;
}
