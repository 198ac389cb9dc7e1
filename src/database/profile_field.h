#pragma once

// The profile field of a provider: its profile names in upper case, each followed by
// one blank. Names are matched as whole names, never as a part of another name, so
// that AUTO and AUTOS stay two profiles.

#include <string>
#include <string_view>
#include <vector>

namespace navilot {

// Whether the profile field names `profile`: one of its blank-separated names equals it
// with a-z upper-cased on both sides.
bool isProfileMember(std::string_view profileField, std::string_view profile);
// The same for a name whose a-z are upper-cased already, as a search that tests every
// row's field upper-cases its profile name once.
bool namesUpperProfile(std::string_view profileField, std::string_view upperProfile);

// The field with `name` (a-z upper-cased) appended, separated from what was there by
// one blank, and followed by one.
std::string addProfileName(const std::string& field, const std::string& name);

// The field without the first whole name equal to `name` (a-z folded on both sides)
// and the blank after it; the field unchanged when it does not name the profile.
std::string removeProfileName(const std::string& field, const std::string& name);

// The blank-separated names of a profile field in order; a name written twice is
// given twice, as reading the database counted it twice.
std::vector<std::string> profileNamesOf(std::string_view profileField);

}  // namespace navilot
