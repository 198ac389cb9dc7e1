// The database that comes with the program: complete, plausible, and exactly in the form
// the program writes, so the first save changes nothing.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "database/database_file.h"
#include "database/membership.h"
#include "database/profile_field.h"
#include "database/vocabularies.h"
#include "platform/code_page.h"
#include "platform/text_file.h"
#include "support/program_files.h"

namespace navilot {
namespace {

const std::string kShipped = std::string(NAVILOT_SOURCE_DIR) + "/data/AOLLISTE.TXT";

// The shipped file is only read; the copy goes to the temporary program directory, so a failing
// run leaves the source data as it was.
TEST(ShippedDatabase, RoundTripsByteForByte) {
  test::ProgramDir dir;
  ProviderTable table;
  readDatabase(kShipped, table, nullptr);
  writeDatabase(dir.path() + "AOLLISTE.TXT", table);
  EXPECT_EQ(dir.read("AOLLISTE.TXT"), readWholeFile(kShipped));
}

TEST(ShippedDatabase, HoldsMoreThan1200PlausibleProviders) {
  ProviderTable table;
  int profiled = 0;
  readDatabase(kShipped, table, [&](const std::string&) { ++profiled; });
  ASSERT_GE(table.rowCount(), 1200);
  EXPECT_GE(profiled, 3);

  // Codes are gathered by index from the program's own vocabularies, so a new category or region
  // is accepted here without changing the test.
  std::set<std::string> codes;
  for (int i = 0; i < kCategoryCount; ++i) codes.insert(categoryCode(i));
  std::set<std::string> regions;
  for (int i = 0; i < kRegionCount; ++i) regions.insert(regionCode(i));
  std::set<unsigned char> initials;
  std::set<std::string> names;
  bool standard = false;
  for (int r = 0; r < table.rowCount(); ++r) {
    const std::string name(table.field(r, kName));
    const std::string keywords(table.field(r, kKeywords));
    ASSERT_FALSE(name.empty()) << r;
    ASSERT_LE(name.size(), 45u) << name;
    // The set compares bytes, so two names that differ only in case count as two here.
    EXPECT_TRUE(names.insert(name).second) << "twice: " << name;
    ASSERT_FALSE(keywords.empty()) << name;
    // Counting starts at 1 because separators are one fewer than parts: "A;B;C" has two semicolons
    // and gives 3, so three semicolons are the most that pass.
    int parts = 1;
    for (char c : keywords) {
      parts += c == ';';
      EXPECT_FALSE(c >= 'a' && c <= 'z') << "lower-case keyword of " << name;
    }
    EXPECT_LE(parts, 4) << name;
    const std::vector<std::string> cats = categoryCodesOf(table.field(r, kCategories));
    EXPECT_GE(cats.size(), 1u) << name;
    EXPECT_LE(cats.size(), 3u) << name;
    for (const auto& c : cats) EXPECT_TRUE(codes.count(c)) << name << " " << c;
    EXPECT_TRUE(regions.count(std::string(table.field(r, kRegion)))) << name;
    EXPECT_LE(table.field(r, kInfo).size(), 60u) << name;
    // Row 0 has no predecessor and gets 0, which also keeps field(-1) from being read. Names that
    // compare equal pass this check.
    EXPECT_GE(r == 0 ? 0 : compareNames(name, table.field(r - 1, kName)), 0) << "not in name order: " << name;
    standard = standard || isProfileMember(table.field(r, kProfile), "STANDARD");
    // The name is known to be non-empty here, so index 0 exists. Storing the byte as unsigned char
    // lets an umlaut such as 0xC4 match the checks below instead of turning negative.
    initials.insert(UpCaseUmlaut(name.substr(0, 1))[0]);
  }
  EXPECT_TRUE(standard);
  for (unsigned char c = 'A'; c <= 'Z'; ++c) EXPECT_TRUE(initials.count(c)) << "no name under " << c;
  EXPECT_TRUE(initials.count(0xC4) || initials.count(0xD6) || initials.count(0xDC)) << "no name with an umlaut";
  EXPECT_TRUE(initials.count('1') || initials.count('3')) << "nothing under Sonstige";
  EXPECT_TRUE(table.knownInNameOrder());
}

// The script that writes the shipped database keeps its own lists of the codes, and
// writes a provider's categories in the order of its list: both lists must be the
// program's vocabularies, in their order.
std::vector<std::string> scriptList(const std::string& script, const std::string& name) {
  // The leading newline ties the match to the start of a line, so a longer name that merely ends
  // in this one is not taken.
  const std::size_t start = script.find("\n" + name + " = [");
  // An empty list differs from any filled vocabulary, so a renamed list in the script fails the
  // test.
  if (start == std::string::npos) return {};
  // The first closing bracket ends the list, so no code or comment inside it may contain one.
  const std::size_t end = script.find(']', start);
  const std::string list = script.substr(start, end - start);
  static const std::regex quoted("\"([^\"]*)\"");
  std::vector<std::string> out;
  // Group 1 is the text without its quotes: ["X", "Y"] gives X and Y. The iterator points into
  // list, which must therefore outlive the loop.
  for (std::sregex_iterator it(list.begin(), list.end(), quoted), last; it != last; ++it) out.push_back((*it)[1]);
  return out;
}

TEST(ShippedDataScript, KeepsTheCodesOfTheVocabulariesInTheirOrder) {
  const std::string script = readWholeFile(std::string(NAVILOT_SOURCE_DIR) + "/scripts/make-shipped-data.py");
  std::vector<std::string> categories;
  for (int i = 0; i < kCategoryCount; ++i) categories.push_back(categoryCode(i));
  std::vector<std::string> regions;
  for (int i = 0; i < kRegionCount; ++i) regions.push_back(regionCode(i));
  // Vector equality covers length and order as well as the codes themselves.
  EXPECT_EQ(scriptList(script, "CATEGORY_CODES"), categories);
  EXPECT_EQ(scriptList(script, "REGION_CODES"), regions);
}

}  // namespace
}  // namespace navilot
