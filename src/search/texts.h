#pragma once

// The main window's own texts, as UTF-8 literals; they become Windows-1252 bytes where
// they are shown (ansi::fromUtf8).

namespace navilot {

// Saving after a start that could not read the whole database.
inline constexpr const char* kIncompleteDatabase =
    "Die Datenbank konnte beim Start nicht vollständig gelesen werden und wird nicht überschrieben.";

}  // namespace navilot
