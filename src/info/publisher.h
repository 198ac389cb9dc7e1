#pragma once

// The publisher of Navilot: where providers send their request for advertising
// material and which e-mail address the letter to them names (see `UiText`).

#include "platform/ui_text.h"

namespace navilot::publisher {

inline constexpr UiText kEmail = "anzeigen@navilot.example";

// The addressee of the printed request, three lines.
inline constexpr UiText kName = "Navilot Verlag";
inline constexpr UiText kStreet = "Lindenstraße 14";
inline constexpr UiText kTown = "50667 Köln";

}  // namespace navilot::publisher
