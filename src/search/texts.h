#pragma once

// The main window's own texts (see `UiText`).

#include "platform/ui_text.h"

namespace navilot {

// Saving after a start that could not read the whole database.
inline constexpr UiText kIncompleteDatabase =
    "Die Datenbank konnte beim Start nicht vollständig gelesen werden und wird nicht überschrieben.";

// Saving over a database that another program changed (or replaced, or deleted) since
// this one read or last wrote it.
inline constexpr UiText kDatabaseChangedOnDisk =
    "Die Datei AOLLISTE.TXT wurde seit dem Lesen von einem anderen Programm geändert. Soll sie trotzdem "
    "überschrieben werden?";

// At start, for a file that a save cut off by a crash or a kill had left incomplete;
// "%1" is its path.
inline constexpr UiText kRestored =
    "Das Speichern von %1 wurde unterbrochen. Die Datei wurde aus der vollständigen Kopie wiederhergestellt, die "
    "dabei angelegt worden war.";

}  // namespace navilot
