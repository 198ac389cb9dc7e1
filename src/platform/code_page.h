#pragma once

// The rules of the Windows-1252 code page that the program applies to its texts as
// bytes: the length limit, the foldings, the two orders and splitting at blanks. Both
// programs use them, and none of them needs more than the bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace navilot {

// Longest text the program keeps anywhere.
inline constexpr std::size_t kMaxText = 255;

// Cuts a text to the program's limit of 255 bytes.
inline std::string cut255(std::string text) {
  if (text.size() > kMaxText) text.resize(kMaxText);
  return text;
}

// The umlauts of the code page and its sharp s.
inline constexpr unsigned char kLowerAe = 0xE4, kLowerOe = 0xF6, kLowerUe = 0xFC;
inline constexpr unsigned char kUpperAe = 0xC4, kUpperOe = 0xD6, kUpperUe = 0xDC;
inline constexpr unsigned char kSharpS = 0xDF;

// The two foldings of the Provider table as byte tables, built at compile time so that
// static tables of other files can use them and the search folds a byte with one
// look-up.
struct FoldTables {
  unsigned char umlaut[256];  // UpCaseUmlaut
  unsigned char ascii[256];   // a-z only
  constexpr FoldTables() : umlaut(), ascii() {
    for (int i = 0; i < 256; ++i) {
      auto c = static_cast<unsigned char>(i);
      ascii[i] = (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 32) : c;
      umlaut[i] = ascii[i];
    }
    umlaut[kLowerAe] = kUpperAe;
    umlaut[kLowerOe] = kUpperOe;
    umlaut[kLowerUe] = kUpperUe;
  }
};
inline constexpr FoldTables kFold{};

// a-z to A-Z and ä ö ü to Ä Ö Ü; every other byte stays (ß and accented letters too).
std::string UpCaseUmlaut(std::string_view text);
// The folding of one byte by `UpCaseUmlaut`.
unsigned char upCaseUmlautByte(unsigned char c);
// a-z to A-Z only.
std::string upCaseAscii(std::string_view text);

// a-z and the Windows ANSI letters à to þ (without ð and ÷) to upper case; every other
// byte, ß, ð and ÿ among them, stays.
std::string UpCaseAnsi(std::string_view text);

// The upper case of every letter of the code page (a to z, à to þ but ÷, š, œ, ž, ÿ),
// as the file system of the old platform folded names; every other byte stays.
unsigned char upperInCodePage(unsigned char c);

// Name order: bytes compared after folding a-z to A-Z; on a common beginning the
// shorter text comes first. Returns <0, 0 or >0.
int compareNames(std::string_view a, std::string_view b);

// Sort order of the sorted list boxes: letters alphabetically without regard to case,
// umlauts beside their base letter. Returns <0, 0 or >0.
int compareListText(std::string_view a, std::string_view b);

// Calls `f` with each word of `text` in order, a word being a run of bytes other than
// the blank, until `f` returns true. Runs of blanks, and blanks at either end, give no
// empty words. Returns whether `f` stopped the walk.
template <typename F>
bool forEachWord(std::string_view text, F&& f) {
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i > start && f(text.substr(start, i - start))) return true;
  }
  return false;
}

}  // namespace navilot
