#pragma once

// The installer's own texts (see `UiText`). Lines of one message are joined by a line
// feed.

#include "platform/ui_text.h"

namespace navilot::install::texts {

using navilot::UiText;

inline constexpr UiText kApplicationTitle = "Install";

// Start screen.
inline constexpr UiText kMainCaption = "Installation der Datenbank";
inline constexpr UiText kMainTitle = "Navilot";
inline constexpr UiText kMainSubtitle = "Offline-Suchsystem für America Online";
inline constexpr UiText kMainBand = "Installationsprogramm";
inline constexpr UiText kStart = "&Start";
inline constexpr UiText kQuit = "&Beenden";
inline constexpr UiText kEnd = "&Ende";

// Options dialog.
inline constexpr UiText kInstallCaption = "Installation";
inline constexpr UiText kInstallHeading = "Installation der Programmkomponenten";
inline constexpr UiText kInstallPrograms = "Programme auf Festplatte installieren";
inline constexpr UiText kSourceLabel = "Programm-Installation von:";
inline constexpr UiText kTargetLabel = "nach:";
inline constexpr UiText kMakeGroup = "Gruppendatei anlegen:";
inline constexpr UiText kBeginInstall = "&Installation beginnen";
inline constexpr UiText kBack = "&Zurück";

// Cancel confirmation.
inline constexpr UiText kEndCaption = "Warnung";
// const, not constexpr: GCC 12 refuses a constexpr array of class type under
// -fsanitize=undefined (its null-pointer check is not a constant expression); each line
// is still a literal checked at compile time.
inline const UiText kEndLines[] = {"Wenn die Installation beendet", "wird, kann Navilot",
                                   "möglicherweise nicht genutzt", "werden! Trotzdem abbrechen?"};
inline constexpr UiText kYes = "&Ja";
inline constexpr UiText kNo = "&Nein";

// Progress window.
inline constexpr UiText kCopyCaption = "Kopierfortschritt";
inline constexpr UiText kCopying = "Kopiere:";

// Messages.
inline constexpr UiText kGroupNeedsInstall =
    "Eine Gruppe kann nur angelegt werden, wenn\ngleichzeitig auch die Programme installiert\n              werden!";
inline constexpr UiText kSameDirectories = "Quell- und Zielverzeichnis dürfen\n      nicht identisch sein!";
inline constexpr UiText kNoTargetDrive = "Ziellaufwerk muß angegeben werden!";
inline constexpr UiText kDirectoryExists = "Es existiert schon ein Verzeichnis gleichen Namens!";
inline constexpr UiText kCannotMakeDirectory = "Zielverzeichnis kann nicht angelegt werden!";
inline constexpr UiText kTooLittleSpace = "Zu wenig freier Speicher für die \nInstallation auf Ziellaufwerk %1:";
inline constexpr UiText kCopyFailed = "Fehler beim Kopieren einer oder mehrerer Dateien";
inline constexpr UiText kCopied = "     Die Programmdateien wurden kopiert     ";
// "%1" is the name used instead.
inline constexpr UiText kEmptyGroupName = "Leerer Gruppenname  nicht erlaubt,\nes wird%1 verwendet";
inline constexpr UiText kCannotMakeGroup = "Kann Gruppendatei nicht anlegen!";
// "%1" is the text of a value that had to be a whole number.
inline constexpr UiText kNotAWholeNumber = "'%1' ist kein gültiger ganzzahliger Wert";

}  // namespace navilot::install::texts
