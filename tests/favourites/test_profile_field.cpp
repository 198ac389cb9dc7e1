/*
 * Tests the functions that edit and judge profile names as plain text, without a window. A profile
 * field is a row of names, each normally ended by a blank; removal and addition return the new
 * field, and the tests compare it whole, blanks included. The member count is read from a
 * ProfileList built by a helper, and the name check returns a message, or an empty text for a name
 * that is accepted.
 */
#include <gtest/gtest.h>

#include "favourites/profile_field.h"
#include "favourites/profile_list.h"
#include "support/scripted_ui.h"

namespace navilot {
namespace {

using test::cp;

struct RemoveCase {
  const char* what;
  std::string field;
  std::string name;
  std::string expected;
};

class RemoveProfileName : public ::testing::TestWithParam<RemoveCase> {};

// Matching goes name by name and ignores case. In "AUTOS AUTO " the name AUTOS differs from AUTO
// as a whole and stays, then AUTO goes with its blank, leaving "AUTOS ". A name that is not found,
// or an empty one, leaves the field as it was.
TEST_P(RemoveProfileName, DeletesExactlyTheWholeNameAndItsBlank) {
  const RemoveCase& c = GetParam();
  EXPECT_EQ(removeProfileName(c.field, c.name), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveProfileName,
    ::testing::Values(RemoveCase{"not the name inside another", "AUTOS AUTO ", "AUTO", "AUTOS "},
                      RemoveCase{"first of several", "AUTO STANDARD ", "AUTO", "STANDARD "},
                      RemoveCase{"the only name", "STANDARD ", "STANDARD", ""},
                      RemoveCase{"only the first occurrence", "REISE AUTO REISE ", "REISE", "AUTO REISE "},
                      RemoveCase{"hand-edited lower case", "reise AUTO ", "REISE", "AUTO "},
                      RemoveCase{"lower-case name given", "AUTO REISE ", "reise", "AUTO "},
                      RemoveCase{"last name without its blank", "AUTO REISE", "REISE", "AUTO "},
                      RemoveCase{"a longer name is no member", "AUTO ", "AUTOS", "AUTO "},
                      RemoveCase{"a part of a name is no member", "AUTOS ", "UTO", "AUTOS "},
                      RemoveCase{"empty name", "AUTO ", "", "AUTO "}));

TEST(AddProfileName, AppendsTheUpperCaseNameWithOneBlank) {
  EXPECT_EQ(addProfileName("", "reise"), "REISE ");
  EXPECT_EQ(addProfileName("AUTO ", "REISE"), "AUTO REISE ");
  // A hand-edited field without its final blank gets one before the new name.
  EXPECT_EQ(addProfileName("AUTO", "REISE"), "AUTO REISE ");
}

// Builds a list by adding each name as often as its count says. STANDARD is there from the start
// at 0, so two additions give 2; another name with count 0 would get no entry.
ProfileList listOf(const std::vector<std::pair<std::string, int>>& members) {
  ProfileList list;
  for (const auto& [name, count] : members) {
    for (int i = 0; i < count; ++i) list.PrivComboAdd(name);
  }
  return list;
}

TEST(ProfileMemberCount, CountsTheEntryOfThatNameOnly) {
  const ProfileList list = listOf({{"AUTO", 9}, {"AUTOS", 10}, {"STANDARD", 2}});
  ASSERT_EQ(list.entries(), (std::vector<std::string>{"AUTO;9", "AUTOS;10", "STANDARD;2"}));
  EXPECT_EQ(profileMemberCount(list, "AUTO"), 9);
  EXPECT_EQ(profileMemberCount(list, "auto"), 9);
  EXPECT_EQ(profileMemberCount(list, "AUTOS"), 10);
  // A part of a name counts 0, just like an unknown profile.
  EXPECT_EQ(profileMemberCount(list, "UTO"), 0);
  EXPECT_EQ(profileMemberCount(list, "REISE"), 0);
  EXPECT_EQ(profileMemberCount(list, "STANDARD"), 2);
}

struct NameCase {
  std::string name;
  std::string problem;  // UTF-8, empty when the name is taken
};

TEST(ProfileNameProblem, LengthBlanksAndSemicolons) {
  const std::string tooShort = "Bitte einen mindestens dreistelligen Namen wählen";
  const std::string tooLong = "Bitte nicht mehr als 8 Zeichen verwenden";
  const std::string noSeparators = "Bitte keine Leerzeichen oder Semikolons im Profilnamen verwenden";
  // The length limits are tried on both sides: 2 and 3, 8 and 9. " AUTO" has an allowed length and
  // fails for its leading blank, so blanks are not trimmed away first.
  const std::vector<NameCase> cases = {
      {"", tooShort},         {"AB", tooShort},       {"ABC", ""},           {"ABCDEFGH", ""},
      {"ABCDEFGHI", tooLong}, {"AB CD", noSeparators}, {"AB;1", noSeparators}, {" AUTO", noSeparators},
      {cp("FÜR"), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(profileNameProblem(c.name), cp(c.problem)) << c.name;
}

}  // namespace
}  // namespace navilot
