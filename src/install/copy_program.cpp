// The copy step: the old INI file goes, the free space is checked, and the listed
// files are copied (expanded when packed) with the progress window showing.

#include "install/install_texts.h"
#include "install/install_ui.h"
#include "install/setup_script.h"
#include "install/t_cpy_prg.h"
#include "install/t_install_form.h"
#include "platform/ansi.h"
#include "platform/code_page.h"
#include "platform/dos.h"
#include "platform/lzexpand.h"

namespace navilot::install {
namespace {

constexpr int kGaugeStep = 50;
constexpr std::int64_t kBytesPerKilobyte = 1024;

std::string withBackslash(std::string dir) {
  if (dir.empty() || dir.back() != '\\') dir += '\\';
  return dir;
}

bool enoughSpace(const std::string& target, std::int64_t required) {
  const char letter = UpCaseAnsi(target.substr(0, 1)).front();
  const std::int64_t free = dos::diskFree(static_cast<unsigned char>(letter) - 64);
  // A drive that does not exist reports -1, which no [SIZE] may pass.
  if (free >= 0 && free >= required) return true;
  say(dos::Sound::Exclamation, BoxKind::Error, ansi::fromUtf8(texts::kTooLittleSpace) + letter + ":", {kAbort});
  return false;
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
    result = LZCopy(source, target);
    LZClose(target);
    LZClose(source);
  }
  LZDone();
  // Writable again whatever happened, so that a second pass can overwrite it.
  dos::setFileAttributes(targetPath, dos::kArchive);
  return result;
}

void tInstallForm::DeleteIniFile() {
  const auto name = confinedName(SetupScript::read().lineAfter(kIniFileMarker).value_or(""));
  if (!name) return;
  const std::string path = dos::windowsDirectory() + "\\" + *name;
  if (!dos::findFile(path, dos::kAnyFile)) return;
  // Failures are of no concern: the file would only have been a leftover.
  dos::setFileAttributes(path, dos::kArchive);
  dos::deleteFile(path);
}

bool tInstallForm::CopyProgram(std::string sourceDir, std::string targetDir) {
  DeleteIniFile();
  std::int64_t copyError = 0;
  cpyPrg_->setGauge(0);
  sourceDir = withBackslash(std::move(sourceDir));
  targetDir = withBackslash(std::move(targetDir));

  // Without a size there is nothing to install.
  auto size = SetupScript::read().lineAfter(kSizeMarker);
  if (!size) return false;
  // In 64 bits, so that a huge figure cannot wrap around and pass.
  const std::int64_t required = std::int64_t{wholeNumber(*size)} * kBytesPerKilobyte;
  if (!enoughSpace(targetDir, required)) {
    done = 0;
    return false;
  }

  cpyPrg_->Label1->clear();
  cpyPrg_->Label1->show();
  cpyPrg_->showNow();
  auto files = SetupScript::read().fileList();
  if (!files) {
    cpyPrg_->hide();
    return true;
  }
  for (const std::string& name : *files) {
    cpyPrg_->Label1->setText(ansi::toQString(name));
    cpyPrg_->paintNow();
    // A name that would leave its directory is not copied and counts as a failure.
    const auto confined = confinedName(name);
    const std::int64_t result =
        confined ? CopyOneFile(sourceDir + *confined, targetDir + *confined) : lzexpand::kBadValue;
    if (copyError == 0 && result < 0) copyError = result;
    cpyPrg_->setGauge(cpyPrg_->gauge() + kGaugeStep);
    cpyPrg_->paintNow();
  }
  cpyPrg_->setGauge(100);
  cpyPrg_->Label1->hide();
  cpyPrg_->paintNow();
  cpyPrg_->hide();

  if (copyError < 0) {
    say(dos::Sound::Asterisk, BoxKind::Information, ansi::fromUtf8(texts::kCopyFailed), {kOk});
  } else {
    say(dos::Sound::Default, BoxKind::Information, ansi::fromUtf8(texts::kCopied), {kOk});
    done = 1;
  }
  return true;
}

}  // namespace navilot::install
