/*
 * Runs BuildPath over a table of DOS targets, and once more for the sounds of its messages. Each
 * table case gets a fresh InstallWorld whose c/ directory stands for drive C, fills it, sets the
 * current directories and queues the button answers before the call. Afterwards the result, the
 * boxes shown, the directories made and the restored current directories are compared with the
 * table.
 */
#include <gtest/gtest.h>

#include "install/build_path.h"
#include "install/install_ui.h"
#include "install/install_world.h"
#include "support/scripted_ui.h"

namespace navilot::install {
namespace {

using messages::Button;

constexpr const char* kNoDrive = "Ziellaufwerk muß angegeben werden!";
constexpr const char* kExists = "Es existiert schon ein Verzeichnis gleichen Namens!";
constexpr const char* kCannot = "Zielverzeichnis kann nicht angelegt werden!";

struct Case {
  const char* name;
  const char* target;
  std::vector<const char*> existing;  // directories below c/ before the call
  std::vector<Button> answers;
  bool result;
  std::vector<const char*> boxes;
  std::vector<const char*> made;  // directories below c/ afterwards
};

// GoogleTest finds this by argument-dependent lookup and prints the target in failure messages;
// without it a Case would appear as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.target; }

class BuildPathCase : public ::testing::TestWithParam<Case> {};

TEST_P(BuildPathCase, MakesTheTargetAndSetsTheDirectoryBack) {
  const Case& c = GetParam();
  test::InstallWorld world;
  world.write("c/FILE", "x");
  for (const char* d : c.existing) world.mkdir(std::string("c/") + d);
  // The order matters: the first call sets C's own directory, the second makes A the current
  // drive. So "C:NEU" has to end up in c/WINDOWS/NEU, and both settings are read again at the end.
  ASSERT_TRUE(dos::changeDirectory("C:\\WINDOWS"));
  ASSERT_TRUE(dos::changeDirectory("A:\\"));
  {
    navilot::test::ScriptedUi ui;
    for (Button b : c.answers) ui.answer(b);
    WindowObserver windows;
    EXPECT_EQ(BuildPath(c.target, windows), c.result);
    std::vector<std::string> texts;
    for (const auto& b : ui.boxes()) texts.push_back(b.text.toStdString());
    EXPECT_EQ(texts, std::vector<std::string>(c.boxes.begin(), c.boxes.end()));
    for (const auto& b : ui.boxes()) {
      EXPECT_EQ(b.caption, "Fehler");
      // Only the question about an existing directory lets the user go on, so it has two buttons;
      // the other two messages offer just the cancel button.
      if (b.text == QString::fromUtf8(kExists)) {
        EXPECT_EQ(b.buttons, (std::vector<Button>{Button::Ok, Button::CancelAmp}));
      } else {
        EXPECT_EQ(b.buttons, std::vector<Button>{Button::CancelAmp});
      }
    }
  }
  for (const char* d : c.made) EXPECT_TRUE(world.exists(std::string("c/") + d)) << d;
  EXPECT_EQ(dos::currentPath(), "A:\\") << "the installer is back on its medium";
  EXPECT_EQ(dos::currentDirectory('C'), "\\WINDOWS") << "a relative target still names the directory made";
}

// A target one level below the root asks before an existing directory is reused, while deeper ones
// are taken without a question. For C:\FILE the answer Ok only leads on to the second message,
// since a file stands in the way. A bare drive makes nothing, so Q: succeeds where Q:\NEU fails.
INSTANTIATE_TEST_SUITE_P(
    Targets, BuildPathCase,
    ::testing::Values(Case{"NoDrive", "NAVLOT", {}, {}, false, {kNoDrive}, {}},
                      Case{"RootWithoutDrive", "\\NAVLOT", {}, {}, false, {kNoDrive}, {}},
                      Case{"Short", "C", {}, {}, false, {kNoDrive}, {}}, Case{"DriveOnly", "C:", {}, {}, true, {}, {}},
                      Case{"MissingDriveOnly", "Q:", {}, {}, true, {}, {}},
                      Case{"DriveRoot", "C:\\", {}, {}, true, {}, {}},
                      Case{"OneLevelNew", "C:\\NEU", {}, {}, true, {}, {"NEU"}},
                      Case{"OneLevelTrailingBackslash", "C:\\NEU\\", {}, {}, true, {}, {"NEU"}},
                      Case{"OneLevelExistsOk", "C:\\NEU", {"NEU"}, {Button::Ok}, true, {kExists}, {"NEU"}},
                      Case{"OneLevelExistsCancel", "C:\\NEU", {"NEU"}, {Button::CancelAmp}, false, {kExists}, {"NEU"}},
                      Case{"OneLevelIsAFile", "C:\\FILE", {}, {Button::Ok}, false, {kExists, kCannot}, {}},
                      Case{"RelativeToTheDrivesDirectory", "C:NEU", {}, {}, true, {}, {"WINDOWS/NEU"}},
                      Case{"SeveralLevelsNoQuestion", "C:\\A\\B\\C", {"A"}, {}, true, {}, {"A/B/C"}},
                      Case{"SeveralLevelsExisting",
                           "C:\\WINDOWS\\NAVLOT10\\",
                           {"WINDOWS/NAVLOT10"},
                           {},
                           true,
                           {},
                           {"WINDOWS/NAVLOT10"}},
                      Case{"SeveralLevelsThroughAFile", "C:\\FILE\\SUB", {}, {}, false, {kCannot}, {}},
                      Case{"MissingDrive", "Q:\\NEU", {}, {}, false, {kCannot}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// "NEU" has no drive and gives Hand, the existing C:\NEU gives Exclamation and stops at the cancel
// answer, and the file C:\F gives Exclamation, then Asterisk once Ok is answered.
TEST(BuildPathSounds, EachMessageHasItsSound) {
  test::InstallWorld world;
  world.mkdir("c/NEU");
  navilot::test::ScriptedUi ui;
  ui.answer(Button::CancelAmp);
  WindowObserver windows;
  BuildPath("NEU", windows);
  BuildPath("C:\\NEU", windows);
  world.write("c/F", "");
  ui.answer(Button::Ok);
  BuildPath("C:\\F", windows);
  EXPECT_EQ(world.sounds(), (std::vector<dos::Sound>{dos::Sound::Hand, dos::Sound::Exclamation, dos::Sound::Exclamation,
                                                     dos::Sound::Asterisk}));
}

}  // namespace
}  // namespace navilot::install
