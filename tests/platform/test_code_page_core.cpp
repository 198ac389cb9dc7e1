/*
 * Pins down how text in the ANSI code page is folded to capitals, put in order and split into
 * words. The literals are UTF-8, and cp() converts them where letters beyond ASCII matter, so that
 * the functions see one byte for a letter. Both orders run through expectOrder(), which swaps the
 * two texts as well. compareListText() places an umlaut by its base letter, while compareNames()
 * goes by the byte.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ansi.h"
#include "platform/code_page.h"

namespace navilot {
namespace {

std::string cp(const char* utf8) { return ansi::fromUtf8(utf8); }

// Here é keeps its case, while UpCaseAnsi() below turns it into É.
TEST(UpCaseUmlaut, FoldsAsciiAndTheThreeUmlautsOnly) { EXPECT_EQ(UpCaseUmlaut(cp("abzäöüßéÄ1;")), cp("ABZÄÖÜßéÄ1;")); }

TEST(UpCaseAnsi, FoldsAsciiAndTheAnsiLettersOnly) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"navlot10 Abc-1", "NAVLOT10 ABC-1"},
      {"àáâãäåæçèéêëìíîïñòóôõöøùúûüýþ", "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÑÒÓÔÕÖØÙÚÛÜÝÞ"},
      {"ßðÿ÷", "ßðÿ÷"},
      {"ÄÖÜ[]{}@`", "ÄÖÜ[]{}@`"},
  };
  for (const auto& c : cases) EXPECT_EQ(UpCaseAnsi(cp(c.in)), cp(c.out)) << c.in;
  const std::string all = [] {
    std::string s;
    for (int i = 1; i < 256; ++i) s.push_back(static_cast<char>(i));
    return s;
  }();
  // Letters are replaced byte for byte: no value from 1 to 255, ß included, may vanish or grow
  // into two.
  EXPECT_EQ(UpCaseAnsi(all).size(), all.size());
}

// Two texts and the sign of comparing the first with the second.
struct OrderCase {
  const char* name;
  const char* a;
  const char* b;
  int sign;
};

// Each case's order, both ways round.
template <std::size_t N>
void expectOrder(int (*compare)(std::string_view, std::string_view), const OrderCase (&cases)[N]) {
  // Only the sign is fixed, not the size: a result of -32 and one of -1 both become -1.
  auto sign = [](int v) { return (v > 0) - (v < 0); };
  for (const auto& c : cases) {
    EXPECT_EQ(sign(compare(cp(c.a), cp(c.b))), c.sign) << c.name;
    EXPECT_EQ(sign(compare(cp(c.b), cp(c.a))), -c.sign) << c.name;
  }
}

TEST(CompareListText, PutsUmlautsBesideTheirBaseLetterWithoutRegardToCase) {
  // In "Straße" the ß counts as a single s, so its sixth letter e meets the second s of "Strasse"
  // and comes first. Where only the umlaut differs, as in "Äa" and "Aa", it still decides, so the
  // two do not count as equal.
  const OrderCase cases[] = {
      {"case does not order", "auto", "AUTOS", -1},
      {"the umlaut sorts as its base letter", "Ärzte", "Apfel", 1},
      {"the umlaut before the next base letter", "Äpfel", "Bach", -1},
      {"sharp s as s", "Straße", "Strasse", -1},
      {"shorter first on a common beginning", "AUTO;3", "AUTOS;1", -1},
      {"equal but for case", "abc", "ABC", 0},
      {"equal but for the umlaut still ordered", "Äa", "Aa", 1},
      {"equal texts", "Müller", "Müller", 0},
  };
  expectOrder(compareListText, cases);
}

// Names compare by their a-z folded bytes, then by length; the cases put the first
// difference before, at and after the eight bytes of a word.
TEST(CompareNames, FoldsAToZOnlyAndTakesTheShorterFirst) {
  // Ä is byte C4 and ä is byte E4; as neither is folded, the capital comes first. Ü is DC and so
  // follows Z.
  const OrderCase cases[] = {
      {"equal but for case", "Zeitung Berlin", "ZEITUNG berlin", 0},
      {"first difference in the first word", "Abend", "Abfahrt", -1},
      {"first difference on the eighth byte", "Zeitunga", "ZeitungB", -1},
      {"first difference on the ninth byte", "Zeitung Berlin", "ZEITUNG-Berlin", -1},
      {"case differs in the first word, the second decides", "zeitung Berlin", "ZEITUNG Bremen", -1},
      {"shorter first on a common beginning of sixteen bytes", "Zeitungsverlag 1", "Zeitungsverlag 12", -1},
      {"umlauts are not folded", "Ärzte Bad Tölz", "ärzte Bad Tölz", -1},
      {"bytes above 127 order after letters", "Zeitung Übersee", "Zeitung Zürich", 1},
  };
  expectOrder(compareNames, cases);
}

TEST(ForEachWord, GivesTheRunsBetweenBlanksAndStopsWhenAsked) {
  struct Case {
    const char* text;
    std::vector<std::string> words;
  } cases[] = {
      {"AUTO STANDARD ", {"AUTO", "STANDARD"}},
      {"  auto   AUTO", {"auto", "AUTO"}},
      {"GERE", {"GERE"}},
      {"   ", {}},
      {"", {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> got;
    // The callback returns true to stop. The result tells whether it did, so a walk through to the
    // end gives false, as does a text without words.
    EXPECT_FALSE(forEachWord(c.text, [&](std::string_view w) {
      got.emplace_back(w);
      return false;
    })) << c.text;
    EXPECT_EQ(got, c.words) << c.text;
  }
  std::vector<std::string> seen;
  EXPECT_TRUE(forEachWord("A B C", [&](std::string_view w) {
    seen.emplace_back(w);
    return w == "B";
  }));
  // B ended the walk, so C was not handed over.
  EXPECT_EQ(seen, (std::vector<std::string>{"A", "B"}));
}

}  // namespace
}  // namespace navilot
