#pragma once

// The options dialog's choices checked before a pass starts.

#include <optional>
#include <string>

#include "platform/ui_text.h"

namespace navilot::install {

// Why a pass with these choices cannot start, as the message of the first check that
// fails, or nothing when it can: a program group needs the programs installed
// with it, and the target must be neither the source directory nor on the source's
// drive (it would overwrite the medium's packed files with the expanded ones, whatever
// directory it names there).
std::optional<UiText> passChoiceRefusal(bool installPrograms, bool makeGroup, const std::string& source,
                                        const std::string& target);

}  // namespace navilot::install
