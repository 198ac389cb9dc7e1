/*
 * Holds the wording of the installer's windows and message boxes as compile-time constants, one
 * shared definition for all files that include it. Some texts are whole messages; others are
 * fragments that the installation steps join with a drive letter, a group name or a rejected
 * value, so blanks and line feeds at their ends count.
 */
#pragma once

// The installer's own texts, as UTF-8 literals; they become Windows-1252 bytes at use
// (ansi::fromUtf8). Lines of one message are joined by a line feed.

#include <string_view>

namespace navilot::install::texts {

inline constexpr std::string_view kApplicationTitle = "Install";

// Start screen.
inline constexpr std::string_view kMainCaption = "Installation der Datenbank";
inline constexpr std::string_view kMainTitle = "Navilot";
inline constexpr std::string_view kMainSubtitle = "Offline-Suchsystem für America Online";
inline constexpr std::string_view kMainBand = "Installationsprogramm";
// The ampersand marks the next letter as the button's keyboard shortcut, so shortcuts within one
// window should differ.
inline constexpr std::string_view kStart = "&Start";
inline constexpr std::string_view kQuit = "&Beenden";
inline constexpr std::string_view kEnd = "&Ende";

// Options dialog.
inline constexpr std::string_view kInstallCaption = "Installation";
inline constexpr std::string_view kInstallHeading = "Installation der Programmkomponenten";
inline constexpr std::string_view kInstallPrograms = "Programme auf Festplatte installieren";
inline constexpr std::string_view kSourceLabel = "Programm-Installation von:";
inline constexpr std::string_view kTargetLabel = "nach:";
inline constexpr std::string_view kMakeGroup = "Gruppendatei anlegen:";
inline constexpr std::string_view kBeginInstall = "&Installation beginnen";
inline constexpr std::string_view kBack = "&Zurück";

// Cancel confirmation.
inline constexpr std::string_view kEndCaption = "Warnung";
// One running text split over four entries; a change of wording may need new breaks across all of
// them.
inline constexpr std::string_view kEndLines[] = {"Wenn die Installation beendet", "wird, kann Navilot",
                                                 "möglicherweise nicht genutzt", "werden! Trotzdem abbrechen?"};
inline constexpr std::string_view kYes = "&Ja";
inline constexpr std::string_view kNo = "&Nein";

// Progress window.
inline constexpr std::string_view kCopyCaption = "Kopierfortschritt";
inline constexpr std::string_view kCopying = "Kopiere:";

// Messages.
inline constexpr std::string_view kGroupNeedsInstall =
    "Eine Gruppe kann nur angelegt werden, wenn\ngleichzeitig auch die Programme installiert\n              werden!";
// The blanks after the line feed are part of the text and indent the shorter second line towards
// the middle.
inline constexpr std::string_view kSameDirectories = "Quell- und Zielverzeichnis dürfen\n      nicht identisch sein!";
inline constexpr std::string_view kNoTargetDrive = "Ziellaufwerk muß angegeben werden!";
// Serves as a question: enterOneLevel shows it with OK and Cancel, and OK goes on with the
// existing directory.
inline constexpr std::string_view kDirectoryExists = "Es existiert schon ein Verzeichnis gleichen Namens!";
// BuildPath reports this when the drive, the directory or one of its levels cannot be entered.
inline constexpr std::string_view kCannotMakeDirectory = "Zielverzeichnis kann nicht angelegt werden!";
// enoughSpace appends the drive letter and a colon, giving "... Ziellaufwerk C:", hence the blank
// at the end.
inline constexpr std::string_view kTooLittleSpace = "Zu wenig freier Speicher für die \nInstallation auf Ziellaufwerk ";
// Shown once after the whole list was tried, however many files failed, so it names none.
inline constexpr std::string_view kCopyFailed = "Fehler beim Kopieren einer oder mehrerer Dateien";
inline constexpr std::string_view kCopied = "     Die Programmdateien wurden kopiert     ";
inline constexpr std::string_view kEmptyGroupName = "Leerer Gruppenname  nicht erlaubt,\nes wird";
// Follows the default group name in the message; the leading blank keeps the two apart.
inline constexpr std::string_view kEmptyGroupNameEnd = " verwendet";
inline constexpr std::string_view kCannotMakeGroup = "Kann Gruppendatei nicht anlegen!";
// After the quoted text of a value that had to be a whole number.
inline constexpr std::string_view kNotAWholeNumber = "' ist kein gültiger ganzzahliger Wert";

}  // namespace navilot::install::texts
