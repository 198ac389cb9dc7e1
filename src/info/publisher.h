#pragma once

// The publisher of Navilot: where providers send their request for advertising
// material and which e-mail address the letter to them names. UTF-8 here; converted
// to Windows-1252 where used.

namespace navilot::publisher {

inline constexpr const char* kEmail = "anzeigen@navilot.example";

// The addressee of the printed request, three lines.
inline constexpr const char* kName = "Navilot Verlag";
inline constexpr const char* kStreet = "Lindenstraße 14";
inline constexpr const char* kTown = "50667 Köln";

}  // namespace navilot::publisher
