/*
 * Tests the counted list of profiles behind the favourites, whose entries read NAME;count. Each
 * case starts with a new list, applies its steps and compares the entries as a whole, so counts
 * and sorting are checked together. Adding and subtracting take a complete profile field and treat
 * its names one by one; clearing drops a profile whatever its count.
 */
#include <gtest/gtest.h>

#include <functional>

#include "favourites/profile_list.h"

namespace navilot {
namespace {

using Entries = std::vector<std::string>;

struct ListCase {
  const char* what;
  std::function<void(ProfileList&)> steps;
  Entries expected;
};

TEST(ProfileList, OperationsKeepCountsAndOrder) {
  const std::vector<ListCase> cases = {
      {"starts with STANDARD", [](ProfileList&) {}, {"STANDARD;0"}},
      {"a new profile is inserted in order", [](ProfileList& l) { l.PrivComboAdd("AUTO"); },
       {"AUTO;1", "STANDARD;0"}},
      {"profile fields are counted name by name",
       [](ProfileList& l) {
         // Three additions of one and a fourth that also names REISE: STANDARD reaches 4, REISE 1.
         for (int i = 0; i < 3; ++i) l.PrivComboAdd("STANDARD ");
         l.PrivComboAdd("STANDARD REISE ");
       },
       {"REISE;1", "STANDARD;4"}},
      {"lower case is counted upper case", [](ProfileList& l) { l.PrivComboAdd("  auto Auto "); },
       {"AUTO;2", "STANDARD;0"}},
      {"order over the whole text without regard to case",
       [](ProfileList& l) {
         // The separator takes part in the sorting: "AUTO;3" comes before "AUTOS;1" because the
         // semicolon sorts before S.
         l.PrivComboAdd("AUTOS");
         l.PrivComboAdd("AUTO AUTO AUTO");
         l.PrivComboAdd("zeit");
       },
       {"AUTO;3", "AUTOS;1", "STANDARD;0", "ZEIT;1"}},
      {"the last member leaves with its profile",
       [](ProfileList& l) {
         l.PrivComboAdd("AUTO");
         // The extra blanks and the lower case make no difference; the count falls from 1 to 0 and
         // the entry goes.
         l.PrivComboSub(" auto ");
       },
       {"STANDARD;0"}},
      {"a count above 1 is lowered in place",
       [](ProfileList& l) {
         l.PrivComboAdd("AUTO AUTO");
         l.PrivComboSub("AUTO");
       },
       {"AUTO;1", "STANDARD;0"}},
      {"STANDARD stays at 0",
       [](ProfileList& l) {
         l.PrivComboAdd("STANDARD");
         l.PrivComboSub("STANDARD");
         // One subtraction too many: the count stops at 0 and does not turn negative.
         l.PrivComboSub("STANDARD");
       },
       {"STANDARD;0"}},
      {"removing one name keeps the longer one",
       [](ProfileList& l) {
         l.PrivComboAdd("AUTO AUTOS");
         l.PrivComboSub("AUTO");
       },
       {"AUTOS;1", "STANDARD;0"}},
      {"clearing removes the profile",
       [](ProfileList& l) {
         l.PrivComboAdd("AUTO AUTO REISE");
         l.PrivComboClear("auto");
       },
       {"REISE;1", "STANDARD;0"}},
      {"clearing STANDARD leaves STANDARD;0",
       [](ProfileList& l) {
         l.PrivComboAdd("STANDARD STANDARD");
         l.PrivComboClear("STANDARD");
       },
       {"STANDARD;0"}},
  };
  for (const auto& c : cases) {
    ProfileList list;
    c.steps(list);
    EXPECT_EQ(list.entries(), c.expected) << c.what;
  }
}

TEST(ProfileList, NamesAreTheNameParts) {
  ProfileList list;
  list.PrivComboAdd("REISE AUTO");
  EXPECT_EQ(list.names(), (Entries{"AUTO", "REISE", "STANDARD"}));
  // The index counts from 0 in the sorted names, so STANDARD behind AUTO and REISE is 2.
  EXPECT_EQ(ProfileList::preselectIndex(list.names(), "STANDARD"), 2);
}

}  // namespace
}  // namespace navilot
