// The matching rules of every criterion and the walk's pauses, tested without a window.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "database/vocabularies.h"
#include "platform/code_page.h"
#include "search/search_core.h"
#include "search/search_walk.h"

namespace navilot {
namespace {

// Windows-1252 bytes of the letters the rows need.
const std::string kAe = "\xE4", kOe = "\xD6", kUe = "\xFC", kUeUpper = "\xDC", kSz = "\xDF", kEAcute = "\xC9";

// Later fields default to empty, so a row names only what its case needs. Every field not set
// here, the result position among them, starts as an empty string because row{} value-initialises
// the whole row.
ProviderRow provider(std::string name, std::string keywords, std::string categories = "", std::string region = "",
                     std::string info = "", std::string profile = "") {
  ProviderRow row{};
  row[kName] = std::move(name);
  row[kKeywords] = std::move(keywords);
  row[kCategories] = std::move(categories);
  row[kRegion] = std::move(region);
  row[kInfo] = std::move(info);
  row[kProfile] = std::move(profile);
  return row;
}

// Each criterion finds something different in these rows.
std::vector<ProviderRow> searchRows() {
  // The order matters, because the expected lists follow it and the pause counts rest on there
  // being 16 rows. "Lang" is built for the 255-byte cut: 252 keyword bytes and the joining blank
  // leave room for just "QR" of "QRST". The last row has fitting categories and profile but
  // neither name nor keywords, so no criterion may list it.
  return {
      provider("Abend", "AZ", "MEZE", "D", "Zeitung am Abend"),
      provider(kAe + "rger", "AERGER", "GERE", "D"),
      provider(kOe + "ko-Test", "OEKO", "UW", "D"),
      provider("ZDF online", "ZDF;ZDFONLINE", "ME", "D", "Fernsehen", "STANDARD "),
      provider("ZDF Sport", "SPORT", "SP", "D", "Tore und Ergebnisse", "AUTOS "),
      provider("1. FC Musterstadt", "FC", "SPVB", "D"),
      provider(" Blank", "BL", "", "U"),
      provider(kSz + "tadt", "SS", "ST", "J"),
      provider(kEAcute + "clair", "ECL", "BIME", "F"),
      provider(kUe + "ber uns", "UEBER", "DL", "D"),
      provider("Computerwoche", "CW", "COZE", "A", "", "auto STANDARD "),
      provider("Lang", std::string(252, 'X'), "QRST", "D"),
      provider("Neu GmbH", "NEU", "CO NE ", "D"),
      provider("Nur Name", "", "", "D"),
      provider("", "NURKENNWORT", "", "D"),
      provider("", "", "SP", "D", "Leer", "STANDARD "),
  };
}

// A name that is not in the list gives -1, the same number that stands for no selection. A
// misspelt vocabulary name would therefore turn a case into a search that finds nothing.
int positionIn(const std::vector<std::string>& names, const std::string& name) {
  auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}
// Takes upper-case A to Z only: 'A' gives 0 and 'N' gives 13.
int letter(char c) { return c - 'A'; }
int category(const char* name) { return positionIn(categoryNames(), name); }
int region(const char* name) { return positionIn(regionNames(), name); }

// Typed text goes into the last member and the selection stays at -1. The text given to chosen()
// goes into the third member instead, which is where a favourites search takes its name from.
SearchQuery typed(int criterion, std::string text) { return SearchQuery{criterion, -1, "", std::move(text)}; }
SearchQuery chosen(int criterion, int selection, std::string text = "") {
  return SearchQuery{criterion, selection, std::move(text), ""};
}

// Lists the rows and counts the pauses; the pauses find the search unchanged.
class RecordingHost : public WalkHost {
 public:
  void listed(int row) override { rows.push_back(row); }
  WalkTurn pause(PreparedQuery&) override {
    ++pauses;
    return WalkTurn::Continue;
  }
  // In the order of the calls, so an index into this list is also the result position the walk
  // should have given that row.
  std::vector<int> rows;
  int pauses = 0;
};

ProviderTable tableOf(std::vector<ProviderRow> rows) {
  ProviderTable table;
  table.assign(std::move(rows));
  return table;
}

std::vector<std::string> namesOf(const ProviderTable& table, const std::vector<int>& rows) {
  std::vector<std::string> out;
  for (int r : rows) out.emplace_back(table.field(r, kName));
  return out;
}

// The expected names stand in table order, and "" stands for a row without a name. The case's own
// name becomes part of the test name.
struct MatchCase {
  const char* name;
  SearchQuery query;
  std::vector<std::string> names;
};

class Matching : public testing::TestWithParam<MatchCase> {};

TEST_P(Matching, ListsTheRowsOfTheCriterionInTableOrder) {
  const MatchCase& c = GetParam();
  ProviderTable table = tableOf(searchRows());
  RecordingHost host;
  // Without a pace the walk uses its default, whose runs are longer than this table, so these
  // cases go through in one run. True means that the walk reached the end.
  EXPECT_TRUE(walkProviders(table, PreparedQuery(c.query), host));
  EXPECT_EQ(namesOf(table, host.rows), c.names);
  // The walk lists exactly the rows the query matches, however it finds them.
  const PreparedQuery query(c.query);
  std::vector<int> matching;
  for (int r = 0; r < table.rowCount(); ++r) {
    if (query.matches(table.row(r))) matching.push_back(r);
  }
  // Compares row numbers, which the names cannot replace: the last two rows both have an empty
  // name, and only the first of them may be listed.
  EXPECT_EQ(host.rows, matching);
}

// Several cases hold a near miss. "nezdf" would be found if "ZDF online" and "ZDF Sport" were
// searched as one text. "GERE" has the letters ER only across its two codes GE and RE. "AUTO" must
// not find the profile "AUTOS ". "STANDARD" also stands in the last row, which is left out for
// want of name and keywords. The accent literal is split after \xE9 because the c that follows
// would be read as another hex digit.
const MatchCase kMatchCases[] = {
    {"AtoZ_A_TakesUmlautA", chosen(kCritAtoZ, letter('A')), {"Abend", kAe + "rger"}},
    {"AtoZ_O_TakesUmlautO", chosen(kCritAtoZ, letter('O')), {kOe + "ko-Test"}},
    {"AtoZ_U_TakesUmlautU", chosen(kCritAtoZ, letter('U')), {kUe + "ber uns"}},
    {"AtoZ_N_FoldsCase", chosen(kCritAtoZ, letter('N')), {"Neu GmbH", "Nur Name"}},
    {"AtoZ_Other_TakesDigitsBlanksSharpSAccentsAndNoName",
     chosen(kCritAtoZ, kOtherLetters),
     {"1. FC Musterstadt", " Blank", kSz + "tadt", kEAcute + "clair", ""}},
    {"AtoZ_NoSelection_FindsNothing", chosen(kCritAtoZ, -1), {}},
    {"Name_FoldsCase", typed(kCritName, "zdf"), {"ZDF online", "ZDF Sport"}},
    {"Name_FoldsUmlauts", typed(kCritName, kAe), {kAe + "rger"}},
    {"Name_FindsUpperUmlautFromLower", typed(kCritName, kUeUpper + "BER"), {kUe + "ber uns"}},
    {"Name_LeavesAccentsAsTheyAre",
     typed(kCritName,
           "\xE9"
           "clair"),
     {}},
    {"Name_FindsWithinTheName", typed(kCritName, "name"), {"Nur Name"}},
    {"Name_DoesNotRunIntoTheNextName", typed(kCritName, "nezdf"), {}},
    {"Name_EmptyTextFindsNothing", typed(kCritName, ""), {}},
    {"Kennwort_FindsAnyKeyword", typed(kCritKennwort, "zdfon"), {"ZDF online"}},
    {"Kennwort_FindsTheCategoriesAfterABlank", typed(kCritKennwort, "z me"), {"Abend"}},
    {"Kennwort_FindsRowsWithoutName", typed(kCritKennwort, "nurkenn"), {""}},
    {"Kennwort_JoinIsCutAt255", typed(kCritKennwort, "x qr"), {"Lang"}},
    {"Kennwort_JoinEndsAt255", typed(kCritKennwort, "qrs"), {}},
    {"Kennwort_EmptyTextFindsNothing", typed(kCritKennwort, ""), {}},
    {"Branche_ReadsWholeCodes", chosen(kCritBranche, category("Erotik")), {}},
    {"Branche_FindsEveryCodeOfTheField", chosen(kCritBranche, category("Sport")), {"ZDF Sport", "1. FC Musterstadt"}},
    {"Branche_SkipsTheImportMark", chosen(kCritBranche, category("Computer")), {"Computerwoche", "Neu GmbH"}},
    {"Branche_NoSelection_FindsNothing", chosen(kCritBranche, -1), {}},
    {"Region_FindsItsCode", chosen(kCritRegion, region("Frankreich")), {kEAcute + "clair"}},
    {"Region_International", chosen(kCritRegion, region("USA/International")), {"Computerwoche"}},
    {"Region_NoSelection_FindsNothing", chosen(kCritRegion, -1), {}},
    {"Infos_FoldsCase", typed(kCritInfos, "ERGEB"), {"ZDF Sport"}},
    {"Infos_EmptyTextFindsNothing", typed(kCritInfos, ""), {}},
    {"Neu_FindsTheImportMark", chosen(kCritNeu, -1), {"Neu GmbH"}},
    {"Favoriten_FindsWholeNamesFoldingCase", chosen(kCritFavoriten, 0, "AUTO"), {"Computerwoche"}},
    {"Favoriten_FoldsTheSelection", chosen(kCritFavoriten, 0, "standard"), {"ZDF online", "Computerwoche"}},
    {"Favoriten_NoSelection_FindsNothing", chosen(kCritFavoriten, -1, "STANDARD"), {}},
    {"NoCriterion_FindsNothing", typed(-1, "zdf"), {}},
};

// GoogleTest accepts only letters, digits and underscores in these names and needs each to be
// unique within the suite, so a new case must keep to that.
INSTANTIATE_TEST_SUITE_P(EveryCriterion, Matching, testing::ValuesIn(kMatchCases),
                         [](const testing::TestParamInfo<MatchCase>& info) { return std::string(info.param.name); });

TEST(PreparedQuery, FoldsItsTextOnceAndNamesTheFieldItReads) {
  struct Case {
    const char* name;
    SearchQuery query;
    int field;
    bool searchesNames;
    std::string needle;
  };
  // The two kinds of folding differ on the same input: a name search turns the byte E4 into C4,
  // while a favourites search changes only a to z and leaves E4 alone. The two counts are the
  // first indexes past their vocabularies and must give an empty needle. searchesNames() is true
  // for the name search alone, although A to Z reads the same field.
  const Case cases[] = {
      {"NameFoldsUmlauts", typed(kCritName, "m" + kAe + "rz"), kName, true, "M\xC4RZ"},
      {"KennwortFoldsUmlauts", typed(kCritKennwort, "zdf" + kUe), kKeywords, false, "ZDF\xDC"},
      {"InfosLeavesSharpS", typed(kCritInfos, kSz + "e"), kInfo, false, kSz + "E"},
      {"BrancheTakesTheCode", chosen(kCritBranche, category("Sport")), kCategories, false, "SP"},
      {"BrancheBeyondTheVocabularyHasNone", chosen(kCritBranche, kCategoryCount), kCategories, false, ""},
      {"RegionTakesTheCode", chosen(kCritRegion, region("Japan")), kRegion, false, "J"},
      {"RegionBeyondTheVocabularyHasNone", chosen(kCritRegion, kRegionCount), kRegion, false, ""},
      {"FavoritenFoldsOnlyAToZ", chosen(kCritFavoriten, 1, "m" + kAe + "rz"), kProfile, false, "M" + kAe + "RZ"},
      {"FavoritenWithoutSelectionHasNone", chosen(kCritFavoriten, -1, "auto"), kProfile, false, ""},
      {"NeuReadsTheCategories", chosen(kCritNeu, -1), kCategories, false, ""},
      {"AtoZReadsTheName", chosen(kCritAtoZ, 3), kName, false, ""},
      {"NoCriterionReadsTheName", typed(-1, "x"), kName, false, ""},
  };
  for (const Case& c : cases) {
    const PreparedQuery q(c.query);
    EXPECT_EQ(q.field(), c.field) << c.name;
    EXPECT_EQ(q.searchesNames(), c.searchesNames) << c.name;
    EXPECT_EQ(q.needle(), c.needle) << c.name;
  }
}

// "Kennwort" finds the text in the keywords, one blank and the categories run together
// and cut to 255 bytes, wherever it stands: in the keywords, across the blank, in the
// categories, or cut off at the end.
TEST(PreparedQuery, KennwortSearchesTheKeywordsAndCategoriesJoinedAndCut) {
  // The fixed seed lets a failing row come up again when the same build is run again.
  std::mt19937 random(5);
  auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  // Draws from a handful of letters in both cases, with blanks and semicolons among them, so that
  // short needles hit often and also land on the joining blank.
  auto textOf = [&](const char* letters, std::size_t length) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text += letters[pick(std::strlen(letters))];
    return text;
  };
  // The lengths from 249 up surround the cut. With 251 keyword bytes the blank is byte 252 and
  // three bytes of the categories remain; with 254 the blank is the last byte kept; with 255 even
  // the blank is gone.
  const std::size_t keywordLengths[] = {0, 1, 2, 5, 30, 249, 250, 251, 252, 253, 254, 255};
  for (int i = 0; i < 20000; ++i) {
    const std::size_t length = keywordLengths[pick(std::size(keywordLengths))];
    const ProviderRow row = provider("N", textOf("cO;o", length), textOf("CON E", pick(8)));
    const std::string typedText = textOf("Co ;", 1 + pick(4));
    const std::string needle = UpCaseUmlaut(typedText);
    // The expected answer comes from really building the joined text and cutting it, so it checks
    // matches() however that reaches its result. The needle has to be folded beforehand, as it is
    // here.
    const bool expected = containsFolded(row[kKeywords], needle) ||
                          containsFolded(cut255(row[kKeywords] + " " + row[kCategories]), needle);
    // ASSERT rather than EXPECT ends the loop at the first mismatch, whose keywords, categories
    // and typed text are printed between bars.
    ASSERT_EQ(PreparedQuery(typed(kCritKennwort, typedText)).matches(row), expected)
        << row[kKeywords] << "|" << row[kCategories] << "|" << typedText;
  }
}

TEST(PreparedQuery, ListsNoRowWithoutNameAndKeywords) {
  // Everything but name and keywords is filled so that each query below would fit the row.
  ProviderRow row = provider("", "", "CO NE ", "D", "Leer", "STANDARD ");
  const SearchQuery queries[] = {chosen(kCritAtoZ, kOtherLetters),
                                 chosen(kCritBranche, category("Computer")),
                                 chosen(kCritRegion, region("Deutschland")),
                                 typed(kCritInfos, "leer"),
                                 chosen(kCritNeu, -1),
                                 chosen(kCritFavoriten, 0, "STANDARD")};
  for (const SearchQuery& q : queries) {
    EXPECT_FALSE(PreparedQuery(q).matches(row)) << criterionName(q.criterion);
    // One keyword is enough to make the same row count, which shows that nothing else kept it out.
    // It is taken away again below, so that the next query starts from the bare row.
    row[kKeywords] = "K";
    EXPECT_TRUE(PreparedQuery(q).matches(row)) << criterionName(q.criterion);
    row[kKeywords] = "";
  }
}

TEST(SearchWalk, GivesListedRowsTheirResultPositionsAndClearsTheRest) {
  ProviderTable table = tableOf(searchRows());
  // Leaves an old position in every row. With 16 rows 99 can never be a real one, so any that
  // survives shows up.
  for (int r = 0; r < table.rowCount(); ++r) table.setResultPosition(r, 99);
  RecordingHost host;
  walkProviders(table, PreparedQuery(typed(kCritName, "zdf")), host, WalkPace{3, false});
  // Has to hold before host.rows[1] is read at the end of the test.
  ASSERT_EQ(host.rows.size(), 2u);
  for (int r = 0; r < table.rowCount(); ++r) {
    auto line = std::find(host.rows.begin(), host.rows.end(), r);
    // "ZDF online" is row 3 and "ZDF Sport" row 4, so these expect "0" and "1" and every other row
    // an empty field.
    const std::string expected = line == host.rows.end() ? "" : std::to_string(line - host.rows.begin());
    EXPECT_EQ(table.field(r, kResultPos), expected) << r;
  }
  EXPECT_EQ(table.rowOfResultPosition(1), host.rows[1]);
}

TEST(SearchWalk, PausesBetweenRunsOfRows) {
  struct Case {
    const char* name;
    int rows;
    WalkPace pace;
    int pauses;
  };
  // Ten rows in runs of three make four runs (3, 3, 3, 1) and so three pauses between them, or
  // four when the pace also pauses before the first. The default pace pauses twice for 129 rows
  // and not at all for 64, which fixes its run at 64 rows. An empty table still counts as one run.
  const Case cases[] = {
      {"OneRunNeedsNoPause", 64, WalkPace{}, 0}, {"EveryFurtherRunIsPausedFor", 129, WalkPace{}, 2},
      {"ShortRuns", 10, WalkPace{3, false}, 3},  {"ShortRunsPausedBeforeTheFirst", 10, WalkPace{3, true}, 4},
      {"EveryRow", 5, WalkPace{1, true}, 5},     {"AnEmptyTableHasItsOneRow", 0, WalkPace{1, true}, 1},
  };
  for (const Case& c : cases) {
    ProviderTable table = tableOf(std::vector<ProviderRow>(static_cast<std::size_t>(c.rows), provider("A", "K")));
    RecordingHost host;
    EXPECT_TRUE(walkProviders(table, PreparedQuery(chosen(kCritAtoZ, letter('A'))), host, c.pace)) << c.name;
    EXPECT_EQ(host.pauses, c.pauses) << c.name;
    // Every row matches, so a row lost or listed twice around a pause changes this count.
    EXPECT_EQ(static_cast<int>(host.rows.size()), c.rows) << c.name;
  }
}

// Changes the search at one pause, or stops the walk there.
class ScriptedHost : public RecordingHost {
 public:
  // Pauses are counted from 1, and the next search matters only for a restart.
  ScriptedHost(int atPause, WalkTurn turn, SearchQuery next = {}) : atPause_(atPause), turn_(turn), next_(next) {}
  WalkTurn pause(PreparedQuery& query) override {
    // The count goes on after the scripted pause, so the turn is taken once and the total covers
    // the whole walk.
    if (++pauses != atPause_) return WalkTurn::Continue;
    if (turn_ == WalkTurn::Restart) {
      // The new search is handed over through the reference. The list must be emptied with it,
      // since the walk begins again at the first row and would otherwise add to the old results.
      query = PreparedQuery(next_);
      rows.clear();
    }
    return turn_;
  }

