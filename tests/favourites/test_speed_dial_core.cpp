/*
 * Checks the export of providers to the speed dial file goto.ini, from the choice of rows to the
 * bytes on disk. The first tests work on small tables in memory: which rows may be exported, why
 * one is refused, and how places become GOTO and KEYWORD lines. The SpeedDialFile fixture then
 * maps drive C: to a temporary directory and calls writeSpeedDial() on it. Two kinds of failure
 * are kept apart there: false when the file could not be created, and an IoError when a later step
 * fails.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "favourites/speed_dial.h"
#include "favourites/texts.h"
#include "platform/dos.h"
#include "platform/text_file.h"
#include "support/program_files.h"
#include "support/scoped_env.h"

namespace navilot {
namespace {

using test::crlf;

// Columns are set through their constants, so a test row reads name, keywords, profile whatever
// the order of the columns in ProviderRow.
ProviderTable tableOf(const std::vector<std::array<std::string, 3>>& rows) {
  std::vector<ProviderRow> out;
  for (const auto& [name, keywords, profile] : rows) {
    ProviderRow row;
    row[kName] = name;
    row[kKeywords] = keywords;
    row[kProfile] = profile;
    out.push_back(row);
  }
  ProviderTable table;
  table.assign(std::move(out));
  return table;
}

TEST(ProviderExportRefusal, SaysWhatTheProviderLacks) {
  const ProviderTable table = tableOf({{"ZDF", "ZDF", ""}, {"", "ZDF", ""}, {"ZDF", "", ""}, {"", "", ""}});
  // With both parts missing the name is reported, so row 3 gives kNoName. Rows -1 and 4 lie
  // outside the four rows and give no refusal.
  const std::pair<int, std::optional<UiText>> cases[] = {
      {0, std::nullopt}, {1, kNoName}, {2, kNoKeyword}, {3, kNoName}, {-1, std::nullopt}, {4, std::nullopt},
  };
  for (const auto& [row, refusal] : cases) EXPECT_EQ(providerExportRefusal(table, row), refusal) << row;
}

TEST(SpeedDialLines, SectionThenNumberedPlaces) {
  EXPECT_EQ(speedDialLines({}), (std::vector<std::string>{"[WAOLGOTO]"}));
  EXPECT_EQ(
      speedDialLines({{"ZDF online", "ZDF"}, {"Bahn", "BAHN"}}),
      (std::vector<std::string>{"[WAOLGOTO]", "GOTO1=ZDF online", "KEYWORD1=ZDF", "GOTO2=Bahn", "KEYWORD2=BAHN"}));
}

// Every joined line is cut at 255 characters, as every text is; the tenth place has a
// two-digit number.
TEST(SpeedDialLines, EveryLineIsCutAt255Characters) {
  const std::string name(253, 'n'), keyword(253, 'K');
  std::vector<SpeedDialPlace> places(10, {name, keyword});
  const std::vector<std::string> lines = speedDialLines(places);
  // One heading and two lines for each of ten places. Place n stands at 2n-1 and 2n, so the tenth
  // is at 19 and 20. The prefix counts towards the limit: KEYWORD10= takes 10 characters and
  // leaves 245 for the keyword.
  ASSERT_EQ(lines.size(), 21u);
  EXPECT_EQ(lines[1], "GOTO1=" + name.substr(0, 249));
  EXPECT_EQ(lines[2], "KEYWORD1=" + keyword.substr(0, 246));
  EXPECT_EQ(lines[19], "GOTO10=" + name.substr(0, 248));
  EXPECT_EQ(lines[20], "KEYWORD10=" + keyword.substr(0, 245));
  // GOTO1= has 6 characters and the name 249, together exactly 255: a line at the limit keeps its
  // full length.
  EXPECT_EQ(speedDialLines({{std::string(249, 'n'), "K"}})[1].size(), 255u);
}

TEST(ProfileExportRows, MembersByWholeNameWithNameAndKeywordsInTableOrder) {
  const ProviderTable table = tableOf({
      {"Zeitung", "ZEIT", "AUTO "},
      {"Autohaus", "AUTOHAUS", "AUTOS "},
      {"Ohne Kennwort", "", "AUTO "},
      {"", "OHNENAME", "AUTO "},
      {"Handarbeit", "HAND", "reise auto "},
      {"Keiner", "KEIN", ""},
  });
  // Row 1 has AUTOS, which must not match AUTO; row 2 lacks keywords and row 3 a name. Row 4
  // matches by its second word, written in lower case.
  EXPECT_EQ(profileExportRows(table, "AUTO"), (std::vector<int>{0, 4}));
  EXPECT_EQ(profileExportRows(table, "AUTOS"), (std::vector<int>{1}));
  EXPECT_TRUE(profileExportRows(table, "").empty());
}

TEST(ProviderExportRows, TheRowAloneWhenItHasNameAndKeywords) {
  const ProviderTable table = tableOf({{"Zeitung", "ZEIT", ""}, {"Ohne Kennwort", "", ""}, {"", "OHNENAME", ""}});
  // Row 3 is the first index past the table. It and -1 give an empty list, not an error.
  const struct {
    const char* what;
    int row;
    std::vector<int> expected;
  } cases[] = {
      {"name and keywords", 0, {0}}, {"no keywords", 1, {}},    {"no name", 2, {}},
      {"no selection", -1, {}},      {"past the table", 3, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(providerExportRows(table, c.row), c.expected) << c.what;
}

// A drive C: and a host directory in temporary folders, and no drive map of the user.
class SpeedDialFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(drive_.isValid() && config_.isValid());
    configHome_.emplace("XDG_CONFIG_HOME", config_.path().toStdString());
    dos::mapDrive('C', drive_.path().toStdString());
  }
  void TearDown() override {
    // Armed faults and mapped drives are not members of the fixture and would outlast it, so they
    // are cleared here for the next test.
    faults::reset();
    dos::resetDrives();
    configHome_.reset();
  }
  std::string onDrive(const std::string& rel) const { return drive_.path().toStdString() + "/" + rel; }
  // A failed ASSERT leaves this helper, not the calling test, and compiles only in a function that
  // returns void.
  void makeDir(const std::string& rel) const { ASSERT_TRUE(QDir().mkpath(QString::fromStdString(onDrive(rel)))); }
  static void put(const std::string& path, const std::string& bytes) {
    QFile f(QString::fromStdString(path));
    // WriteOnly empties an existing file, and without the Text flag the CRLF bytes go out as they
    // are.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  static std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> out;
    // Hidden files are listed too, so a temporary file left behind under a dotted name would show
    // up.
    for (const QString& f : QDir(QString::fromStdString(dir)).entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
      out.push_back(f.toStdString());
    }
    return out;
  }

  const std::vector<SpeedDialPlace> places_{{"ZDF online", "ZDF"}};
  const std::string written_ = crlf({"[WAOLGOTO]", "GOTO1=ZDF online", "KEYWORD1=ZDF"});
  // The extra section tells a whole replacement from a merge: it must be gone once the new file is
  // written.
  const std::string previous_ = crlf({"[WAOLGOTO]", "GOTO1=Alt", "KEYWORD1=ALT", "[ANDERES]", "X=1"});
  QTemporaryDir drive_;
  QTemporaryDir config_;
  std::optional<test::ScopedEnv> configHome_;
};

TEST_F(SpeedDialFile, DosDirectoryReplacesTheClientsFileWhateverItsCase) {
  makeDir("aol25I");
  put(onDrive("aol25I/GOTO.INI"), previous_);
  // AOL25i must find aol25I on disk, and the file keeps its name GOTO.INI. A second file in lower
  // case would appear in the list below.
  ASSERT_TRUE(writeSpeedDial("C:\\AOL25i", places_));
  EXPECT_EQ(readWholeFile(onDrive("aol25I/GOTO.INI")), written_);
  EXPECT_EQ(filesIn(onDrive("aol25I")), (std::vector<std::string>{"GOTO.INI"}));
}

TEST_F(SpeedDialFile, RowsBecomeTheirNamesAndShortestKeywords) {
  makeDir("AOL");
  const ProviderTable table =
      tableOf({{"Zeitung", "ZEITUNG;ZEIT", ""}, {"Bahn", "BAHN", ""}, {"ZDF online", "ZDF", ""}});
  // The order of the indices sets the numbering: row 2 becomes GOTO1 and row 0 GOTO2. Of
  // ZEITUNG;ZEIT the shorter ZEIT is written.
  ASSERT_TRUE(writeSpeedDial("C:\\AOL", table, {2, 0}));
  EXPECT_EQ(readWholeFile(onDrive("AOL/goto.ini")),
            crlf({"[WAOLGOTO]", "GOTO1=ZDF online", "KEYWORD1=ZDF", "GOTO2=Zeitung", "KEYWORD2=ZEIT"}));
  EXPECT_FALSE(writeSpeedDial("C:\\FEHLT", table, {0}));
}

TEST_F(SpeedDialFile, DirectoryForms) {
  makeDir("AOL");
  const std::string host = drive_.path().toStdString() + "/AOL";
  for (const std::string& dir : {std::string("C:\\AOL"), std::string("c:\\aol\\"), host, host + "/"}) {
    // Removed in each round, so that the file from the previous form cannot satisfy the checks.
    QFile::remove(QString::fromStdString(onDrive("AOL/goto.ini")));
    ASSERT_TRUE(writeSpeedDial(dir, places_)) << dir;
    EXPECT_EQ(readWholeFile(onDrive("AOL/goto.ini")), written_) << dir;
    EXPECT_EQ(filesIn(onDrive("AOL")), (std::vector<std::string>{"goto.ini"})) << dir;
  }
}

TEST_F(SpeedDialFile, NoFileWhereTheDirectoryOrDriveIsMissing) {
  for (const std::string& dir :
       {std::string("C:\\AOL25i"), std::string("Q:\\AOL"), drive_.path().toStdString() + "/fehlt"}) {
    EXPECT_FALSE(writeSpeedDial(dir, places_)) << dir;
  }
  EXPECT_TRUE(filesIn(drive_.path().toStdString()).empty());
}

TEST_F(SpeedDialFile, WriteProtectedFileIsNotCreated) {
  makeDir("AOL");
  put(onDrive("AOL/goto.ini"), previous_);
  ASSERT_EQ(::chmod(onDrive("AOL/goto.ini").c_str(), 0444), 0);
  // Renaming a new file over the old one needs write permission on the directory alone, so mode
  // 0444 would not stop that step by itself; the refusal has to come from a look at the file.
  EXPECT_FALSE(writeSpeedDial("C:\\AOL", places_));
  EXPECT_EQ(readWholeFile(onDrive("AOL/goto.ini")), previous_);
}

// A goto.ini in a shared client folder (sticky, writable by all) that another user made
// a link to a file of the user's own is not written through; the user's own link is.
TEST_F(SpeedDialFile, ALinkThatAnotherUserPlantedIsNotWrittenThrough) {
  makeDir("AOL");
  ASSERT_EQ(::chmod(onDrive("AOL").c_str(), 01777), 0);
  put(onDrive("MINE.TXT"), previous_);
  ASSERT_EQ(::symlink("../MINE.TXT", onDrive("AOL/goto.ini").c_str()), 0);
  // lchown() changes the link and not MINE.TXT. Giving a file to another user needs privileges
  // such as root's; without them the assertion ends the test here.
  ASSERT_EQ(::lchown(onDrive("AOL/goto.ini").c_str(), 1234, 1234), 0);
  EXPECT_FALSE(writeSpeedDial("C:\\AOL", places_));
  EXPECT_EQ(readWholeFile(onDrive("MINE.TXT")), previous_);
  ASSERT_EQ(::lchown(onDrive("AOL/goto.ini").c_str(), ::geteuid(), ::getegid()), 0);
  EXPECT_TRUE(writeSpeedDial("C:\\AOL", places_));
  EXPECT_EQ(readWholeFile(onDrive("MINE.TXT")), written_);
}

TEST_F(SpeedDialFile, TemporaryFileThatCannotBeCreatedCountsAsNotCreated) {
  makeDir("AOL");
  put(onDrive("AOL/goto.ini"), previous_);
  faults::arm(faults::Step::Create, 1, EACCES);
  // At this step the error is answered with false. The same EACCES at the rename, in the next
  // test, is thrown as an IoError.
  EXPECT_FALSE(writeSpeedDial("C:\\AOL", places_));
  EXPECT_EQ(readWholeFile(onDrive("AOL/goto.ini")), previous_);
}

TEST_F(SpeedDialFile, FailureAfterCreationKeepsThePreviousFile) {
  struct Fault {
    faults::Step step;
    int err;
    int code;
  };
  // Each step after creation fails once, and the errno must arrive as its DOS code, for example
  // ENOSPC as kDosDiskFull.
  for (const Fault& f : {Fault{faults::Step::Write, ENOSPC, kDosDiskFull}, Fault{faults::Step::Flush, EIO, kDosOtherIo},
                         Fault{faults::Step::Rename, EACCES, kDosAccessDenied}}) {
    makeDir("AOL");
    put(onDrive("AOL/goto.ini"), previous_);
    faults::arm(f.step, 1, f.err);
    try {
      writeSpeedDial("C:\\AOL", places_);
      // Reached only if nothing was thrown; it records the failure and lets the loop go on to the
      // other steps.
      ADD_FAILURE() << "no error for step " << static_cast<int>(f.step);
    } catch (const IoError& e) {
      EXPECT_EQ(e.code(), f.code);
    }
    faults::reset();
    EXPECT_EQ(readWholeFile(onDrive("AOL/goto.ini")), previous_);
    // The single name shows that the temporary file is removed after a failure as well.
    EXPECT_EQ(filesIn(onDrive("AOL")), (std::vector<std::string>{"goto.ini"}));
  }
}

}  // namespace
}  // namespace navilot
