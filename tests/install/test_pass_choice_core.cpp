/*
 * Checks which combinations of boxes and folders the installer refuses before a pass, and with
 * which text; an empty result lets the pass begin.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "install/install_texts.h"
#include "install/pass_choice.h"

namespace navilot::install {
namespace {

TEST(PassChoiceRefusal, AGroupNeedsTheProgramsAndTheTargetAnotherDrive) {
  struct Case {
    const char* name;
    bool programs;
    bool group;
    std::string source;
    std::string target;
    std::optional<UiText> refusal;
  };
  // Drives are compared, not whole paths: "a:NEU" is refused against "A:\NAVLOT10" because both
  // letters are A regardless of case, while the same folder name on C: passes, and so does a
  // target naming no drive. When both rules are broken, the missing programs are reported first.
  const Case cases[] = {
      {"ProgramsAndGroup", true, true, "A:\\NAVLOT10", "C:\\WINDOWS\\NAVLOT10", std::nullopt},
      {"ProgramsOnly", true, false, "A:\\NAVLOT10", "C:\\NAVI", std::nullopt},
      {"GroupWithoutPrograms", false, true, "A:\\NAVLOT10", "C:\\NAVI", texts::kGroupNeedsInstall},
      {"GroupWithoutProgramsIsToldFirst", false, true, "A:\\NAVLOT10", "A:\\NAVLOT10", texts::kGroupNeedsInstall},
      {"SourceIsTarget", true, true, "A:\\NAVLOT10", "a:\\navlot10", texts::kSameDirectories},
      {"SourceIsTargetWithItsBackslash", true, true, "A:\\NAVLOT10", "A:\\NAVLOT10\\", texts::kSameDirectories},
      {"TheMediumsRoot", true, true, "A:\\NAVLOT10", "A:\\", texts::kSameDirectories},
      {"RelativeOnTheMedium", true, true, "A:\\NAVLOT10", "a:NEU", texts::kSameDirectories},
      {"SameNameOnAnotherDrive", true, true, "A:\\NAVLOT10", "C:\\NAVLOT10", std::nullopt},
      {"TargetWithoutDrive", true, true, "A:\\NAVLOT10", "\\NAVLOT10", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(passChoiceRefusal(c.programs, c.group, c.source, c.target), c.refusal) << c.name;
}

}  // namespace
}  // namespace navilot::install
