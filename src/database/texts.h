#pragma once

// The database's texts, as UTF-8 literals; they become Windows-1252 bytes where they
// are shown (ansi::fromUtf8).

namespace navilot {

// The import dialog.
inline constexpr const char* kImportStartStatus = "Bitte starten Sie das Einlesen durch Drücken von OK";
inline constexpr const char* kImportDoneStatus = "Einlesen beendet";
inline constexpr const char* kImportDoneMessage = "Einlesen der Datei AOLNEU.TXT beendet";
inline constexpr const char* kImportFileMissing = "Datei AOLNEU.TXT nicht gefunden.";
// "Anbieter 3 wird eingelesen."
inline constexpr const char* kImportCountBefore = "Anbieter ";
inline constexpr const char* kImportCountAfter = " wird eingelesen.";

// The last paragraph of the explanation panels of the dialogs that have a help button.
inline constexpr const char* kMoreHelpBelow =
    "Weitere Hinweise erhalten Sie durch Drücken der Hilfe-Taste rechts unten.";

// The commands on the selected provider (changing or deleting it, taking it into the
// favourites or the speed-dial list) ask for one with the same text.
inline constexpr const char* kChooseProviderFirst = "Bitte wählen Sie zuerst einen Anbieter aus";

}  // namespace navilot
