/*
 * Reads a categories field word by word through forEachWord, cutting each word except the import's
 * mark into two-letter codes.
 */
#include "database/membership.h"

#include "database/provider_table.h"
#include "platform/code_page.h"

namespace navilot {

std::vector<std::string> categoryCodesOf(std::string_view categories) {
  std::vector<std::string> codes;
  forEachWord(categories, [&](std::string_view word) {
    if (word == kNewProviderLetters) return false;
    // An odd last letter is dropped: "GEREX" gives GE and RE.
    for (std::size_t k = 0; k + 2 <= word.size(); k += 2) codes.emplace_back(word.substr(k, 2));
    return false;
  });
  return codes;
}

bool hasCategory(std::string_view categories, std::string_view code) {
  // Each slice compared below has two letters, so a code of another length can't match.
  if (code.size() != 2) return false;
  return forEachWord(categories, [&](std::string_view word) {
    if (word == kNewProviderLetters) return false;
    for (std::size_t k = 0; k + 2 <= word.size(); k += 2) {
      if (word.substr(k, 2) == code) return true;
    }
    return false;
  });
}

bool hasNewProviderMark(std::string_view categories) {
  return categories.find(kNewProviderLetters) != std::string_view::npos;
}

}  // namespace navilot
