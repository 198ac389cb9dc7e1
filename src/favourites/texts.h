/*
 * Supplies the wording of the favourites' questions, messages and labels as compile-time
 * constants. Keeping them together lets dialogs share a text, as both speed-dial dialogs do with
 * the directory hint and its label. Being `inline`, each constant has a single definition however
 * many source files include the header.
 */
#pragma once

// The texts of the favourites (see `UiText`).

#include "platform/ui_text.h"

namespace navilot {

// The favourite commands of the main window.
inline constexpr UiText kSelectProviderToRemove = "Bitte zuerst einen Anbieter auswählen";
inline constexpr UiText kConfirmRemoval =
    "Sind Sie sicher, daß der Anbieter aus der Liste privater Favoriten gelöscht werden soll?";
// Failure and success texts come in pairs: this one and the next belong to the export of a whole
// profile, the two after them to that of a single provider.
inline constexpr UiText kProfileFileNotCreated =
    "Die Kurzwahl-Datei konnte nicht erzeugt werden. Möglicherweise haben Sie das Verzeichnis des AOL-Clients "
    "nicht richtig eingegeben. Überprüfen Sie Ihre Eingabe und wiederholen Sie den Vorgang.";
inline constexpr UiText kProfileExported =
    "Die Privaten Favoriten stehen jetzt im Kurzwahlen-Verzeichnis des AOL-Clients zur Verfügung.";
inline constexpr UiText kProviderFileNotCreated =
    "Der Anbieter konnte nicht in die Kurzwahl-Datei des AOL-Clients übernommen werden. Möglicherweise haben Sie "
    "dessen Verzeichnis nicht richtig eingegeben. Überprüfen Sie Ihre Eingabe und wiederholen Sie den Vorgang.";
inline constexpr UiText kProviderExported =
    "Der momentan selektierte Anbieter steht jetzt in der Kurwzahl-Datei des AOL-Clients zur Verfügung.";
// This text and the next name the two details a provider must have for the speed-dial list, a
// keyword and a name.
inline constexpr UiText kNoKeyword =
    "Dieser Anbieter hat kein Kennwort und kann nicht in die Kurzwahl-Liste übernommen werden.";
inline constexpr UiText kNoName =
    "Dieser Anbieter hat keinen Namen und kann nicht in die Kurzwahl-Liste übernommen werden.";

// The two speed-dial dialogs.
inline constexpr UiText kClientDirectoryNeeded =
    "Hierfür benötigt Navilot das Verzeichnis, in dem Sie Ihren AOL-Client installiert haben. Geben Sie im "
    "Dialogfeld den Namen dieses Verzeichnisses ein, also beispielsweise C:\\AOL25i.";
// Used by both speed-dial dialogs, so a change shows in each of them.
inline constexpr UiText kClientDirectoryLabel = "Verzeichnis des AOL-Clients:";

// Taking a provider into a profile.
inline constexpr UiText kProfileNameTooShort = "Bitte einen mindestens dreistelligen Namen wählen";
// With the text above, this states a range of 3 to 8 characters: "AB" is too short, while
// "FINANZEN" with its 8 just fits. Both must agree with the limits the name check applies.
inline constexpr UiText kProfileNameTooLong = "Bitte nicht mehr als 8 Zeichen verwenden";
inline constexpr UiText kProfileNameSeparators = "Bitte keine Leerzeichen oder Semikolons im Profilnamen verwenden";
// The limit of 10 is written out in the sentence, so it does not follow a change of the limit in
// code.
inline constexpr UiText kProfileFull =
    "Mehr als 10 Anbieter können einem  Profil nicht hinzugefügt werden (Begrenzung des AOL-Clients)";

// Deleting a profile; "%1" is its name.
inline constexpr UiText kClearProfile = "Sind Sie sicher, daß alle Privaten Favoriten in %1 gelöscht werden sollen?";

}  // namespace navilot
