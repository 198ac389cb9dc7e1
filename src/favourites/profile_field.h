#pragma once

// The profile field of a provider: its profile names in upper case, each followed by
// one blank. Names are matched as whole names, never as a part of another name, so
// that AUTO and AUTOS stay two profiles.

#include <string>

#include "favourites/profile_list.h"

namespace navilot {

// A profile holds at most this many providers: the AOL client's speed-dial list has
// no more places.
inline constexpr int kMaxProfileMembers = 10;
inline constexpr std::size_t kMinProfileName = 3;
inline constexpr std::size_t kMaxProfileName = 8;

// The field with `name` (a-z upper-cased) appended, separated from what was there by
// one blank, and followed by one.
std::string addProfileName(const std::string& field, const std::string& name);

// The field without the first whole name equal to `name` (a-z folded on both sides)
// and the blank after it; the field unchanged when it does not name the profile.
std::string removeProfileName(const std::string& field, const std::string& name);

// The member count of the profile list's last entry whose name is `name` (a-z folded),
// 0 when there is none.
int profileMemberCount(const ProfileList& list, const std::string& name);

// Why a typed profile name cannot be taken, as the information message to show
// (Windows-1252), or an empty text when it can.
std::string profileNameProblem(const std::string& name);

}  // namespace navilot
