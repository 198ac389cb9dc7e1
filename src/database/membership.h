#pragma once

// Whole-code and whole-name tests on a provider's fields. Category codes stand in the
// field without separator, so a plain substring test would also find a code made of
// the end of one code and the start of the next (GERE holds ER); these tests read the
// codes one by one instead.

#include <string>
#include <string_view>
#include <vector>

namespace navilot {

// The category codes of a categories field: each blank-separated part read as
// consecutive two-letter codes from its start; the import's mark "NE" is no category.
std::vector<std::string> categoryCodesOf(std::string_view categories);
bool hasCategory(std::string_view categories, std::string_view code);

// Whether the field carries the import's new-provider mark.
bool hasNewProviderMark(std::string_view categories);

}  // namespace navilot
