#pragma once

// The texts of the platform's layers, as UTF-8 literals; they become Windows-1252 bytes
// where they are shown (ansi::fromUtf8).

namespace navilot {

// The DOS error codes of the file layer, by name.
inline constexpr const char* kFileNotFoundText = "Datei nicht gefunden";
inline constexpr const char* kPathNotFoundText = "Ungültiger Dateiname";
inline constexpr const char* kTooManyFilesText = "Zu viele Dateien geöffnet";
inline constexpr const char* kAccessDeniedText = "Dateizugriff verweigert";
inline constexpr const char* kInvalidDriveText = "Ungültiges Laufwerk";
inline constexpr const char* kReadPastEofText = "Lesen nach Dateiende (EOF)";
inline constexpr const char* kDiskFullText = "Kapazität des Datenträgers erschöpft";
inline constexpr const char* kInvalidNumberText = "Ungültige numerische Eingabe";
// Any other code: "I/O-Fehler 162".
inline constexpr const char* kOtherIoErrorText = "I/O-Fehler ";
// After "Dateizugriff verweigert." when the folder of a file takes no new file:
// "Das Verzeichnis /home/anna/navilot ist schreibgeschützt".
inline constexpr const char* kFolderWriteProtectedBefore = "Das Verzeichnis ";
inline constexpr const char* kFolderWriteProtectedAfter = " ist schreibgeschützt";
// After the quoted text that had to be a whole number.
inline constexpr const char* kNotAnIntegerText = "' ist kein gültiger Integerwert";

}  // namespace navilot

namespace navilot::printer {

// No printer is set up on this system.
inline constexpr const char* kNoPrinter = "Kein Drucker installiert";
// Printers exist, but none is the default one.
inline constexpr const char* kNoDefaultPrinter = "Kein Standarddrucker festgelegt";
// The printer system did not take the job (printer stopped, not accepting jobs, ...).
inline constexpr const char* kJobRefused = "Der Drucker hat den Druckauftrag abgelehnt";

}  // namespace navilot::printer
