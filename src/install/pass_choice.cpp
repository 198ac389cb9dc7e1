/*
 * Judges a pass purely by comparing the two choices and the path texts, without looking at the
 * disk.
 */
#include "install/pass_choice.h"

#include "install/install_texts.h"
#include "platform/code_page.h"

namespace navilot::install {
namespace {

// Whether two DOS paths name the same drive.
bool onOneDrive(const std::string& a, const std::string& b) {
  // A path without a drive gives an empty string, and two of those do not count as sharing a
  // drive.
  auto drive = [](const std::string& p) { return p.size() >= 2 && p[1] == ':' ? UpCaseAnsi(p.substr(0, 1)) : ""; };
  return !drive(a).empty() && drive(a) == drive(b);
}

}  // namespace

std::optional<UiText> passChoiceRefusal(bool installPrograms, bool makeGroup, const std::string& source,
                                        const std::string& target) {
  if (makeGroup && !installPrograms) return texts::kGroupNeedsInstall;
  // `A:\NAVI` and `a:\DATA` differ as paths but are refused for their common drive; the first
  // comparison still catches equal paths that name no drive.
  if (UpCaseAnsi(source + "\\") == UpCaseAnsi(target + "\\") || onOneDrive(source, target)) {
    return texts::kSameDirectories;
  }
  return std::nullopt;
}

}  // namespace navilot::install
