#pragma once

// The texts of the information pages, as UTF-8 literals.

namespace navilot {

// The caption of the information pages.
inline constexpr const char* kInfosCaption = "Infos";

}  // namespace navilot
