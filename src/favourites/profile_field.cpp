#include "favourites/profile_field.h"

#include <cstdlib>

#include "database/provider_table.h"
#include "platform/ansi.h"
#include "platform/code_page.h"

namespace navilot {
namespace {

// Position and length of the first whole name of `field` equal to `wanted`, which is
// already upper-cased; npos when there is none.
std::size_t findWholeName(const std::string& field, const std::string& wanted) {
  std::size_t at = std::string::npos;
  forEachWord(field, [&](std::string_view word) {
    if (word.size() != wanted.size() || upCaseAscii(word) != wanted) return false;
    at = static_cast<std::size_t>(word.data() - field.data());
    return true;
  });
  return at;
}

}  // namespace

std::string addProfileName(const std::string& field, const std::string& name) {
  std::string out = field;
  if (!out.empty() && out.back() != ' ') out += ' ';
  return out + upCaseAscii(name) + ' ';
}

std::string removeProfileName(const std::string& field, const std::string& name) {
  const std::string wanted = upCaseAscii(name);
  if (wanted.empty()) return field;
  std::size_t at = findWholeName(field, wanted);
  if (at == std::string::npos) return field;
  std::size_t length = wanted.size();
  if (at + length < field.size()) ++length;  // the blank that ends the name
  std::string out = field;
  out.erase(at, length);
  return out;
}

int profileMemberCount(const ProfileList& list, const std::string& name) {
  const std::string wanted = upCaseAscii(name);
  int count = 0;
  for (const std::string& entry : list.entries()) {
    std::size_t semi = entry.find(';');
    if (upCaseAscii(entry.substr(0, semi)) != wanted) continue;
    count = semi == std::string::npos ? 0 : static_cast<int>(std::strtol(entry.c_str() + semi + 1, nullptr, 10));
  }
  return count;
}

std::string profileNameProblem(const std::string& name) {
  if (name.size() < kMinProfileName) return ansi::fromUtf8("Bitte einen mindestens dreistelligen Namen wählen");
  if (name.size() > kMaxProfileName) return "Bitte nicht mehr als 8 Zeichen verwenden";
  // A blank would split the name into several profiles, a semicolon would end the
  // name part of its profile-list entry.
  if (name.find_first_of(" ;") != std::string::npos) {
    return "Bitte keine Leerzeichen oder Semikolons im Profilnamen verwenden";
  }
  return {};
}

}  // namespace navilot
