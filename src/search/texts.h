#pragma once

// The main window's own texts, as UTF-8 literals; they become Windows-1252 bytes where
// they are shown (ansi::fromUtf8).

namespace navilot {

// Saving after a start that could not read the whole database.
inline constexpr const char* kIncompleteDatabase =
    "Die Datenbank konnte beim Start nicht vollständig gelesen werden und wird nicht überschrieben.";

// Saving over a database that another program changed (or replaced, or deleted) since
// this one read or last wrote it.
inline constexpr const char* kDatabaseChangedOnDisk =
    "Die Datei AOLLISTE.TXT wurde seit dem Lesen von einem anderen Programm geändert. Soll sie trotzdem "
    "überschrieben werden?";

// At start, for a file that a save cut off by a crash or a kill had left incomplete:
// "Das Speichern von <path> wurde unterbrochen. ..."
inline constexpr const char* kRestoredBefore = "Das Speichern von ";
inline constexpr const char* kRestoredAfter =
    " wurde unterbrochen. Die Datei wurde aus der vollständigen Kopie wiederhergestellt, die dabei angelegt worden "
    "war.";

// The help file, named at the start and named again, in capitals, by the help command;
// it is looked up without regard to case, so both name NAVILOT.HLP.
inline constexpr const char* kHelpFileAtStart = "Navilot.hlp";
inline constexpr const char* kHelpFileOfHelpCommand = "NAVILOT.HLP";

}  // namespace navilot
