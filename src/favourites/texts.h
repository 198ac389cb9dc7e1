#pragma once

// The texts of the favourites, as UTF-8 literals; they become Windows-1252 bytes where
// they are shown (ansi::fromUtf8).

namespace navilot {

// The favourite commands of the main window.
inline constexpr const char* kSelectProviderToRemove = "Bitte zuerst einen Anbieter auswählen";
inline constexpr const char* kConfirmRemoval =
    "Sind Sie sicher, daß der Anbieter aus der Liste privater Favoriten gelöscht werden soll?";
inline constexpr const char* kProfileFileNotCreated =
    "Die Kurzwahl-Datei konnte nicht erzeugt werden. Möglicherweise haben Sie das Verzeichnis des AOL-Clients "
    "nicht richtig eingegeben. Überprüfen Sie Ihre Eingabe und wiederholen Sie den Vorgang.";
inline constexpr const char* kProfileExported =
    "Die Privaten Favoriten stehen jetzt im Kurzwahlen-Verzeichnis des AOL-Clients zur Verfügung.";
inline constexpr const char* kProviderFileNotCreated =
    "Der Anbieter konnte nicht in die Kurzwahl-Datei des AOL-Clients übernommen werden. Möglicherweise haben Sie "
    "dessen Verzeichnis nicht richtig eingegeben. Überprüfen Sie Ihre Eingabe und wiederholen Sie den Vorgang.";
inline constexpr const char* kProviderExported =
    "Der momentan selektierte Anbieter steht jetzt in der Kurwzahl-Datei des AOL-Clients zur Verfügung.";
inline constexpr const char* kNoKeyword =
    "Dieser Anbieter hat kein Kennwort und kann nicht in die Kurzwahl-Liste übernommen werden.";
inline constexpr const char* kNoName =
    "Dieser Anbieter hat keinen Namen und kann nicht in die Kurzwahl-Liste übernommen werden.";

// The two speed-dial dialogs.
inline constexpr const char* kClientDirectoryNeeded =
    "Hierfür benötigt Navilot das Verzeichnis, in dem Sie Ihren AOL-Client installiert haben. Geben Sie im "
    "Dialogfeld den Namen dieses Verzeichnisses ein, also beispielsweise C:\\AOL25i.";
inline constexpr const char* kClientDirectoryLabel = "Verzeichnis des AOL-Clients:";

// Taking a provider into a profile.
inline constexpr const char* kProfileNameTooShort = "Bitte einen mindestens dreistelligen Namen wählen";
inline constexpr const char* kProfileNameTooLong = "Bitte nicht mehr als 8 Zeichen verwenden";
inline constexpr const char* kProfileNameSeparators =
    "Bitte keine Leerzeichen oder Semikolons im Profilnamen verwenden";
inline constexpr const char* kProfileFull =
    "Mehr als 10 Anbieter können einem  Profil nicht hinzugefügt werden (Begrenzung des AOL-Clients)";

// Deleting a profile: "Sind Sie sicher, daß alle Privaten Favoriten in AUTO gelöscht werden sollen?"
inline constexpr const char* kClearProfileBefore = "Sind Sie sicher, daß alle Privaten Favoriten in ";
inline constexpr const char* kClearProfileAfter = " gelöscht werden sollen?";

}  // namespace navilot
