#pragma once

// The texts of the entry form and of the provider commands, as UTF-8 literals; they
// become Windows-1252 bytes where they are shown (ansi::fromUtf8).

namespace navilot {

inline constexpr const char* kInsertCaption = "Insert-Formular";
inline constexpr const char* kNewProviderHeading = "Bitte geben Sie die Daten des neuen Anbieters ein:";
inline constexpr const char* kEditProviderHeading = "Bitte editieren Sie die Daten des Anbieters:";
inline constexpr const char* kTypeKeywordFirst = "Bitte zuvor ein Kennwort eingeben";
inline constexpr const char* kTooManyCategories = "Mehr als 5 Branchen können nicht zugeordnet werden";
inline constexpr const char* kNameMissing = "Bitte Namen eingeben";
inline constexpr const char* kNameTooLong = "Bitte höchstens 45 Zeichen für den Namen verwenden";
inline constexpr const char* kKeywordMissing = "Bitte mindestens ein Kennwort eingeben";
inline constexpr const char* kDeleteQuestion = "Sind Sie sicher, daß der Anbieter gelöscht werden soll?";

}  // namespace navilot
