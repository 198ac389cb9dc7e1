/*
 * Splits a keyword list at its semicolons into the shortest keyword and the rest.
 */
#include <gtest/gtest.h>

#include <string>

#include "database/keywords.h"

namespace navilot {
namespace {

TEST(Keywords, ShortestAndFurther) {
  struct Case {
    std::string k, min, further;
  };
  // The first of equally short keywords wins. An empty one is never chosen but stays in the rest,
  // so A;;B gives B and "A; ".
  const Case cases[] = {
      {"ZDF;ARD;3SAT", "ZDF", "ARD; 3SAT"},
      {"ARD;ZDF", "ARD", "ZDF"},
      {"ARD;ZDF;3SAT", "ARD", "ZDF; 3SAT"},
      {"3SAT;ZDF", "ZDF", "3SAT"},
      {"COMPUTER;COMP", "COMP", "COMPUTER"},
      {"SOLO", "SOLO", ""},
      {"", "", ""},
      {"A;;B", "B", "A; "},
      {";X", "X", ""},
      {" LEAD;LONGER", " LEAD", "LONGER"},
      {"LONGER; LEAD", " LEAD", "LONGER"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetMinKennwort(c.k), c.min) << c.k;
    EXPECT_EQ(GetWeitereKennworte(c.k), c.further) << c.k;
  }
}

}  // namespace
}  // namespace navilot
