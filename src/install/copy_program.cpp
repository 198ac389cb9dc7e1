#include "install/copy_program.h"

#include <algorithm>
#include <sys/stat.h>

#include "install/install_texts.h"
#include "install/setup_script.h"
#include "platform/code_page.h"
#include "platform/dos.h"
#include "platform/lzexpand.h"
#include "platform/text_file.h"

namespace navilot::install {
namespace {

constexpr int kGaugeStep = 50;
constexpr int kGaugeFull = 100;
constexpr std::int64_t kBytesPerKilobyte = 1024;

std::string withBackslash(std::string dir) {
  if (dir.empty() || dir.back() != '\\') dir += '\\';
  return dir;
}

bool enoughSpace(const std::string& target, std::int64_t required, InstallObserver& observer) {
  const char letter = UpCaseAnsi(target.substr(0, 1)).front();
  const std::int64_t free = dos::diskFree(static_cast<unsigned char>(letter) - 64);
  // A drive that does not exist reports -1, which no [SIZE] may pass.
  if (free >= 0 && free >= required) return true;
  observer.ask({dos::Sound::Exclamation, BoxKind::Error, texts::kTooLittleSpace.with({letter}), {Reply::Abort}});
  return false;
}

// The files NAVILOT itself writes beside it: they hold the user's own providers,
// favourite profiles and settings.
constexpr std::string_view kUsersFiles[] = {"AOLLISTE.TXT", "NVCONFIG.INI"};

bool writtenByTheProgram(const std::string& path) {
  const std::string name = UpCaseAnsi(path.substr(path.rfind('\\') + 1));
  return std::find(std::begin(kUsersFiles), std::end(kUsersFiles), name) != std::end(kUsersFiles);
}

// The backup's DOS name beside the file: in upper case, its extension replaced by BAK.
std::string backupPathOf(const std::string& path) {
  const std::size_t dot = path.rfind('.'), slash = path.rfind('\\');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return UpCaseAnsi(hasExtension ? path.substr(0, dot) : path) + ".BAK";
}

// Before the new copy takes its place, an old file that differs from it is kept as its
// backup, replacing an older backup; an old file the same as the new one leaves the
// backup alone, so that a second installation keeps what the first one kept. Without
// its backup the old file stays.
bool keepOldFile(const std::string& targetPath, const std::string& newCopy) {
  const auto old = dos::hostPathOf(targetPath);
  struct stat st {};
  if (!old || ::lstat(old->c_str(), &st) != 0 || !S_ISREG(st.st_mode) || sameFileBytes(*old, newCopy)) return true;
  using namespace lzexpand;
  const int from = LZOpenFile(targetPath, OpenMode::Read);
  const int to = LZOpenFile(backupPathOf(targetPath), OpenMode::Create);
  const bool kept = from >= 0 && to >= 0 && LZCopy(from, to) >= 0;
  LZClose(to);
  LZClose(from);
  return kept;
}

}  // namespace

std::int64_t CopyOneFile(const std::string& sourcePath, const std::string& targetPath) {
  using namespace lzexpand;
  LZStart();
  // The source is opened first, and the target is replaced only by a complete copy,
  // so a missing or broken source leaves an existing target as it was.
  const int source = LZOpenFile(sourcePath, OpenMode::Read);
  std::int64_t result = source;
  if (source >= 0) {
    const int target = LZOpenFile(targetPath, OpenMode::Create);
    result = writtenByTheProgram(targetPath)
                 ? LZCopy(source, target, [&](const std::string& copy) { return keepOldFile(targetPath, copy); })
                 : LZCopy(source, target);
    LZClose(target);
    LZClose(source);
  }
  LZDone();
  // Writable again whatever happened, so that a second pass can overwrite it.
  dos::setFileAttributes(targetPath, dos::kArchive);
  return result;
}

void DeleteIniFile() {
  const auto name = confinedName(SetupScript::read().lineAfter(kIniFileMarker).value_or(""));
  if (!name) return;
  const std::string path = dos::windowsDirectory() + "\\" + *name;
  if (!dos::findFile(path, dos::kAnyFile)) return;
  // Failures are of no concern: the file would only have been a leftover.
  dos::setFileAttributes(path, dos::kArchive);
  dos::deleteFile(path);
}

bool CopyProgram(std::string sourceDir, std::string targetDir, InstallObserver& observer, unsigned char& done) {
  DeleteIniFile();
  std::int64_t copyError = 0;
  int gauge = 0;
  observer.resetProgress();
  sourceDir = withBackslash(std::move(sourceDir));
  targetDir = withBackslash(std::move(targetDir));

  // Without a size there is nothing to install.
  auto size = SetupScript::read().lineAfter(kSizeMarker);
  if (!size) return false;
  // In 64 bits, so that a huge figure cannot wrap around and pass.
  const std::int64_t required = std::int64_t{wholeNumber(*size)} * kBytesPerKilobyte;
  if (!enoughSpace(targetDir, required, observer)) {
    done = 0;
    return false;
  }

  // What installers that were ended during their copy left in the target folder goes.
  if (auto host = dos::hostPathOf(targetDir)) tidyTemporaries(*host);
  observer.beginProgress();
  auto files = SetupScript::read().fileList();
  if (!files) {
    observer.endProgress(false);
    return true;
  }
  for (const std::string& name : *files) {
    observer.copying(name);
    // A name that would leave its directory is not copied and counts as a failure.
    const auto confined = confinedName(name);
    const std::int64_t result =
        confined ? observer.whileCopying([&] { return CopyOneFile(sourceDir + *confined, targetDir + *confined); })
                 : lzexpand::kBadValue;
    if (copyError == 0 && result < 0) copyError = result;
    // The bar stops at its end however many files there are.
    gauge = std::min(gauge + kGaugeStep, kGaugeFull);
    observer.progress(gauge);
  }
  observer.endProgress(true);

  if (copyError < 0) {
    observer.ask({dos::Sound::Asterisk, BoxKind::Information, texts::kCopyFailed, {Reply::Ok}});
  } else {
    observer.ask({dos::Sound::Default, BoxKind::Information, texts::kCopied, {Reply::Ok}});
    done = 1;
  }
  return true;
}

}  // namespace navilot::install
