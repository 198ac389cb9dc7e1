/*
 * Checks the logic behind the entry form without any widget. Stored text fields are split into
 * keywords, categories and a region, and an edited entry is checked and composed back into a row.
 * The later tests store such entries in a table, look up the row behind a result line and remove
 * rows. Tables there are built by tableOf() and read back by namesOf(), so the expected values
 * show the whole order of names.
 */
#include <gtest/gtest.h>

#include "database/vocabularies.h"
#include "editing/entry_core.h"
#include "editing/texts.h"

namespace navilot {
namespace {

using Strings = std::vector<std::string>;

struct SplitCase {
  // Becomes the last part of the test's name, so it must be unique within the suite and hold only
  // letters, digits and underscores.
  const char* name;
  std::string field;
  Strings keywords;
};

class SplitKeywords : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitKeywords, GivesOneEntryPerPart) { EXPECT_EQ(splitKeywords(GetParam().field), GetParam().keywords); }

// A semicolon ends an entry: "A;B;" gives two, while "A;;B" gives three with an empty one in the
// middle.
INSTANTIATE_TEST_SUITE_P(Fields, SplitKeywords,
                         testing::Values(SplitCase{"Empty", "", {}}, SplitCase{"One", "ZDF", {"ZDF"}},
                                         SplitCase{"Two", "ARD;ZDF", {"ARD", "ZDF"}},
                                         SplitCase{"DoubleSemicolon", "A;;B", {"A", "", "B"}},
                                         SplitCase{"TrailingSemicolon", "A;B;", {"A", "B"}},
                                         SplitCase{"LeadingSemicolon", ";A", {"", "A"}},
                                         SplitCase{"BlanksKept", " A ;B", {" A ", "B"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The limit counts the separators too: 250 characters, one semicolon and the first four of
// "BCDEFGHIJK" make 255.
TEST(JoinKeywords, JoinsBySemicolonAndCutsAt255WithoutTrailingSemicolon) {
  EXPECT_EQ(joinKeywords({"ARD", "ZDF"}), "ARD;ZDF");
  EXPECT_EQ(joinKeywords({}), "");
  // The cut falls right behind a separator: the separator goes too.
  EXPECT_EQ(joinKeywords({std::string(254, 'A'), "B"}), std::string(254, 'A'));
  // The cut falls inside a keyword: it is kept cut.
  EXPECT_EQ(joinKeywords({std::string(250, 'A'), "BCDEFGHIJK"}), std::string(250, 'A') + ";BCDE");
}

// An equal keyword goes behind those already there: "ard" is inserted before "ARD" and stays in
// front of it.
TEST(KeywordList, SortsWithoutRegardToCaseAndKeepsDuplicates) {
  Strings list;
  for (const char* k : {"ZDF", "ard", "Bild", "ARD", "*60000#"}) insertSorted(list, k);
  EXPECT_EQ(list, (Strings{"*60000#", "ard", "ARD", "Bild", "ZDF"}));
}

TEST(EntryOfRow, SortsKeywordsAgainKeepingTheirCase) {
  ProviderRow row{};
  row[kKeywords] = "zdf;ARD";
  EXPECT_EQ(entryOfRow(row).keywords, (Strings{"ARD", "zdf"}));
}

struct CategoryCase {
  const char* name;
  std::string field;
  Strings codes;  // the categories shown selected, as codes
};

// Codes are two letters wide and stand side by side without a separator. "GERE" is GE and RE; the
// ER across their border must not select anything.
class CategoriesOfField : public testing::TestWithParam<CategoryCase> {};

TEST_P(CategoriesOfField, SelectsWholeCodesOnly) {
  const CategorySelection selection = categoriesOfField(GetParam().field);
  // Collected by vocabulary index, so the expected codes stand in vocabulary order, whatever their
  // order in the field. Seven are accepted here; the limit of five belongs to entryCheckFailure().
  Strings shown;
  for (int i = 0; i < kCategoryCount; ++i) {
    if (selection[static_cast<std::size_t>(i)]) shown.push_back(categoryCode(i));
  }
  EXPECT_EQ(shown, GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, CategoriesOfField,
    testing::Values(CategoryCase{"GesundheitReiseNotErotik", "GERE", {"GE", "RE"}},
                    CategoryCase{"BildungMedienNotImmobilien", "BIME", {"BI", "ME"}},
                    CategoryCase{"MessenTelekomNotStadtmagazine", "MSTK", {"MS", "TK"}},
                    CategoryCase{"MarkIsNoCategory", "CO NE ", {"CO"}}, CategoryCase{"Empty", "", {}},
                    CategoryCase{"Seven", "AOAUBABICODADL", {"AO", "AU", "BA", "BI", "CO", "DA", "DL"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ComposeCategories, WritesCodesInVocabularyOrder) {
  CategorySelection s{};
  s[22] = s[0] = s[4] = true;  // Sport, AOL Intern, Computer
  EXPECT_EQ(composeCategories(s), "AOCOSP");
  EXPECT_EQ(composeCategories(CategorySelection{}), "");
}

// "Last" means last in the vocabulary, not in the text: D is region 1, yet "FD" gives 2. An empty
// or unknown field gives 0, which cannot be told apart from a real first region.
TEST(RegionOfField, LastRegionFoundWinsAndNoneGivesTheFirst) {
  EXPECT_EQ(regionOfField(""), 0);
  EXPECT_EQ(regionOfField("U"), 3);
  EXPECT_EQ(regionOfField("J"), 4);
  EXPECT_EQ(regionOfField("FD"), 2);
  EXPECT_EQ(regionOfField("X"), 0);
}

// Categories 16 and 32 come out as "MEZE", by index and not by order of setting. The info text of
// 61 characters is cut to 60, and the profile keeps its trailing blank.
TEST(ComposeRow, FillsEveryFieldAsStored) {
  ProviderEntry e;
  e.name = "Zeitungsarchiv";
  e.keywords = {"ARCHIV", "ZEITUNG"};
  e.categories[32] = e.categories[16] = true;
  e.region = 1;
  e.info = std::string(61, 'x');
  e.profile = "STANDARD ";
  const ProviderRow row = composeRow(e);
  EXPECT_EQ(row,
            (ProviderRow{"", "Zeitungsarchiv", "ARCHIV;ZEITUNG", "MEZE", "D", std::string(60, 'x'), "", "STANDARD "}));
}

struct CheckCase {
  const char* name;
  std::string providerName;
  Strings keywords;
  int categories;
  std::optional<UiText> message;  // none: may be saved
};

class EntryChecks : public testing::TestWithParam<CheckCase> {};

// The order is name missing, name too long, no keyword, too many categories. Cases that break
// several rules at once pin it: an empty name with no keyword and six categories still reports the
// name.
TEST_P(EntryChecks, FirstFailingCheckSpeaks) {
  ProviderEntry e;
  e.name = GetParam().providerName;
  e.keywords = GetParam().keywords;
  // Only the number of selected categories matters to the check, so the first ones are taken.
  for (int i = 0; i < GetParam().categories; ++i) e.categories[static_cast<std::size_t>(i)] = true;
  EXPECT_EQ(entryCheckFailure(e), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Entries, EntryChecks,
                         testing::Values(CheckCase{"Complete", "ZDF", {"ZDF"}, 5, std::nullopt},
                                         CheckCase{"EmptyName", "", {"ZDF"}, 0, kNameMissing},
                                         CheckCase{"EmptyNameBeforeNoKeyword", "", {}, 6, kNameMissing},
                                         CheckCase{"BlanksAreAName", "   ", {"ZDF"}, 0, std::nullopt},
                                         CheckCase{"FortyFiveCharacters", std::string(45, 'N'), {"K"}, 0, std::nullopt},
                                         CheckCase{"FortySixCharacters", std::string(46, 'N'), {"K"}, 0, kNameTooLong},
                                         CheckCase{"TooLongBeforeNoKeyword", std::string(46, 'N'), {}, 0, kNameTooLong},
                                         CheckCase{"NoKeyword", "ZDF", {}, 0, kKeywordMissing},
                                         CheckCase{"NoKeywordBeforeCategories", "ZDF", {}, 7, kKeywordMissing},
                                         CheckCase{"SixCategories", "ZDF", {"ZDF"}, 6, kTooManyCategories}),
                         [](const auto& info) { return std::string(info.param.name); });

// Names are stored as given, so tests of the name order pass them already sorted. The keywords K0,
// K1 and so on mark each row's origin and show whether a row moved as a whole.
ProviderTable tableOf(const Strings& names) {
  ProviderTable t;
  t.setRowCount(static_cast<int>(names.size()));
  for (int r = 0; r < static_cast<int>(names.size()); ++r) {
    t.setField(r, kName, names[static_cast<std::size_t>(r)]);
    t.setField(r, kKeywords, "K" + std::to_string(r));
  }
  return t;
}

Strings namesOf(const ProviderTable& t) {
  Strings out;
  for (int r = 0; r < t.rowCount(); ++r) out.emplace_back(t.field(r, kName));
  return out;
}

ProviderEntry named(const std::string& name) {
  ProviderEntry e;
  e.name = name;
  e.keywords = {"K"};
  return e;
}

// Row -1 stands for a new provider, and the result is the row where the entry ended up. K2 still
// beside "Wetter" shows that its row was not overwritten.
TEST(StoreEntry, NewProviderGoesToItsNameOrderPlace) {
  ProviderTable t = tableOf({"Abc", "Kicker", "Wetter"});
  EXPECT_EQ(storeEntry(t, -1, named("Zeitungsarchiv")), 3);
  EXPECT_EQ(namesOf(t), (Strings{"Abc", "Kicker", "Wetter", "Zeitungsarchiv"}));
  EXPECT_EQ(t.field(2, kKeywords), "K2");
  // Equal but for case: directly above the existing one.
  EXPECT_EQ(storeEntry(t, -1, named("kicker")), 1);
  EXPECT_EQ(namesOf(t), (Strings{"Abc", "kicker", "Kicker", "Wetter", "Zeitungsarchiv"}));
}

// The returned row counts after the move: "Zyx" leaves row 0, the two others move up, and it lands
// in row 2 of three. K1 in row 0 shows that "Kicker" brought its own fields along.
TEST(StoreEntry, ChangedNameMovesTheRowAndKeepsTheCount) {
  ProviderTable t = tableOf({"Abc", "Kicker", "Wetter"});
  EXPECT_EQ(storeEntry(t, 0, named("Zyx")), 2);
  EXPECT_EQ(namesOf(t), (Strings{"Kicker", "Wetter", "Zyx"}));
  EXPECT_EQ(t.field(0, kKeywords), "K1");
}

// With a single row, its old and new place are the same; no blank row may be left over.
TEST(StoreEntry, ChangingTheOnlyProviderKeepsOneRow) {
  ProviderTable t = tableOf({"Abc"});
  EXPECT_EQ(storeEntry(t, 0, named("Zyx")), 0);
  EXPECT_EQ(namesOf(t), (Strings{"Zyx"}));
}

TEST(RowOfResultLine, FindsTheRowCarryingTheLineNumber) {
  ProviderTable t = tableOf({"A", "B", "C"});
  t.setField(1, kResultPos, "0");
  t.setField(2, kResultPos, "1");
  EXPECT_EQ(rowOfResultLine(t, 0), 1);
  EXPECT_EQ(rowOfResultLine(t, 1), 2);
  EXPECT_EQ(rowOfResultLine(t, 2), -1);
  EXPECT_EQ(rowOfResultLine(t, -1), -1);
}

struct RemovalCase {
  const char* name;
  int row;
  Strings namesAfter;
  Strings profiles;
};

// The profile field holds names each followed by a blank. They come back in field order, once per
// occurrence, so a name written twice is returned twice.
TEST(RemoveProvider, RemovesTheRowAndGivesBackItsProfiles) {
  const RemovalCase cases[] = {
      {"MemberOfTwoProfiles", 0, {"Kicker", "Wetter"}, {"AUTO", "STANDARD"}},
      {"NameWrittenTwiceIsGivenTwice", 1, {"Abc", "Wetter"}, {"STANDARD", "STANDARD"}},
      {"MemberOfNone", 2, {"Abc", "Kicker"}, {}},
      {"NoRowChangesNothing", -1, {"Abc", "Kicker", "Wetter"}, {}},
  };
  for (const RemovalCase& c : cases) {
    // Built anew for each case, because removeProvider() changes the table it is given.
    ProviderTable t = tableOf({"Abc", "Kicker", "Wetter"});
    t.setField(0, kProfile, "AUTO STANDARD ");
    t.setField(1, kProfile, "STANDARD STANDARD ");
    EXPECT_EQ(removeProvider(t, c.row), c.profiles) << c.name;
    EXPECT_EQ(namesOf(t), c.namesAfter) << c.name;
  }
}

}  // namespace
}  // namespace navilot
