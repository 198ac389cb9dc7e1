#pragma once

// The texts of the platform's layers (see `UiText`).

#include "platform/ui_text.h"

namespace navilot {

// The DOS error codes of the file layer, by name.
inline constexpr UiText kFileNotFoundText = "Datei nicht gefunden";
inline constexpr UiText kPathNotFoundText = "Ungültiger Dateiname";
inline constexpr UiText kTooManyFilesText = "Zu viele Dateien geöffnet";
inline constexpr UiText kAccessDeniedText = "Dateizugriff verweigert";
inline constexpr UiText kInvalidDriveText = "Ungültiges Laufwerk";
inline constexpr UiText kReadPastEofText = "Lesen nach Dateiende (EOF)";
inline constexpr UiText kDiskFullText = "Kapazität des Datenträgers erschöpft";
inline constexpr UiText kInvalidNumberText = "Ungültige numerische Eingabe";
// Any other code; "%1" is the code.
inline constexpr UiText kOtherIoErrorText = "I/O-Fehler %1";
// After "Dateizugriff verweigert." when the folder of a file takes no new file; "%1" is
// the folder.
inline constexpr UiText kFolderWriteProtected = "Das Verzeichnis %1 ist schreibgeschützt";
// "%1" is the text that had to be a whole number.
inline constexpr UiText kNotAnIntegerText = "'%1' ist kein gültiger Integerwert";

}  // namespace navilot

namespace navilot::printer {

// No printer is set up on this system.
inline constexpr UiText kNoPrinter = "Kein Drucker installiert";
// Printers exist, but none is the default one.
inline constexpr UiText kNoDefaultPrinter = "Kein Standarddrucker festgelegt";
// The printer system did not take the job (printer stopped, not accepting jobs, ...).
inline constexpr UiText kJobRefused = "Der Drucker hat den Druckauftrag abgelehnt";

}  // namespace navilot::printer