 private:
  int atPause_;
  WalkTurn turn_;
  SearchQuery next_;
};

TEST(SearchWalk, ARestartListsOnlyTheNewSearchFromTheFirstRow) {
  ProviderTable table = tableOf(searchRows());
  // The fourth pause comes after rows 0 to 7, where five names contain an "e". "ZDF online" is the
  // fourth of them and must move from position 3 to position 0.
  ScriptedHost host(4, WalkTurn::Restart, chosen(kCritFavoriten, 0, "STANDARD"));
  EXPECT_TRUE(walkProviders(table, PreparedQuery(typed(kCritName, "e")), host, WalkPace{2, false}));
  EXPECT_EQ(namesOf(table, host.rows), (std::vector<std::string>{"ZDF online", "Computerwoche"}));
  // The rows the first search listed before the restart have no result position left.
  std::vector<int> positioned;
  for (int r = 0; r < table.rowCount(); ++r) {
    if (!table.field(r, kResultPos).empty()) positioned.push_back(r);
  }
  EXPECT_EQ(positioned, host.rows);
  EXPECT_EQ(table.rowOfResultPosition(0), host.rows[0]);
  EXPECT_EQ(table.rowOfResultPosition(1), host.rows[1]);
  // After the restart the walk goes through every row again: eight runs of two.
  EXPECT_EQ(host.pauses, 4 + 7);
}

TEST(SearchWalk, AStopEndsTheWalkWhereItIs) {
  ProviderTable table = tableOf(searchRows());
  ScriptedHost host(2, WalkTurn::Stop);
  // Two runs of four cover rows 0 to 7, of which six have the region D. "über uns" in row 9 has it
  // too but is never reached, and the walk returns false because it was stopped.
  EXPECT_FALSE(
      walkProviders(table, PreparedQuery(chosen(kCritRegion, region("Deutschland"))), host, WalkPace{4, false}));
  EXPECT_EQ(namesOf(table, host.rows), (std::vector<std::string>{"Abend", kAe + "rger", kOe + "ko-Test", "ZDF online",
                                                                 "ZDF Sport", "1. FC Musterstadt"}));
  EXPECT_EQ(host.pauses, 2);
}

}  // namespace
}  // namespace navilot
