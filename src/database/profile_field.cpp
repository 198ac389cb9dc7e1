/*
 * Finds, adds and removes names in a blank-separated profile field. Lookups go through
 * findWholeName, which folds the field's letters but not the wanted name, so isProfileMember and
 * removeProfileName upper-case it first, while namesUpperProfile leaves that to its caller.
 */
#include "database/profile_field.h"

#include "platform/code_page.h"

namespace navilot {
namespace {

// Position of the first whole name of `field` equal to `wanted`, which is already
// upper-cased; npos when there is none.
std::size_t findWholeName(std::string_view field, std::string_view wanted) {
  std::size_t at = std::string::npos;
  forEachWord(field, [&](std::string_view word) {
    if (word.size() != wanted.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
      if (kFold.ascii[static_cast<unsigned char>(word[i])] != static_cast<unsigned char>(wanted[i])) return false;
    }
    // The word is a view into the field, so the pointer difference is the offset that
    // removeProfileName erases at.
    at = static_cast<std::size_t>(word.data() - field.data());
    return true;
  });
  return at;
}

}  // namespace

bool isProfileMember(std::string_view profileField, std::string_view profile) {
  return namesUpperProfile(profileField, upCaseAscii(profile));
}

bool namesUpperProfile(std::string_view profileField, std::string_view upperProfile) {
  return !upperProfile.empty() && findWholeName(profileField, upperProfile) != std::string::npos;
}

std::string addProfileName(const std::string& field, const std::string& name) {
  std::string out = field;
  // Without this blank the new name would fuse with the last one: "AB" plus "cd" must give "AB CD
  // ".
  if (!out.empty() && out.back() != ' ') out += ' ';
  return out + upCaseAscii(name) + ' ';
}

std::string removeProfileName(const std::string& field, const std::string& name) {
  const std::string wanted = upCaseAscii(name);
  if (wanted.empty()) return field;
  std::size_t at = findWholeName(field, wanted);
  if (at == std::string::npos) return field;
  std::size_t length = wanted.size();
  // Removing "ab" from "AB CD " erases three characters and leaves "CD "; a name at the very end
  // has no blank to take.
  if (at + length < field.size()) ++length;  // the blank that ends the name
  std::string out = field;
  out.erase(at, length);
  return out;
}

std::vector<std::string> profileNamesOf(std::string_view profileField) {
  std::vector<std::string> out;
  forEachWord(profileField, [&](std::string_view name) {
    out.emplace_back(name);
    return false;
  });
  return out;
}

}  // namespace navilot
