// Setup scripts and media as they may come: NUL bytes, lines of a megabyte, a lone CR,
// Ctrl-Z, no markers, nothing but markers, a directory in place of the script or of a
// file, a script that went away after the start. A whole installation pass meets each;
// it copies what the script's rules give, or shows its message, and never crashes.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <cstdio>
#include <functional>
#include <sys/stat.h>

#include "install/installer_fixture.h"

namespace navilot::install::test {
namespace {

constexpr const char* kCopied = "     Die Programmdateien wurden kopiert     ";
constexpr const char* kCopyFailed = "Fehler beim Kopieren einer oder mehrerer Dateien";
const std::string kKalmo = "c/WINDOWS/KALMO/";

struct Case {
  const char* what;
  std::string script;                 // the bytes of INSTALL.CFG
  std::vector<std::string> copied;    // files in the target afterwards
  std::vector<std::string> boxes;     // texts of the boxes the pass shows
  std::string state;                  // of the start screen after the pass
  std::string group = "Neue Gruppe";  // the group name the options dialog proposes
};

class HostileScript : public InstallerTest, public ::testing::WithParamInterface<Case> {};

TEST_P(HostileScript, ThePassFollowsTheScriptRules) {
  const Case& c = GetParam();
  world_.write("a/INSTALL.CFG", c.script);
  for (const char* f : {"F.TXT", "G.TXT"}) medium(f, f);
  start();
  startPass([&c](tInstallForm& f) {
    EXPECT_EQ(f.Edit2->text().toStdString(), c.group);
    f.StartButton->click();
  });
  EXPECT_EQ(ui_.boxTexts(), c.boxes);
  EXPECT_EQ(state(), c.state);
  for (const char* f : {"F.TXT", "G.TXT"}) {
    const bool expected = std::find(c.copied.begin(), c.copied.end(), f) != c.copied.end();
    EXPECT_EQ(world_.exists(kKalmo + f), expected) << f;
  }
}

const std::string kMegabyte(1 << 20, 'x');

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileScript,
    ::testing::Values(Case{"nul_bytes",
                           "[SIZE]\r\n1\r\n[FILES]" + std::string(1, '\0') + " Liste\r\nF.TXT\r\n",
                           {"F.TXT"},
                           {kCopied},
                           "Done"},
                      Case{"megabyte_line",
                           "[SIZE]\r\n1\r\n[FILES]\r\nF" + kMegabyte + "\r\nF.TXT\r\n",
                           {"F.TXT"},
                           {kCopyFailed},
                           "Done"},
                      Case{"lone_cr",
                           "[SIZE]\r1\r\n[FILES]\r\nF.TXT\r\n",
                           {},
                           {"'[FILES]' ist kein g\xC3\xBCltiger ganzzahliger Wert."},
                           "Ready"},
                      Case{"ctrl_z", "[SIZE]\r\n1\r\n[FILES]\r\nF.TXT\r\n\x1AG.TXT\r\n", {"F.TXT"}, {kCopied}, "Done"},
                      Case{"no_markers", "F.TXT\r\nG.TXT\r\n", {}, {}, "Ready"},
                      Case{"only_markers",
                           "[INSTALL]\r\n[GROUP]\r\n[SIZE]\r\n[FILES]\r\n[ENTRIES]\r\n[ICON]\r\n",
                           {},
                           {"'[FILES]' ist kein g\xC3\xBCltiger ganzzahliger Wert."},
                           "Ready",
                           "[SIZE]"}),
    [](const auto& info) { return std::string(info.param.what); });

class HostileMedium : public InstallerTest {};

TEST_F(HostileMedium, AScriptThatIsADirectoryIsNoScript) {
  world_.mkdir("a/INSTALL.CFG");
  start();
  startPass([](tInstallForm& f) {
    EXPECT_EQ(f.Edit1->text().toStdString(), "C:\\WINDOWS\\KALMO");
    EXPECT_EQ(f.Edit2->text().toStdString(), "Neue Gruppe");
    f.StartButton->click();
  });
  EXPECT_TRUE(ui_.boxes().empty());
  EXPECT_EQ(state(), "Ready");
}

TEST_F(HostileMedium, AScriptThatIsANamedPipeIsNoScript) {
  ASSERT_EQ(::mkfifo(world_.host("a/INSTALL.CFG").c_str(), 0644), 0);
  start();
  startPass([](tInstallForm& f) { f.StartButton->click(); });
  EXPECT_TRUE(ui_.boxes().empty());
  EXPECT_EQ(state(), "Ready");
}

TEST_F(HostileMedium, AScriptThatWentAwayAfterTheStartCopiesNothing) {
  script({"[INSTALL]", "SOURCEDIR=NAVLOT10", "[SIZE]", "1", "[FILES]", "F.TXT"});
  medium("F.TXT", "f");
  start();
  ASSERT_EQ(std::remove(world_.host("a/INSTALL.CFG").c_str()), 0);
  install();
  EXPECT_TRUE(ui_.boxes().empty());
  EXPECT_EQ(state(), "Ready");
  EXPECT_FALSE(world_.exists("c/WINDOWS/NAVLOT10/F.TXT"));
}

TEST_F(HostileMedium, DirectoriesInPlaceOfFilesAreCopyErrorsAndStayAsTheyWere) {
  script({"[SIZE]", "1", "[FILES]", "SUB", "F.TXT", "G.TXT"});
  world_.mkdir("a/SUB");
  medium("F.TXT", "f");
  medium("G.TXT", "g");
  world_.mkdir("c/WINDOWS/KALMO");
  world_.mkdir(kKalmo + "G.TXT");
  start();
  install();
  EXPECT_EQ(ui_.boxTexts(), std::vector<std::string>{kCopyFailed});
  EXPECT_EQ(state(), "Done");
  EXPECT_FALSE(world_.exists(kKalmo + "SUB"));
  EXPECT_EQ(world_.read(kKalmo + "F.TXT"), "f");
  struct stat st {};
  EXPECT_TRUE(::stat(world_.host(kKalmo + "G.TXT").c_str(), &st) == 0 && S_ISDIR(st.st_mode));
}

TEST_F(HostileMedium, ANamedPipeInPlaceOfASourceIsACopyError) {
  script({"[SIZE]", "1", "[FILES]", "PIPE", "F.TXT"});
  ASSERT_EQ(::mkfifo(world_.host("a/PIPE").c_str(), 0644), 0);
  medium("F.TXT", "f");
  start();
  install();
  EXPECT_EQ(ui_.boxTexts(), std::vector<std::string>{kCopyFailed});
  EXPECT_FALSE(world_.exists(kKalmo + "PIPE"));
  EXPECT_EQ(world_.read(kKalmo + "F.TXT"), "f");
}

// The file services end a name at its first NUL; "..<NUL>" must not pass as a name
// and then name the parent directory.
TEST_F(HostileMedium, NamesThatEndInANulAfterDotDotStayInside) {
  const std::string dotDot("..\0", 3);
  script({"INI-FILE", dotDot, "[SIZE]", "1", "[FILES]", dotDot, "F.TXT"});
  medium("F.TXT", "f");
  world_.mkdir("c/WINDOWS/KALMO");
  for (const char* d : {"c", "c/WINDOWS"}) ASSERT_EQ(::chmod(world_.host(d).c_str(), 0500), 0);
  start();
  install();
  EXPECT_EQ(ui_.boxTexts(), std::vector<std::string>{kCopyFailed});
  for (const char* d : {"c", "c/WINDOWS"}) {
    struct stat st {};
    ASSERT_EQ(::stat(world_.host(d).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0500u) << d;
  }
  EXPECT_EQ(world_.read(kKalmo + "F.TXT"), "f");
}

}  // namespace
}  // namespace navilot::install::test
