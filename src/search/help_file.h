#pragma once

// The help file, named at the start and named again, in capitals, by the help command;
// it is looked up without regard to case, so both name NAVILOT.HLP.

namespace navilot {

inline constexpr const char* kHelpFileAtStart = "Navilot.hlp";
inline constexpr const char* kHelpFileOfHelpCommand = "NAVILOT.HLP";

}  // namespace navilot
