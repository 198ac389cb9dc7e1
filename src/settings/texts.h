#pragma once

// The settings' texts, as UTF-8 literals; they become Windows-1252 bytes where they are
// shown (ansi::fromUtf8).

namespace navilot {

// "Kann nicht nach /home/anna/NVCONFIG.INI schreiben"
inline constexpr const char* kCannotWriteBefore = "Kann nicht nach ";
inline constexpr const char* kCannotWriteAfter = " schreiben";

}  // namespace navilot
