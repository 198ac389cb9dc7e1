#pragma once

// The profile list: one entry "NAME;count" per favourite profile, kept sorted over the
// whole entry text without regard to case (AUTO;3 before AUTOS;1 before STANDARD;0).
// It is never stored; reading the database rebuilds it from the profile fields.
// STANDARD is always there.

#include <optional>
#include <string>
#include <vector>

#include "platform/ui_text.h"

namespace navilot {

class ProviderTable;

inline constexpr const char* kStandardProfile = "STANDARD";

// A profile holds at most this many providers: the AOL client's speed-dial list has
// no more places.
inline constexpr int kMaxProfileMembers = 10;
inline constexpr std::size_t kMinProfileName = 3;
inline constexpr std::size_t kMaxProfileName = 8;

class ProfileList {
 public:
  ProfileList();

  // Empties the list and puts "STANDARD;0" in it.
  void reset();

  // Counts one member into each blank-separated name of `names` (upper-cased),
  // inserting "NAME;1" for a name not yet listed.
  void PrivComboAdd(const std::string& names);
  // Counts one member out of `name`; a profile other than STANDARD whose count reaches
  // 0 leaves the list.
  void PrivComboSub(const std::string& name);
  // Removes the profile `name`; STANDARD stays with the count 0.
  void PrivComboClear(const std::string& name);

  const std::vector<std::string>& entries() const { return entries_; }
  int count() const { return static_cast<int>(entries_.size()); }
  // The name parts of the entries, in list order.
  std::vector<std::string> names() const;

  // The item that `CopyPrivCombo` selects among `items`: the last one whose whole text
  // is `preselect` (a-z folded; an empty preselect never matches), else the last one
  // that is "STANDARD", else -1.
  static int preselectIndex(const std::vector<std::string>& items, const std::string& preselect);

 private:
  void insertSorted(std::string entry);
  static std::string nameOf(const std::string& entry);
  static long countOf(const std::string& entry);

  std::vector<std::string> entries_;
};

// The member count of the profile list's last entry whose name is `name` (a-z folded),
// 0 when there is none.
int profileMemberCount(const ProfileList& list, const std::string& name);

// Takes the provider in `row` out of `profile`: the first whole name of its profile
// field that is `profile` leaves the field, and the list counts one member out. Only a
// name that really left the field is counted out, so the count stays true; a row of
// -1 changes nothing.
void removeProfileMember(ProviderTable& table, ProfileList& profiles, int row, const std::string& profile);

// Puts the provider in `row` into `profile`: its name and a blank are appended to the
// row's profile field, and the list counts one member in. A profile that holds ten
// providers already takes no more: the answer is then the message that says so;
// otherwise nothing, also when the row is none or already a member (nothing changes).
std::optional<UiText> addProfileMember(ProviderTable& table, ProfileList& profiles, int row,
                                       const std::string& profile);

// Why a typed profile name cannot be taken, as the information message to show, or
// nothing when it can.
std::optional<UiText> profileNameProblem(const std::string& name);

}  // namespace navilot
