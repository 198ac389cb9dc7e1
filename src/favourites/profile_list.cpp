#include "favourites/profile_list.h"

#include <algorithm>
#include <cstdlib>

#include "database/profile_field.h"
#include "database/provider_table.h"
#include "favourites/texts.h"
#include "platform/ansi.h"
#include "platform/code_page.h"

namespace navilot {
namespace {

std::string trimBlanks(const std::string& s) {
  std::size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

bool sameName(const std::string& a, const std::string& b) { return upCaseAscii(a) == upCaseAscii(b); }

// Whether the name part of `entry` is `folded` (a name already a-z folded), without a
// copy: reading a large database asks this of every entry for each profile field.
bool entryNamed(const std::string& entry, std::string_view folded) {
  const std::string_view name = std::string_view(entry).substr(0, entry.find(';'));
  return name.size() == folded.size() && std::equal(name.begin(), name.end(), folded.begin(), [](char e, char f) {
           return kFold.ascii[static_cast<unsigned char>(e)] == static_cast<unsigned char>(f);
         });
}

}  // namespace

ProfileList::ProfileList() { reset(); }

void ProfileList::reset() {
  entries_.clear();
  entries_.push_back(std::string(kStandardProfile) + ";0");
}

std::string ProfileList::nameOf(const std::string& entry) { return entry.substr(0, entry.find(';')); }

long ProfileList::countOf(const std::string& entry) {
  std::size_t semi = entry.find(';');
  if (semi == std::string::npos) return 0;
  return std::strtol(entry.c_str() + semi + 1, nullptr, 10);
}

void ProfileList::insertSorted(std::string entry) {
  auto at = std::upper_bound(entries_.begin(), entries_.end(), entry,
                             [](const std::string& a, const std::string& b) { return compareListText(a, b) < 0; });
  entries_.insert(at, std::move(entry));
}

void ProfileList::PrivComboAdd(const std::string& names) {
  // A hand-edited field may hold runs of blanks; what lies between two of them is no
  // profile, which the split at blanks already leaves out.
  forEachWord(upCaseAscii(names), [&](std::string_view word) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const std::string& e) { return entryNamed(e, word); });
    if (it != entries_.end()) {
      // The name part stays as it is, the count after it is one more.
      const long count = countOf(*it);
      it->resize(std::min(it->find(';'), it->size()));
      *it += ";" + std::to_string(count + 1);
    } else {
      insertSorted(std::string(word) + ";1");
    }
    return false;
  });
}

void ProfileList::PrivComboSub(const std::string& name) {
  const std::string wanted = upCaseAscii(trimBlanks(name));
  for (std::size_t i = entries_.size(); i-- > 0;) {
    if (!sameName(nameOf(entries_[i]), wanted)) continue;
    long left = countOf(entries_[i]) - 1;
    bool standard = sameName(nameOf(entries_[i]), kStandardProfile);
    if (left > 0) {
      entries_[i] = nameOf(entries_[i]) + ";" + std::to_string(left);
    } else if (left == 0) {
      if (standard) {
        entries_[i] = std::string(kStandardProfile) + ";0";
      } else {
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
  }
}

void ProfileList::PrivComboClear(const std::string& name) {
  const std::string wanted = upCaseAscii(trimBlanks(name));
  for (std::size_t i = entries_.size(); i-- > 0;) {
    if (!sameName(nameOf(entries_[i]), wanted)) continue;
    if (sameName(nameOf(entries_[i]), kStandardProfile)) {
      entries_[i] = std::string(kStandardProfile) + ";0";
    } else {
      entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

std::vector<std::string> ProfileList::names() const {
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const auto& e : entries_) out.push_back(nameOf(e));
  return out;
}

int ProfileList::preselectIndex(const std::vector<std::string>& items, const std::string& preselect) {
  // Whole names, like profile membership: preselecting AUTO must not pick AUTOS, and
  // STANDARD must not give way to a profile STANDARD2.
  auto lastNamed = [&items](const std::string& name) {
    int found = -1;
    if (name.empty()) return found;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (sameName(items[i], name)) found = static_cast<int>(i);
    }
    return found;
  };
  int found = lastNamed(upCaseAscii(preselect));
  return found >= 0 ? found : lastNamed(kStandardProfile);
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

void removeProfileMember(ProviderTable& table, ProfileList& profiles, int row, const std::string& profile) {
  if (row < 0) return;
  const std::string field(table.field(row, kProfile));
  std::string shorter = removeProfileName(field, profile);
  if (shorter == field) return;
  table.setField(row, kProfile, std::move(shorter));
  profiles.PrivComboSub(profile);
}

std::optional<UiText> addProfileMember(ProviderTable& table, ProfileList& profiles, int row,
                                       const std::string& profile) {
  if (profileMemberCount(profiles, profile) >= kMaxProfileMembers) return kProfileFull;
  if (row < 0 || row >= table.rowCount()) return std::nullopt;
  const std::string_view field = table.field(row, kProfile);
  if (isProfileMember(field, profile)) return std::nullopt;
  table.setField(row, kProfile, addProfileName(std::string(field), profile));
  profiles.PrivComboAdd(profile);
  return std::nullopt;
}

std::optional<UiText> profileNameProblem(const std::string& name) {
  if (name.size() < kMinProfileName) return kProfileNameTooShort;
  if (name.size() > kMaxProfileName) return kProfileNameTooLong;
  // A blank would split the name into several profiles, a semicolon would end the
  // name part of its profile-list entry.
  if (name.find_first_of(" ;") != std::string::npos) return kProfileNameSeparators;
  return std::nullopt;
}

}  // namespace navilot
