/*
 * Three independent parts are tested here: the sections of AOLINFO.TXT, the provider statistics
 * and the printed request. The info text is read by headings: readTitles collects them, and
 * loadSection copies the text of one section to a temporary file, reads it back and removes that
 * file. Most of the info tests therefore check what is left in the directory as well as the text
 * returned. Statistics and request lines are computed purely from the values passed in.
 */
#include <gtest/gtest.h>

#include <dirent.h>

#include <cerrno>
#include <unistd.h>

#include "database/provider_table.h"
#include "info/aol_info.h"
#include "info/request_lines.h"
#include "info/statistics.h"
#include "platform/text_file.h"
#include "support/program_files.h"

namespace navilot {
namespace {

using test::cp;
using test::crlf;
using Lines = std::vector<std::string>;

// ---------------------------------------------------------------- AOLINFO.TXT

class AolInfoTest : public ::testing::Test {
 protected:
  std::string info() const { return dir_.path() + aolinfo::kInfoFileName; }
  std::string temp() const { return dir_.path() + aolinfo::kTempFileName; }
  void writeInfo(const Lines& lines) { dir_.write(aolinfo::kInfoFileName, crlf(lines)); }

  test::ProgramDir dir_;
};

// Sections are counted from 1, and the line before the first heading belongs to none. Section 1
// has an empty line inside its text, and section 3 has no text at all.
const Lines kThreeSections = {
    "Vorspann, der zu keinem Abschnitt gehört",
    "[Kosten]",
    "Zeile 1",
    "",
    "Zeile 3",
    "[Zugang]",
    "Modem: 14400",
    "[Leer]",
};

// A line is a heading when '[' is its very first character; the closing bracket is not checked.
// "[Kosten" therefore loses its n and gives Koste, "[" gives an empty title, and the indented line
// gives none.
TEST_F(AolInfoTest, TitlesAreTheHeadingsWithoutTheirFirstAndLastCharacter) {
  writeInfo({"[Kosten]", "text", "[Kosten", "[", "[]", cp("[Kennwörter]"), "  [eingerückt]"});
  EXPECT_EQ(aolinfo::readTitles(info()), (Lines{"Kosten", "Koste", "", "", cp("Kennwörter")}));
}

// Headings beyond the seventh get no title but still end a section: the text of section 7 stops at
// [S8].
TEST_F(AolInfoTest, OnlyTheFirstSevenSectionsHaveTitles) {
  Lines file;
  for (int i = 1; i <= 9; ++i) {
    file.push_back("[S" + std::to_string(i) + "]");
    file.push_back("Text " + std::to_string(i));
  }
  writeInfo(file);
  EXPECT_EQ(aolinfo::readTitles(info()), (Lines{"S1", "S2", "S3", "S4", "S5", "S6", "S7"}));
  EXPECT_EQ(aolinfo::loadSection(info(), 7, temp()), Lines{"Text 7"});
}

struct SectionCase {
  const char* name;
  int section;
  Lines text;
};

class SectionText : public AolInfoTest, public ::testing::WithParamInterface<SectionCase> {};

// A section without text and a number past the last heading both give one empty line, so a caller
// cannot tell them apart by the result.
TEST_P(SectionText, RunsFromItsHeadingToTheNext) {
  writeInfo(kThreeSections);
  EXPECT_EQ(aolinfo::loadSection(info(), GetParam().section, temp()), GetParam().text);
  EXPECT_FALSE(dir_.exists(aolinfo::kTempFileName));
}

INSTANTIATE_TEST_SUITE_P(AolInfo, SectionText,
                         ::testing::Values(SectionCase{"FirstWithItsEmptyLines", 1, {"Zeile 1", "", "Zeile 3"}},
                                           SectionCase{"Middle", 2, {"Modem: 14400"}},
                                           SectionCase{"HeadingOnTheLastLineShowsOneEmptyLine", 3, {""}},
                                           SectionCase{"BeyondTheLastHeadingShowsOneEmptyLine", 4, {""}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AolInfoTest, TheLastSectionEndsWithTheFileWithOrWithoutLineEnd) {
  // The last line has no line end and must still be returned whole.
  dir_.write(aolinfo::kInfoFileName, "[A]\r\neins\r\nzwei");
  EXPECT_EQ(aolinfo::loadSection(info(), 1, temp()), (Lines{"eins", "zwei"}));
}

// Copying alone leaves the temporary file in place, with the heading left out and the line ends
// kept. Removing it is up to loadSection.
TEST_F(AolInfoTest, TheTemporaryFileHoldsTheSectionUntilItIsReadBack) {
  writeInfo(kThreeSections);
  aolinfo::copySection(info(), 1, temp());
  EXPECT_EQ(dir_.read(aolinfo::kTempFileName), crlf({"Zeile 1", "", "Zeile 3"}));
}

TEST_F(AolInfoTest, AnOldTemporaryFileIsOverwrittenAndRemoved) {
  writeInfo(kThreeSections);
  dir_.write(aolinfo::kTempFileName, "alter Inhalt\r\n");
  EXPECT_EQ(aolinfo::loadSection(info(), 2, temp()), Lines{"Modem: 14400"});
  EXPECT_FALSE(dir_.exists(aolinfo::kTempFileName));
}

// Opening the temporary name through the first link would overwrite VICTIM.TXT, and through the
// second would create NOWHERE.TXT. The link itself has to go before the file is created.
TEST_F(AolInfoTest, ALinkInPlaceOfTheTemporaryFileIsRemovedAndNotWrittenThrough) {
  writeInfo(kThreeSections);
  dir_.write("VICTIM.TXT", "fremd\r\n");
  ASSERT_EQ(::symlink("VICTIM.TXT", temp().c_str()), 0);
  ASSERT_EQ(::symlink("NOWHERE.TXT", (dir_.path() + "DANGLING").c_str()), 0);
  EXPECT_EQ(aolinfo::loadSection(info(), 2, temp()), Lines{"Modem: 14400"});
  EXPECT_EQ(dir_.read("VICTIM.TXT"), "fremd\r\n");
  // rename moves the link and not its target, so the dangling link now stands at the temporary
  // name.
  ASSERT_EQ(::rename((dir_.path() + "DANGLING").c_str(), temp().c_str()), 0);
  EXPECT_EQ(aolinfo::loadSection(info(), 2, temp()), Lines{"Modem: 14400"});
  EXPECT_EQ(dir_.files(), (Lines{aolinfo::kInfoFileName, "VICTIM.TXT"}));
}

// The error must come before a temporary file is left behind, hence the check for an empty
// directory at the end.
TEST_F(AolInfoTest, AMissingFileIsFileNotFound) {
  try {
    aolinfo::loadSection(info(), 1, temp());
    FAIL() << "no error";
  } catch (const IoError& e) {
    EXPECT_EQ(e.code(), kDosFileNotFound);
  }
  EXPECT_THROW(aolinfo::readTitles(info()), IoError);
  EXPECT_TRUE(dir_.files().empty());
}

TEST_F(AolInfoTest, ATemporaryFileThatCannotBeCreatedLeavesNothingBehind) {
  writeInfo(kThreeSections);
  faults::arm(faults::Step::Create, 1, ENOSPC);
  try {
    aolinfo::loadSection(info(), 1, temp());
    FAIL() << "no error";
  } catch (const IoError& e) {
    EXPECT_EQ(e.code(), kDosDiskFull);
  }
  faults::reset();
  EXPECT_EQ(dir_.files(), Lines{aolinfo::kInfoFileName});
}

// The count includes the entries for "." and ".." and the descriptor opened for the listing
// itself. These are the same at each call, so the difference between two counts is what matters.
int openFiles() {
  int n = 0;
  if (DIR* d = ::opendir("/proc/self/fd")) {
    while (::readdir(d)) ++n;
    ::closedir(d);
  }
  return n;
}

TEST_F(AolInfoTest, EveryFileOpenedIsClosedAgain) {
  writeInfo(kThreeSections);
  const int before = openFiles();
  // Repetition magnifies a leak: one descriptor lost per round would raise the count by 50. The
  // missing file covers the path that leaves by an exception.
  for (int round = 0; round < 50; ++round) {
    aolinfo::readTitles(info());
    for (int n = 1; n <= 4; ++n) aolinfo::loadSection(info(), n, temp());
    EXPECT_THROW(aolinfo::loadSection(dir_.path() + "FEHLT.TXT", 1, temp()), IoError);
  }
  EXPECT_EQ(openFiles(), before);
}

// ---------------------------------------------------------------- statistics

ProviderTable tableOf(const std::vector<std::pair<std::string, std::string>>& regionAndProfile) {
  std::vector<ProviderRow> rows;
  for (const auto& [region, profile] : regionAndProfile) {
    ProviderRow row;
    row[kName] = "Anbieter";
    row[kRegion] = region;
    row[kProfile] = profile;
    rows.push_back(row);
  }
  ProviderTable t;
  t.assign(std::move(rows));
  return t;
}

TEST(Statistics, CountsRowsRegionsAndFavourites) {
  const ProviderTable t = tableOf({
      {"D", "FINANZEN "},
      {"A", ""},
      {"", ""},                      // counted only as an entry
      {"DU", "STANDARD FINANZEN "},  // two profiles count once
      {"F", ""},
      {"J", "REISE "},
      {"U", ""},
  });
  // The row DU counts for both D and U, which gives each of them 2. The row without a region adds
  // to the 7 entries and to no region. Three rows have a profile, however many names it holds.
  EXPECT_EQ(countStatistics(t), (StatCounts{7, 1, 2, 2, 1, 1, 3}));
}

TEST(Statistics, AThousandTwoHundredProviders) {
  std::vector<std::pair<std::string, std::string>> rows(1200, {"A", ""});
  // The first 700 of the 1200 rows change from A to D, which leaves 500 for A.
  for (int i = 0; i < 700; ++i) rows[static_cast<std::size_t>(i)].first = "D";
  EXPECT_EQ(countStatistics(tableOf(rows)), (StatCounts{1200, 500, 700, 0, 0, 0, 0}));
}

// Removing the last provider leaves one empty row in the table, and that row is counted as an
// entry: the total is 1, not 0.
TEST(Statistics, ATableWithoutProvidersHasItsOneEmptyRow) {
  ProviderTable t = tableOf({{"D", "STANDARD "}});
  t.removeRow(0);
  EXPECT_EQ(countStatistics(t), (StatCounts{1, 0, 0, 0, 0, 0, 0}));
}

// ---------------------------------------------------------------- printed request

const std::string kTen(10, ' ');

TEST(RequestLines, ThirtyLinesWithBothAddresses) {
  const Lines lines = requestLines({"Meier", "Anna", "Hauptstr. 1", "804", "Au"});
  const Lines expected = {
      "",
      "",
      "",
      "",
      kTen + "B e s t e l l s c h e i n",
      "",
      "",
      "",
      "",
      "",
      kTen + "An",
      kTen + "Navilot Verlag",
      kTen + cp("Lindenstraße 14"),
      "",
      kTen + cp("50667 Köln"),
      "",
      "",
      "",
      "",
      "",
      kTen + cp("Ich interessiere mich für eine Werbefläche auf der Begrüßungsseite von Navilot."),
      "",
      "",
      kTen + "Bitte senden Sie weitergehende Informationen an folgende Adresse:",
      "",
      kTen + "Meier, Anna",
      kTen + "Hauptstr. 1",
      "",
      kTen + "804 Au",
      "",
  };
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(lines.size(), static_cast<std::size_t>(kRequestLineCount));
}

// The comma and the blanks belong to the layout and not to the values, so they remain when the
// fields are empty.
TEST(RequestLines, EmptyFieldsKeepTheirSeparators) {
  const Lines lines = requestLines({});
  EXPECT_EQ(lines[25], kTen + ", ");
  EXPECT_EQ(lines[26], kTen);
  EXPECT_EQ(lines[28], kTen + " ");
}

TEST(RequestLines, ValuesAreUsedExactlyAsTypedAndCutAt255) {
  const std::string longName(250, 'x');
  const Lines lines = requestLines({longName, " Anna ", cp("Große Str. 1 "), " 80", "Au "});
  // The indentation, 250 letters and the separator make 262 characters, so the cut at 255 takes
  // the last 5 letters of the surname, the separator and the whole first name.
  EXPECT_EQ(lines[25], (kTen + longName + ", ").substr(0, 255));
  EXPECT_EQ(lines[26], kTen + cp("Große Str. 1 "));
  // Nothing is trimmed: " 80", the separating blank and "Au " are simply joined.
  EXPECT_EQ(lines[28], kTen + " 80 Au ");
}

}  // namespace
}  // namespace navilot
