#include "install/build_path.h"

#include <cctype>

#include "install/install_texts.h"
#include "platform/dos.h"

namespace navilot::install {
namespace {

bool cannotMakeDirectory(InstallObserver& observer) {
  observer.ask({dos::Sound::Asterisk, BoxKind::Error, texts::kCannotMakeDirectory, {Reply::Cancel}});
  return false;
}

// One level: an existing directory is used only when the user says so.
bool enterOneLevel(const std::string& name, InstallObserver& observer) {
  if (!dos::makeDirectory(name) &&
      !observer.ask({dos::Sound::Exclamation, BoxKind::Error, texts::kDirectoryExists, {Reply::Ok, Reply::Cancel}})) {
    return false;
  }
  return dos::changeDirectory(name) || cannotMakeDirectory(observer);
}

// Several levels: each is made when missing and entered.
bool enterLevels(const std::string& rest, InstallObserver& observer) {
  std::size_t start = 0;
  while (start < rest.size()) {
    std::size_t end = rest.find('\\', start);
    if (end == std::string::npos) end = rest.size();
    const std::string name = rest.substr(start, end - start);
    start = end + 1;
    if (name.empty()) continue;
    dos::makeDirectory(name);  // an existing directory is simply used
    if (!dos::changeDirectory(name)) return cannotMakeDirectory(observer);
  }
  return true;
}

}  // namespace

bool BuildPath(const std::string& target, InstallObserver& observer) {
  if (target.size() < 2 || target[1] != ':') {
    observer.ask({dos::Sound::Hand, BoxKind::Error, texts::kNoTargetDrive, {Reply::Cancel}});
    return false;
  }
  // Every way out goes back to where the installer was, so the follow-on setup is
  // still looked for on the medium; the target drive gets its own current directory
  // back as well, or a target relative to it ("C:NEU") would name a directory below
  // the one just made.
  struct SetBack {
    std::string start = dos::currentPath();
    std::string target;
    ~SetBack() {
      if (!target.empty()) dos::changeDirectory(target);
      dos::changeDirectory(start);
    }
  } setBack;
  const char drive = static_cast<char>(std::toupper(static_cast<unsigned char>(target[0])));
  if (dos::driveRoot(drive)) setBack.target = std::string{drive, ':'} + dos::currentDirectory(drive);

  if (target.size() == 2) {
    dos::changeDirectory(target);
    return true;
  }
  if (target.size() == 3 && target[2] == '\\') return true;
  const std::string base = target.substr(0, target[2] == '\\' ? 3 : 2);
  std::string rest = target.substr(base.size());
  // A drive that cannot be entered must not leave its directories to the current one.
  if (!dos::changeDirectory(base)) return cannotMakeDirectory(observer);
  if (!rest.empty() && rest.back() == '\\') rest.pop_back();
  return rest.find('\\') == std::string::npos ? enterOneLevel(rest, observer) : enterLevels(rest, observer);
}

}  // namespace navilot::install
