/*
 * Gives each heading and message one compile-time constant, so that code names a text instead of
 * repeating its German wording.
 */
#pragma once

// The texts of the entry form and of the provider commands (see `UiText`).

#include "platform/ui_text.h"

namespace navilot {

inline constexpr UiText kInsertCaption = "Insert-Formular";
inline constexpr UiText kNewProviderHeading = "Bitte geben Sie die Daten des neuen Anbieters ein:";
inline constexpr UiText kEditProviderHeading = "Bitte editieren Sie die Daten des Anbieters:";
inline constexpr UiText kTypeKeywordFirst = "Bitte zuvor ein Kennwort eingeben";
// The 5 is plain text here, not taken from a constant, so a changed limit needs new wording as
// well; the same goes for the 45 in kNameTooLong.
inline constexpr UiText kTooManyCategories = "Mehr als 5 Branchen können nicht zugeordnet werden";
inline constexpr UiText kNameMissing = "Bitte Namen eingeben";
inline constexpr UiText kNameTooLong = "Bitte höchstens 45 Zeichen für den Namen verwenden";
inline constexpr UiText kKeywordMissing = "Bitte mindestens ein Kennwort eingeben";
inline constexpr UiText kDeleteQuestion = "Sind Sie sicher, daß der Anbieter gelöscht werden soll?";

}  // namespace navilot
