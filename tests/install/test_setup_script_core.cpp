/*
 * Checks how INSTALL.CFG is read and how its lines become a source folder, a file list, sizes and
 * icon entries. Most tests hand lines straight to SetupScript; two go through an InstallWorld to
 * cover the file reading itself. The remaining tests take the helpers that judge single values,
 * above all the names a script may give, which must not lead out of their folder.
 */
#include <gtest/gtest.h>

#include "install/install_world.h"
#include "install/setup_script.h"
#include "support/program_files.h"

namespace navilot::install {
namespace {

using navilot::test::cp;
using navilot::test::crlf;

SetupScript script(const std::vector<std::string>& lines) { return SetupScript(lines); }

// The literals double each backslash, so the first input really holds two in a row and the second
// a run of four.
TEST(CollapseBackslashes, KeepsOneOfEveryRun) {
  EXPECT_EQ(collapseBackslashes("C:\\\\KALMO"), "C:\\KALMO");
  EXPECT_EQ(collapseBackslashes("A\\\\\\\\B\\C\\\\"), "A\\B\\C\\");
  EXPECT_EQ(collapseBackslashes("Neue Gruppe"), "Neue Gruppe");
}

// The value starts after the first "=", loses its leading blanks, is upper-cased and is cut at 69
// characters, so 80 letters x come back as 69 X. The key counts only below its marker, though
// other lines may stand between them. A value of blanks alone counts as none.
TEST(SetupScript, SourceDirRules) {
  struct Case {
    std::vector<std::string> lines;
    std::optional<std::string> expected;
  } cases[] = {
      {{"[INSTALL]", "SOURCEDIR=NAVLOT10"}, "NAVLOT10"},
      {{"[install]", "SourceDir = navlot10"}, "NAVLOT10"},
      {{"[INSTALL] ", "SOURCEDIR=NAVLOT10"}, std::nullopt},  // the marker must match exactly
      {{"SOURCEDIR=EARLY", "[INSTALL]", "x", "SOURCEDIR=LATE"}, "LATE"},
      {{"[INSTALL]", "SOURCEDIR NAVLOT10"}, std::nullopt},  // no "="
      {{"[INSTALL]", "SOURCEDIR=   "}, std::nullopt},
      {{"[INSTALL]", "SOURCEDIR=A=B  "}, "A=B  "},  // trailing blanks stay
      {{"[INSTALL]", "SOURCEDIR=" + std::string(80, 'x')}, std::string(69, 'X')},
      {{"[INSTALL]"}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(script(c.lines).sourceDir(), c.expected) << c.lines.back();
}

// Upper case serves the search only; the line that follows is returned as it was written,
// "Navilot" and not "NAVILOT".
TEST(SetupScript, MarkersAreSubstringsOfTheUpperCasedLineAndNeedALineAfter) {
  auto s = script({"  [Group] main group", "Navilot", "[size]", "1200", "ini-file:", "NAV.INI", "[ENTRIES]"});
  EXPECT_EQ(s.lineAfter(kGroupMarker), "Navilot");
  EXPECT_EQ(s.lineAfter(kSizeMarker), "1200");
  EXPECT_EQ(s.lineAfter(kIniFileMarker), "NAV.INI");
  EXPECT_EQ(s.lineAfter(kEntriesMarker), std::nullopt) << "a marker on the last line counts as absent";
  EXPECT_EQ(s.lineAfter(kIconMarker), std::nullopt);
  EXPECT_EQ(script({"[GROUP]", "A", "[GROUP]", "B"}).lineAfter(kGroupMarker), "A") << "only the first counts";
}

// The list runs until a line holding "[" anywhere, so "X[1].TXT" ends it before its first name.
// That gives an empty list, which differs from no list at all, the answer when the marker is
// absent or has no line after it.
TEST(SetupScript, FileListRules) {
  struct Case {
    std::vector<std::string> lines;
    std::optional<std::vector<std::string>> expected;
  } cases[] = {
      {{"[FILES]", "NAVILOT.EXE", "", "AOLLISTE.TXT", "[ENTRIES]", "1"},
       std::vector<std::string>{"NAVILOT.EXE", "AOLLISTE.TXT"}},
      {{"[Files] the list", " a b ", "LAST.TXT"}, std::vector<std::string>{" a b ", "LAST.TXT"}},
      {{"[FILES]", "X[1].TXT", "Y"}, std::vector<std::string>{}},
      {{"[FILES]"}, std::nullopt},
      {{"[SIZE]", "1"}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(script(c.lines).fileList(), c.expected) << c.lines.front();
}

TEST(SetupScript, ReadsItsFileByTheScriptRules) {
  test::InstallWorld world;
  EXPECT_EQ(setupScriptPath(), "A:\\INSTALL.CFG");
  EXPECT_TRUE(SetupScript::read().lines().empty()) << "no script is no error";

  const std::string longLine(300, 'L');
  // CR LF and a bare LF both end a line, and 300 letters are cut to 255 without the rest becoming
  // a line of its own. Text before Ctrl-Z on the same line is kept.
  world.write("a/install.cfg", "[GROUP]\r\nNavilot\n" + longLine + "\r\nbefore\x1A after\r\n[SIZE]\r\n1\r\n");
  auto s = SetupScript::read();
  EXPECT_EQ(s.lines(), (std::vector<std::string>{"[GROUP]", "Navilot", std::string(255, 'L'), "before"}));
  EXPECT_EQ(s.lineAfter(kSizeMarker), std::nullopt) << "Ctrl-Z ends the file";

  world.write("a/install.cfg", crlf({"[GROUP]"}) + "\x1A" + crlf({"Navilot"}));
  EXPECT_EQ(SetupScript::read().lineAfter(kGroupMarker), std::nullopt) << "Ctrl-Z at a line start leaves no line";
}

TEST(SetupScript, AReadErrorEndsTheScriptWithAnEmptyLine) {
  test::InstallWorld world;
  world.write("a/INSTALL.CFG", crlf({"[GROUP]", "Navilot"}));
  faults::arm(faults::Step::Read, 1, EIO);
  auto s = SetupScript::read();
  // Disarmed before the comparison, so that the fault cannot reach a later read.
  faults::reset();
  // One empty line, not none: this keeps a failed read distinct from a missing script.
  EXPECT_EQ(s.lines(), std::vector<std::string>{""});
}

// Blanks are allowed in front but not behind, and the range ends at 2147483647, the largest 32-bit
// int; one more is refused, not wrapped round.
TEST(WholeNumber, AcceptsDecimalWholeNumbersOnly) {
  EXPECT_EQ(wholeNumber("1200"), 1200);
  EXPECT_EQ(wholeNumber("  -3"), -3);
  EXPECT_EQ(wholeNumber("+7"), 7);
  EXPECT_EQ(wholeNumber("2147483647"), 2147483647);
  for (const char* bad : {"", " ", "12 ", "1,5", "0x10", "abc", "2147483648", "99999999999999999999", "-"}) {
    try {
      wholeNumber(bad);
      // Without this, a value accepted by mistake would leave the test silently passing.
      ADD_FAILURE() << "accepted " << bad;
    } catch (const WholeNumberError& e) {
      EXPECT_EQ(e.text(), bad);
    }
  }
  EXPECT_EQ(WholeNumberError("12a").message(), cp("'12a' ist kein gültiger ganzzahliger Wert"));
}

// Both slashes separate parts, and only a part that is exactly ".." counts, so "A..B" and "..."
// pass. "SUB/.." is refused even though it would lead no further than the folder itself.
TEST(StaysInDirectory, RefusesNamesThatLeaveTheirDirectory) {
  for (const char* ok : {"NAVILOT.EXE", "SUB\\FILE.TXT", "A..B", "...", "X/Y.TXT"})
    EXPECT_TRUE(staysInDirectory(ok)) << ok;
  for (const char* bad : {"\\AUTOEXEC.BAT", "/etc/passwd", "C:AUTOEXEC.BAT", "d:\\x", "..", "..\\SYSTEM.INI",
                          "SUB\\..\\..\\X", "a/../../x", "SUB/..", ""}) {
    EXPECT_FALSE(staysInDirectory(bad)) << bad;
  }
}

TEST(ConfinedName, IsCutAtItsFirstNulBeforeTheCheck) {
  using namespace std::string_literals;
  // The s suffix keeps what follows the NUL in the string. Checked before the cut, the part "..\0"
  // would not equal ".." and would slip through; a name starting with NUL is cut to nothing and
  // refused.
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"NAVILOT.EXE", "NAVILOT.EXE"},  {"NAVILOT.EXE\0..\\..\\X"s, "NAVILOT.EXE"},
      {"..\0"s, std::nullopt},         {"..\0X"s, std::nullopt},
      {"SUB\\..\0\\X"s, std::nullopt}, {"\0NAVILOT.EXE"s, std::nullopt},
      {"..\\X", std::nullopt},
  };
  for (const auto& [name, confined] : cases) EXPECT_EQ(confinedName(name), confined) << name;
}

TEST(ParseItemLine, TakesTitleFileNameAndIconIndex) {
  using namespace std::string_literals;
  // An empty title marks a line that must be refused, and its icon is then not compared.
  struct Case {
    std::string line;
    std::optional<std::string> title, file;
    char icon;
  } cases[] = {
      {"Navilot, NAVILOT.EXE, 0", "Navilot", "NAVILOT.EXE", '0'},
      {"  Hilfe  ,   NAVILOT.HLP,icon 12", "  Hilfe  ", "NAVILOT.HLP", '2'},
      {"Navilot,NAVILOT.EXE,", "Navilot", "NAVILOT.EXE", ','},
      {"Navilot NAVILOT.EXE 0", std::nullopt, std::nullopt, 0},
      {"Navilot,   ", std::nullopt, std::nullopt, 0},
      {"Navilot, NAVILOT.EXE 0", std::nullopt, std::nullopt, 0},
      {"Evil, ..\\..\\BIN\\SH, 0", std::nullopt, std::nullopt, 0},
      {"Evil, \\COMMAND.COM, 0", std::nullopt, std::nullopt, 0},
      {"Evil, ..\0, 0"s, std::nullopt, std::nullopt, 0},
      {"Cut, NAVILOT.EXE\0..\\X, 0"s, "Cut", "NAVILOT.EXE", '0'},
      {"", std::nullopt, std::nullopt, 0},
  };
  for (const auto& c : cases) {
    auto item = parseItemLine(c.line);
    ASSERT_EQ(item.has_value(), c.title.has_value()) << c.line;
    if (!item) continue;
    EXPECT_EQ(item->title, *c.title) << c.line;
    EXPECT_EQ(item->fileName, *c.file) << c.line;
    // The icon is the last character of the line, not a parsed number: "icon 12" gives '2', and a
    // line ending in its second comma gives ','.
    EXPECT_EQ(item->iconIndex, c.icon) << c.line;
  }
}

}  // namespace
}  // namespace navilot::install
