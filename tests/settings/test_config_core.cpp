/*
 * Checks how the program's settings survive the trip to their INI file and back, each test in a
 * temporary program directory. A missing file or key leaves the splash switch on, while a value
 * that is present turns it on only if it reads "True" in any case. Saving takes no path and writes
 * into the directory of the living ProgramDir, so that object must exist first.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/ansi.h"
#include "platform/text_file.h"
#include "settings/config.h"
#include "support/program_files.h"

namespace navilot {
namespace {

using test::crlf;

ProgramValues readConfig(const test::ProgramDir& dir) {
  ProgramValues v;
  v.splashSwitch = 7;  // proves that reading sets it
  ConfigRead(dir.path() + kConfigFileName, v);
  return v;
}

TEST(Config, MissingFileGivesTheDefaults) {
  test::ProgramDir dir;
  ProgramValues v = readConfig(dir);
  EXPECT_EQ(v.clientDirectory, "");
  EXPECT_EQ(v.splashSwitch, 1);
}

TEST(Config, SplashValues) {
  // The value is compared whole: "1" and " True" both mean off, and so does an empty value, unlike
  // a missing key.
  const std::pair<std::string, int> cases[] = {{"True", 1}, {"tRUE", 1}, {"TRUE", 1}, {"False", 0},
                                               {"0", 0},    {"", 0},     {"1", 0},    {" True", 0}};
  for (const auto& [value, expected] : cases) {
    test::ProgramDir dir;
    dir.write(kConfigFileName, crlf({"[KONFIGURATION]", "Splash-Anzeige=" + value}));
    EXPECT_EQ(readConfig(dir).splashSwitch, expected) << '"' << value << '"';
  }
  test::ProgramDir dir;
  dir.write(kConfigFileName, crlf({"[KONFIGURATION]", "Decoderverzeichnis=x"}));
  EXPECT_EQ(readConfig(dir).splashSwitch, 1) << "missing key";
}

TEST(Config, WritesBothKeysAndReadsThemBackVerbatim) {
  test::ProgramDir dir;
  ProgramValues v;
  // Blanks at both ends would reveal any trimming on the way out or back.
  v.clientDirectory = " C:\\AOL25i\\ ";
  v.splashSwitch = 0;
  WriteConfig(dir.path() + kConfigFileName, v);
  EXPECT_EQ(dir.read(kConfigFileName),
            crlf({"[KONFIGURATION]", "Decoderverzeichnis= C:\\AOL25i\\ ", "Splash-Anzeige=False"}));
  ProgramValues back = readConfig(dir);
  EXPECT_EQ(back.clientDirectory, v.clientDirectory);
  EXPECT_EQ(back.splashSwitch, 0);
  v.splashSwitch = 1;
  WriteConfig(dir.path() + kConfigFileName, v);
  EXPECT_EQ(readConfig(dir).splashSwitch, 1);
}

TEST(Config, SaveReportsWhatTheUserIsToldWhenItFails) {
  test::ProgramDir dir;
  ProgramValues v;
  v.clientDirectory = "C:\\AOL";
  EXPECT_EQ(saveConfig(v), std::nullopt);
  EXPECT_TRUE(dir.exists(kConfigFileName));
  // Makes the first creation of a file fail with a refused access.
  faults::arm(faults::Step::Create, 1, EACCES);
  const std::optional<UiText> failure = saveConfig(v);
  // Disarmed before the ASSERT, which may leave the test early and would otherwise let the fault
  // reach later tests.
  faults::reset();
  ASSERT_TRUE(failure);
  EXPECT_EQ(ansi::fromUtf8(*failure), "Kann nicht nach " + dir.path() + "NVCONFIG.INI schreiben");
}

}  // namespace
}  // namespace navilot
