#pragma once

// The texts of the information pages (see `UiText`).

#include "platform/ui_text.h"

namespace navilot {

// The caption of the information pages.
inline constexpr UiText kInfosCaption = "Infos";

}  // namespace navilot
