/*
 * Folds and compares texts byte by byte, without a locale. UpCaseUmlaut and upCaseAscii look bytes
 * up in kFold, while UpCaseAnsi and upperInCodePage test ranges because they cover more letters.
 * Both comparisons seek the first byte whose folded values differ and otherwise put the shorter
 * text first; compareListText folds through listKey, so umlauts rank with their base letter there
 * but not in compareNames.
 */
#include "platform/code_page.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace navilot {
namespace {

// Primary sort key of a byte in the list order: case and umlauts folded onto the base
// letter.
unsigned char listKey(unsigned char c) {
  switch (c) {
    case kUpperAe:
    case kLowerAe:
      return 'A';
    case kUpperOe:
    case kLowerOe:
      return 'O';
    case kUpperUe:
    case kLowerUe:
      return 'U';
    case kSharpS:
      return 'S';
    default:
      return kFold.ascii[c];
  }
}

std::string foldedBy(std::string_view text, const unsigned char (&table)[256]) {
  std::string out(text);
  // Where char is signed, ä (0xE4) would index the table at -28 without the inner cast.
  for (char& c : out) c = static_cast<char>(table[static_cast<unsigned char>(c)]);
  return out;
}

}  // namespace

unsigned char upCaseUmlautByte(unsigned char c) { return kFold.umlaut[c]; }

std::string UpCaseUmlaut(std::string_view text) { return foldedBy(text, kFold.umlaut); }

std::string upCaseAscii(std::string_view text) { return foldedBy(text, kFold.ascii); }

std::string UpCaseAnsi(std::string_view text) {
  std::string out(text);
  for (char& ch : out) {
    auto c = static_cast<unsigned char>(ch);
    if (c >= 'a' && c <= 'z') {
      ch = static_cast<char>(c - 32);
    } else if (c >= 224 && c <= 254 && c != 240 && c != 247) {
      ch = static_cast<char>(c - 32);
    }
  }
  return out;
}

unsigned char upperInCodePage(unsigned char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return static_cast<unsigned char>(c - 32);
  // These capitals do not lie 32 below their letters: š is 0x9A and Š 0x8A, and 0xFF - 32 would
  // turn ÿ into ß (0xDF).
  switch (c) {
    case 0x9A:
      return 0x8A;
    case 0x9C:
      return 0x8C;
    case 0x9E:
      return 0x8E;
    case 0xFF:
      return 0x9F;
    default:
      return c;
  }
}

int compareNames(std::string_view a, std::string_view b) {
  std::size_t n = std::min(a.size(), b.size());
  // Names in order share long beginnings: equal bytes are skipped eight at a time.
  std::size_t i = 0;
  for (std::uint64_t x, y; i + sizeof x <= n; i += sizeof x) {
    std::memcpy(&x, a.data() + i, sizeof x);
    std::memcpy(&y, b.data() + i, sizeof y);
    if (x != y) break;
  }
  // Takes over at the first unequal block or at the last few bytes. Unequal bytes may still fold
  // alike, as 'a' and 'A' do, so the walk goes on until folded values differ.
  for (; i < n; ++i) {
    if (a[i] == b[i]) continue;
    unsigned char x = kFold.ascii[static_cast<unsigned char>(a[i])];
    unsigned char y = kFold.ascii[static_cast<unsigned char>(b[i])];
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

int compareListText(std::string_view a, std::string_view b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char x = listKey(static_cast<unsigned char>(a[i]));
    unsigned char y = listKey(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  // Only texts of equal length get past this. "Muller" and "Müller" have the same keys, so the
  // final comparison decides: U (0x55) comes before ü (0xFC).
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  // Equal but for case or umlauts: a fixed order all the same.
  return upCaseAscii(a).compare(upCaseAscii(b));
}

}  // namespace navilot
