#include "database/membership.h"

#include "database/provider_table.h"

namespace navilot {
namespace {

template <typename F>
void forEachWord(std::string_view text, F&& f) {
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    std::size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i > start && f(text.substr(start, i - start))) return;
  }
}

constexpr std::string_view kMark = "NE";

}  // namespace

std::vector<std::string> categoryCodesOf(std::string_view categories) {
  std::vector<std::string> codes;
  forEachWord(categories, [&](std::string_view word) {
    if (word == kMark) return false;
    for (std::size_t k = 0; k + 2 <= word.size(); k += 2) codes.emplace_back(word.substr(k, 2));
    return false;
  });
  return codes;
}

bool hasCategory(std::string_view categories, std::string_view code) {
  if (code.size() != 2) return false;
  bool found = false;
  forEachWord(categories, [&](std::string_view word) {
    if (word == kMark) return false;
    for (std::size_t k = 0; k + 2 <= word.size(); k += 2) {
      if (word.substr(k, 2) == code) return found = true;
    }
    return false;
  });
  return found;
}

bool hasNewProviderMark(std::string_view categories) { return categories.find(kMark) != std::string_view::npos; }

bool isProfileMember(std::string_view profileField, std::string_view profile) {
  const std::string wanted = upCaseAscii(profile);
  if (wanted.empty()) return false;
  bool found = false;
  forEachWord(profileField, [&](std::string_view word) {
    if (word.size() == wanted.size() && upCaseAscii(word) == wanted) found = true;
    return found;
  });
  return found;
}

}  // namespace navilot
