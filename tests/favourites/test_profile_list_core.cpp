/*
 * Tests of the profile lists without any window. A ProfileList holds entries of the form
 * NAME;count, which are counted from the blank-separated names in the providers' profile fields.
 * The member functions change a field in the table and the count in the list together, so the
 * tests feed both from the same text and compare both afterwards. Names are compared whole and
 * without regard to case, and STANDARD stays in the list even at 0.
 */
#include <gtest/gtest.h>

#include "database/provider_table.h"
#include "favourites/profile_list.h"
#include "favourites/texts.h"
#include "platform/ansi.h"
#include "support/program_files.h"

namespace navilot {
namespace {

// The argument is a whole profile field, so one call can count several names, or one name twice: 2
// and 1 give AUTO;3. Sorting includes the semicolon, which comes before the letters, so AUTO;3
// stands before AUTOS;1.
TEST(ProfileList, StartsWithStandardAndSortsOverTheWholeEntry) {
  ProfileList list;
  EXPECT_EQ(list.entries(), std::vector<std::string>{"STANDARD;0"});
  list.PrivComboAdd("autos");
  list.PrivComboAdd("  AUTO AUTO  ");
  list.PrivComboAdd("AUTO");
  EXPECT_EQ(list.entries(), (std::vector<std::string>{"AUTO;3", "AUTOS;1", "STANDARD;0"}));
  EXPECT_EQ(list.names(), (std::vector<std::string>{"AUTO", "AUTOS", "STANDARD"}));
}

TEST(ProfileList, CountsFromProfileFields) {
  ProfileList list;
  for (const char* field : {"STANDARD ", "STANDARD ", "STANDARD ", "STANDARD REISE "}) list.PrivComboAdd(field);
  EXPECT_EQ(list.entries(), (std::vector<std::string>{"REISE;1", "STANDARD;4"}));
}

TEST(ProfileList, RunsOfBlanksInAHandEditedFieldMakeNoEmptyName) {
  ProfileList list;
  list.PrivComboAdd("  AUTO   REISE  ");
  list.PrivComboAdd("STANDARD  AUTO");
  EXPECT_EQ(list.entries(), (std::vector<std::string>{"AUTO;2", "REISE;1", "STANDARD;1"}));
}

// One call takes off one member, and an entry that reaches 0 goes: AUTO falls from 1 and
// disappears, REISE falls from 2 to 1 and stays.
TEST(ProfileList, SubRemovesAnEmptiedProfileButNeverStandard) {
  ProfileList list;
  list.PrivComboAdd("AUTO STANDARD");
  list.PrivComboSub(" auto ");
  list.PrivComboSub("STANDARD");
  EXPECT_EQ(list.entries(), std::vector<std::string>{"STANDARD;0"});
  list.PrivComboSub("STANDARD");  // already at 0: stays as it is
  EXPECT_EQ(list.entries(), std::vector<std::string>{"STANDARD;0"});
  list.PrivComboAdd("REISE REISE");
  list.PrivComboSub("REISE");
  EXPECT_EQ(list.entries(), (std::vector<std::string>{"REISE;1", "STANDARD;0"}));
}

// Unlike PrivComboSub this drops the whole count at once: STANDARD goes from 2 to 0 in one call.
TEST(ProfileList, ClearRemovesTheProfileAndZeroesStandard) {
  ProfileList list;
  list.PrivComboAdd("AUTO STANDARD STANDARD");
  list.PrivComboClear("AUTO");
  list.PrivComboClear("standard");
  EXPECT_EQ(list.entries(), std::vector<std::string>{"STANDARD;0"});
}

// expected is an index into items, or -1 when neither the wanted name nor STANDARD is among them.
struct PreselectCase {
  const char* what;
  std::vector<std::string> items;
  std::string preselect;
  int expected;
};

// Whole names are compared, so AUTOS is not taken for AUTO, nor STANDARD2 or XSTANDARD for
// STANDARD.
TEST(ProfileList, PreselectTheLastItemOfThatNameElseStandard) {
  const std::vector<PreselectCase> cases = {
      {"the name itself", {"AUTO", "AUTOS", "STANDARD"}, "AUTO", 0},
      {"a longer name is not chosen for a gone one", {"AUTOS", "STANDARD"}, "AUTO", 1},
      {"lower-case preselect", {"AUTO", "REISE", "STANDARD"}, "reise", 1},
      {"STANDARD, not a name containing it", {"STANDARD", "STANDARD2"}, "STANDARD", 0},
      {"unknown name falls back to STANDARD", {"AUTO", "STANDARD", "XSTANDARD"}, "REISE", 1},
      {"empty preselect", {"AUTO", "STANDARD"}, "", 1},
      {"no STANDARD among the items", {"AUTO"}, "X", -1},
      {"nothing to choose", {}, "STANDARD", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(ProfileList::preselectIndex(c.items, c.preselect), c.expected) << c.what;
}

using test::cp;

// Builds the counts by adding a name as often as it has members. STANDARD starts at 0, so its
// count comes out as given too.
ProfileList listOf(const std::vector<std::pair<std::string, int>>& members) {
  ProfileList list;
  for (const auto& [name, count] : members) {
    for (int i = 0; i < count; ++i) list.PrivComboAdd(name);
  }
  return list;
}

// AUTO and AUTOS have different counts, so a match on part of a name would show up as a wrong
// number. The 10 checks that both digits are read; an unknown name counts 0.
TEST(ProfileMemberCount, CountsTheEntryOfThatNameOnly) {
  const ProfileList list = listOf({{"AUTO", 9}, {"AUTOS", 10}, {"STANDARD", 2}});
  ASSERT_EQ(list.entries(), (std::vector<std::string>{"AUTO;9", "AUTOS;10", "STANDARD;2"}));
  EXPECT_EQ(profileMemberCount(list, "AUTO"), 9);
  EXPECT_EQ(profileMemberCount(list, "auto"), 9);
  EXPECT_EQ(profileMemberCount(list, "AUTOS"), 10);
  EXPECT_EQ(profileMemberCount(list, "UTO"), 0);
  EXPECT_EQ(profileMemberCount(list, "REISE"), 0);
  EXPECT_EQ(profileMemberCount(list, "STANDARD"), 2);
}

struct NameCase {
  std::string name;
  std::string problem;  // UTF-8, empty when the name is taken
};

// Names of 3 to 8 characters pass; the cases lie on both sides of each limit, with 2 and 3, then 8
// and 9. A blank is refused at the start of a name as well as inside it, since blanks separate
// names in the field and a semicolon separates name and count.
TEST(ProfileNameProblem, LengthBlanksAndSemicolons) {
  const std::string tooShort = "Bitte einen mindestens dreistelligen Namen wählen";
  const std::string tooLong = "Bitte nicht mehr als 8 Zeichen verwenden";
  const std::string noSeparators = "Bitte keine Leerzeichen oder Semikolons im Profilnamen verwenden";
  const std::vector<NameCase> cases = {
      {"", tooShort},         {"AB", tooShort},        {"ABC", ""},
      {"ABCDEFGH", ""},       {"ABCDEFGHI", tooLong},  {"AB CD", noSeparators},
      {"AB;1", noSeparators}, {" AUTO", noSeparators}, {cp("FÜR"), ""},
  };
  for (const auto& c : cases) {
    const auto problem = profileNameProblem(c.name);
    // No problem is compared as an empty text. Both sides are turned into the program's ANSI text,
    // so the umlaut in the message matches.
    EXPECT_EQ(problem ? ansi::fromUtf8(*problem) : std::string(), cp(c.problem)) << c.name;
  }
}

// The field is put into row 0; row is what the function is told, and -1 means that no provider is
// selected.
struct MemberRemovalCase {
  const char* name;
  std::string field;
  std::string profile;
  int row;
  std::string fieldAfter;
  std::vector<std::string> entriesAfter;
};

// The list is counted from the field as reading the database counts it.
TEST(RemoveProfileMember, TakesOutTheFirstWholeNameAndCountsOnlyWhatLeft) {
  // In AUTOS AUTO STANDARD the second name goes, not the start of the first. Where the field does
  // not hold the name, the count must stay as well, or it would no longer agree with the table.
  const MemberRemovalCase cases[] = {
      {"WholeNameAmongOthers", "AUTOS AUTO STANDARD ", "auto", 0, "AUTOS STANDARD ", {"AUTOS;1", "STANDARD;1"}},
      {"NameWrittenTwiceLosesOne", "AUTO AUTO ", "AUTO", 0, "AUTO ", {"AUTO;1", "STANDARD;0"}},
      {"StandardStaysAtZero", "STANDARD ", "STANDARD", 0, "", {"STANDARD;0"}},
      {"FieldWithoutTheNameKeepsItsCount", "AUTOS ", "AUTO", 0, "AUTOS ", {"AUTOS;1", "STANDARD;0"}},
      {"NoRowChangesNothing", "AUTO ", "AUTO", -1, "AUTO ", {"AUTO;1", "STANDARD;0"}},
  };
  for (const MemberRemovalCase& c : cases) {
    ProviderTable table;
    table.setField(0, kProfile, c.field);
    ProfileList list;
    list.PrivComboAdd(c.field);
    removeProfileMember(table, list, c.row, c.profile);
    EXPECT_EQ(table.field(0, kProfile), c.fieldAfter) << c.name;
    EXPECT_EQ(list.entries(), c.entriesAfter) << c.name;
  }
}

// The field goes into row 0. The other members exist only as counts in the list, which is enough
// because the limit is checked there. An empty refusal means that no message is due.
struct MemberAdditionCase {
  const char* name;
  std::string field;
  std::vector<std::pair<std::string, int>> othersCounted;  // members in other rows
  std::string profile;
  int row;
  std::optional<UiText> refusal;
  std::string fieldAfter;
  std::vector<std::string> entriesAfter;
};

// The limit is ten members: from 9 the name is added and the count becomes 10, from 10 it is
// refused with kProfileFull and both field and count stay. A provider that already belongs to the
// profile gets no second name and no second count.
TEST(AddProfileMember, AppendsTheNameAndCountsItUpToTenMembers) {
  const MemberAdditionCase cases[] = {
      {"NewProfile", "STANDARD ", {}, "REISE", 0, std::nullopt, "STANDARD REISE ", {"REISE;1", "STANDARD;1"}},
      {"TenthMember", "", {{"AUTO", 9}}, "AUTO", 0, std::nullopt, "AUTO ", {"AUTO;10", "STANDARD;0"}},
      {"EleventhMemberIsRefused", "", {{"AUTO", 10}}, "AUTO", 0, kProfileFull, "", {"AUTO;10", "STANDARD;0"}},
      {"AFullProfileOfALongerNameDoesNotCount",
       "",
       {{"AUTOS", 10}, {"AUTO", 9}},
       "AUTO",
       0,
       std::nullopt,
       "AUTO ",
       {"AUTO;10", "AUTOS;10", "STANDARD;0"}},
      {"AMemberAlreadyIsNotCountedAgain", "AUTO ", {}, "AUTO", 0, std::nullopt, "AUTO ", {"AUTO;1", "STANDARD;0"}},
      {"AMemberOfALongerNameIsNone",
       "AUTOS ",
       {},
       "AUTO",
       0,
       std::nullopt,
       "AUTOS AUTO ",
       {"AUTO;1", "AUTOS;1", "STANDARD;0"}},
      {"NoRowChangesNothing", "", {}, "AUTO", -1, std::nullopt, "", {"STANDARD;0"}},
  };
  for (const MemberAdditionCase& c : cases) {
    ProviderTable table;
    table.setField(0, kProfile, c.field);
    ProfileList list;
    // Counts the provider's own names first; the loop below adds the other members, so the list
    // holds the total that the limit is measured against.
    list.PrivComboAdd(c.field);
    for (const auto& [profile, members] : c.othersCounted) {
      for (int i = 0; i < members; ++i) list.PrivComboAdd(profile);
    }
    EXPECT_EQ(addProfileMember(table, list, c.row, c.profile), c.refusal) << c.name;
    EXPECT_EQ(table.field(0, kProfile), c.fieldAfter) << c.name;
    EXPECT_EQ(list.entries(), c.entriesAfter) << c.name;
  }
}

}  // namespace
}  // namespace navilot
