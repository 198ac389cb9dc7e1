#include <gtest/gtest.h>

#include "favourites/profile_list.h"

namespace navilot {
namespace {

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

TEST(ProfileList, ClearRemovesTheProfileAndZeroesStandard) {
  ProfileList list;
  list.PrivComboAdd("AUTO STANDARD STANDARD");
  list.PrivComboClear("AUTO");
  list.PrivComboClear("standard");
  EXPECT_EQ(list.entries(), std::vector<std::string>{"STANDARD;0"});
}

TEST(ProfileList, PreselectTheLastContainingItemElseStandard) {
  const std::vector<std::string> items = {"AUTO", "AUTOS", "STANDARD"};
  EXPECT_EQ(ProfileList::preselectIndex(items, "auto"), 1);
  EXPECT_EQ(ProfileList::preselectIndex(items, "REISE"), 2);
  EXPECT_EQ(ProfileList::preselectIndex(items, ""), 2);
  EXPECT_EQ(ProfileList::preselectIndex({"AUTO"}, "X"), -1);
}

}  // namespace
}  // namespace navilot
