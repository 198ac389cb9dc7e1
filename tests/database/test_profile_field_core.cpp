/*
 * A profile field is text in which each name is followed by a blank, and these tests look names up
 * in it, remove, add and list them. Lookup and removal ignore case and match whole names only.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/profile_field.h"

namespace navilot {
namespace {

// AUTO is not found in AUTOS, and an empty name is a member of no field.
TEST(Membership, WholeProfileNames) {
  EXPECT_TRUE(isProfileMember("STANDARD AUTO ", "auto"));
  EXPECT_FALSE(isProfileMember("AUTOS ", "AUTO"));
  EXPECT_TRUE(isProfileMember("reise ", "REISE"));
  EXPECT_FALSE(isProfileMember("", "STANDARD"));
  EXPECT_FALSE(isProfileMember("STANDARD ", ""));
}

struct RemoveCase {
  const char* what;
  std::string field;
  std::string name;
  std::string expected;
};

class RemoveProfileName : public ::testing::TestWithParam<RemoveCase> {};

// The blank after the name goes with it, or two would be left between its neighbours. Everything
// else stays as it was, even a second copy of the name.
TEST_P(RemoveProfileName, DeletesExactlyTheWholeNameAndItsBlank) {
  const RemoveCase& c = GetParam();
  EXPECT_EQ(removeProfileName(c.field, c.name), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, RemoveProfileName,
                         ::testing::Values(RemoveCase{"not the name inside another", "AUTOS AUTO ", "AUTO", "AUTOS "},
                                           RemoveCase{"first of several", "AUTO STANDARD ", "AUTO", "STANDARD "},
                                           RemoveCase{"the only name", "STANDARD ", "STANDARD", ""},
                                           RemoveCase{"only the first occurrence", "REISE AUTO REISE ", "REISE",
                                                      "AUTO REISE "},
                                           RemoveCase{"hand-edited lower case", "reise AUTO ", "REISE", "AUTO "},
                                           RemoveCase{"lower-case name given", "AUTO REISE ", "reise", "AUTO "},
                                           RemoveCase{"last name without its blank", "AUTO REISE", "REISE", "AUTO "},
                                           RemoveCase{"a longer name is no member", "AUTO ", "AUTOS", "AUTO "},
                                           RemoveCase{"a part of a name is no member", "AUTOS ", "UTO", "AUTOS "},
                                           RemoveCase{"empty name", "AUTO ", "", "AUTO "}));

// The name is turned to upper case before it is added, and its own final blank keeps the field
// ready for the next one.
TEST(AddProfileName, AppendsTheUpperCaseNameWithOneBlank) {
  EXPECT_EQ(addProfileName("", "reise"), "REISE ");
  EXPECT_EQ(addProfileName("AUTO ", "REISE"), "AUTO REISE ");
  // A hand-edited field without its final blank gets one before the new name.
  EXPECT_EQ(addProfileName("AUTO", "REISE"), "AUTO REISE ");
}

// Runs of blanks count as one separator and give no empty names. Case is kept and equal names are
// not merged, so " auto  AUTO" gives two entries.
TEST(ProfileNamesOf, GivesEveryNameInOrder) {
  EXPECT_EQ(profileNamesOf("AUTO STANDARD "), (std::vector<std::string>{"AUTO", "STANDARD"}));
  EXPECT_EQ(profileNamesOf(" auto  AUTO"), (std::vector<std::string>{"auto", "AUTO"}));
  EXPECT_EQ(profileNamesOf(""), std::vector<std::string>{});
}

}  // namespace
}  // namespace navilot
