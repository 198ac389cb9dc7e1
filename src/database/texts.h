#pragma once

// The database's texts (see `UiText`).

#include "platform/ui_text.h"

namespace navilot {

// The import dialog.
inline constexpr UiText kImportStartStatus = "Bitte starten Sie das Einlesen durch Drücken von OK";
inline constexpr UiText kImportDoneStatus = "Einlesen beendet";
inline constexpr UiText kImportDoneMessage = "Einlesen der Datei AOLNEU.TXT beendet";
inline constexpr UiText kImportFileMissing = "Datei AOLNEU.TXT nicht gefunden.";
// "%1" is the number of the record being read.
inline constexpr UiText kImportCount = "Anbieter %1 wird eingelesen.";

// The last paragraph of the explanation panels of the dialogs that have a help button.
inline constexpr UiText kMoreHelpBelow = "Weitere Hinweise erhalten Sie durch Drücken der Hilfe-Taste rechts unten.";

// The commands on the selected provider (changing or deleting it, taking it into the
// favourites or the speed-dial list) ask for one with the same text.
inline constexpr UiText kChooseProviderFirst = "Bitte wählen Sie zuerst einen Anbieter aus";

}  // namespace navilot
