#pragma once

// The settings' texts (see `UiText`).

#include "platform/ui_text.h"

namespace navilot {

// A failed save of the settings; "%1" is the file's path.
inline constexpr UiText kCannotWrite = "Kann nicht nach %1 schreiben";

}  // namespace navilot
