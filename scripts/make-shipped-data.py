#!/usr/bin/env python3
"""Writes data/AOLLISTE.TXT, the provider database that ships with Navilot.

The providers come from hand-kept lists, one block per field of business, below in
PROVIDERS. Every run writes the same bytes. The file is laid out exactly as Navilot
writes its database itself (Windows-1252, CR LF, seven field lines and an empty line per
provider, rows in name order), so that the first save of an untouched database gives
back the shipped file byte for byte.

Block header:  @CATEGORIES|REGION|info ~ info ~ ...   (defaults for the lines below)
Provider line: Name | KEYWORD;KEYWORD | CATEGORIES | REGION | info
Empty trailing fields take the defaults of the block; a default info is picked by a
checksum of the name, so that it does not change from run to run.
"""

import pathlib
import sys
import zlib

# The category codes in the order of the program's vocabulary; the entry form writes
# the codes of a provider in this order, and so do we.
CATEGORY_CODES = [
    "AO", "AU", "BA", "BI", "CO", "DA", "DL", "ER", "FI", "FR", "GE", "IM", "JO",
    "KL", "KO", "LA", "ME", "MS", "NA", "PO", "RE", "SI", "SP", "ST", "TK", "TS",
    "UW", "VA", "VB", "VL", "VS", "WI", "ZE",
]
REGION_CODES = ["A", "D", "F", "U", "J"]

HEADER = "[AOL-DATEN]"
MAX_LINE = 255        # the program reads at most this many bytes of a line
MAX_NAME = 45         # the result list has room for this many characters of a name
MAX_INFO = 60         # one line of the details pane
MAX_KEYWORDS = 4
MAX_CATEGORIES = 3

# A few providers come already collected in favourite profiles, so that a new user
# sees what the favourites and the speed-dial export do. Every name is followed by
# one blank, as the program writes it.
PROFILES = {
    "AOL Hilfe": "STANDARD ",
    "Der Spiegel": "STANDARD ",
    "Wetter": "STANDARD ",
    "Nachrichten-Ticker": "STANDARD ",
    "Stiftung Warentest": "STANDARD ",
    "Deutsche Bahn": "STANDARD REISE ",
    "Lufthansa": "REISE ",
    "Reise-Forum": "REISE ",
}

# Cities with a local area of their own ("<city> aktuell").
CITIES = [
    "Aachen", "Augsburg", "Berlin", "Bielefeld", "Bonn", "Bremen", "Chemnitz",
    "Dortmund", "Dresden", "Düsseldorf", "Essen", "Frankfurt", "Freiburg", "Hamburg",
    "Hannover", "Heidelberg", "Karlsruhe", "Kassel", "Kiel", "Köln", "Leipzig", "Mainz",
    "München", "Münster", "Nürnberg", "Regensburg", "Rostock", "Stuttgart", "Wiesbaden",
    "Würzburg",
]
CITY_INFOS = [
    "Stadtinfo: Ämter, Termine, Kultur und Lokales",
    "Was ist los in der Stadt? Kalender, Kino und Kneipen",
    "Bürgerservice, Stadtplan und Veranstaltungen",
    "Lokale Nachrichten, Freizeittips und Kleinanzeigen",
]

PROVIDERS = r"""
@AO|D|Bereich von AOL Deutschland ~ Service von AOL für alle Mitglieder ~ Kostenloser Bereich für alle Mitglieder von AOL
AOL Hilfe | HILFE;AOL HILFE | AO | D | Antworten auf Fragen zur AOL-Software, kostenlos
AOL Neuigkeiten | NEUIGKEITEN;AOL NEWS | AONA | | Was es Neues bei AOL gibt
AOL Mitgliederverzeichnis | MITGLIEDER;VERZEICHNIS | | | Mitglieder suchen und das eigene Profil anlegen
AOL Kennwort-Verzeichnis | KENNWORT;KENNWORTLISTE | AODA | | Alle Kennwörter des Dienstes im Überblick
AOL Schnuppertour | TOUR;SCHNUPPERTOUR | | | Ein Rundgang durch alle Bereiche von AOL
AOL Sicherheits-Center | SICHERHEIT;KENNWORTSCHUTZ | | | Schutz vor Kennwort-Fischern und Viren
AOL Jugendschutz | JUGENDSCHUTZ;KINDERSICHERUNG | | | Kindersicherung und Zugangsbeschränkungen
AOL Einwahlnummern | EINWAHL;NUMMERN;ZUGANG | AOTK | | Alle Einwahlknoten in Deutschland
AOL Abrechnung | ABRECHNUNG;RECHNUNG | | | Verbrauchte Onlinezeit und Gebühren abfragen
AOL Geschenk-Gutscheine | GUTSCHEIN;GESCHENKABO | | | AOL-Mitgliedschaft verschenken
AOL Live | LIVE;AOL LIVE | AOVA | | Programm der Live-Veranstaltungen
AOL Kurzwahl-Tips | KURZWAHL;GOTO | | | So richten Sie Ihre Kurzwahl-Liste ein
AOL Software-Update | UPGRADE;UPDATE | AOCO | | Die neueste Version der AOL-Software laden
Mitgliederservice | SERVICE;MITGLIEDERSERVICE | AODL | | Tarife, Adressänderung und Kündigung
Mitglieder werben Mitglieder | WERBEN;FREUNDE WERBEN | | | Freunde werben und Freistunden erhalten
Neu bei AOL | NEU BEI AOL;EINSTIEG | | | Erste Schritte für neue Mitglieder
Internet-Zentrum | INTERNET;WWW;WEB | AOKO | | Zugang zum World Wide Web, FTP und Gopher
Newsgroups | NEWSGROUPS;USENET | AOKO | | Tausende Diskussionsgruppen des Usenet
FTP-Zentrum | FTP;DATEIEN | AOKO | | Dateien von Servern im Internet laden
Gopher & WAIS | GOPHER;WAIS | AODAKO | | Datenbanken und Archive im Internet durchsuchen
E-Mail-Zentrum | EMAIL;E-MAIL;MAIL | AOKO | | E-Mail schreiben, lesen und verwalten
Treffpunkt Chat | CHAT;TREFFPUNKT;LOBBY | AOKO | | Live plaudern mit anderen Mitgliedern
Konferenzzentrum | KONFERENZ;AUDITORIUM | AOKOVA | | Live-Konferenzen mit prominenten Gästen
Software-Bibliothek | SOFTWARE;BIBLIOTHEK;DOWNLOAD | AOCO | | Shareware, Freeware und Treiber zum Laden
Kids Only | KIDS;KINDER | AOSI | | Spiele, Chat und Hausaufgabenhilfe für Kinder
Jugend-Treff | JUGEND;TEENS | AOFR | | Chat und Foren für Jugendliche
Marktplatz | MARKTPLATZ;EINKAUFEN;SHOPPING | AOTS | | Einkaufen rund um die Uhr im Online-Kaufhaus
Schwarzes Brett | SCHWARZES BRETT;BRETT | AOKL | | Kleinanzeigen der Mitglieder
Heimseiten-Werkstatt | HEIMSEITE;HOMEPAGE | AOKO | | Die eigene Seite im World Wide Web anlegen
Kanalübersicht | KANÄLE;KANAL | AO | | Alle Themenkanäle von AOL auf einen Blick
Mitglieder-Forum | FEEDBACK;VORSCHLÄGE | AO | | Lob, Kritik und Vorschläge an AOL

@ZENA|D|Tagesaktuelle Nachrichten, Lokales und Anzeigen ~ Die aktuelle Ausgabe mit Archiv und Leserforum ~ Nachrichten aus Politik, Wirtschaft, Sport und Kultur ~ Schlagzeilen des Tages und Kleinanzeigenmarkt
Süddeutsche Zeitung | SZ;SÜDDEUTSCHE
Frankfurter Allgemeine Zeitung | FAZ;FRANKFURTER ALLGEMEINE
Die Welt | WELT;DIE WELT
Die Zeit | ZEIT;DIE ZEIT | POZE | | Die Wochenzeitung für Politik, Wirtschaft und Kultur
Handelsblatt | HANDELSBLATT;HB | WIZE | | Deutschlands Wirtschafts- und Finanzzeitung
die tageszeitung | TAZ | NAPOZE
Frankfurter Rundschau | FR;RUNDSCHAU
Der Tagesspiegel | TAGESSPIEGEL
Berliner Morgenpost | MORGENPOST;BERLINER MORGENPOST
Berliner Zeitung | BERLINER ZEITUNG;BZ
Hamburger Abendblatt | ABENDBLATT
Hamburger Morgenpost | MOPO;HAMBURGER MORGENPOST
Kölner Stadt-Anzeiger | KSTA;STADT-ANZEIGER
Express | EXPRESS
Rheinische Post | RP;RHEINISCHE POST
Westdeutsche Allgemeine Zeitung | WAZ
Neue Westfälische | NW;NEUE WESTFÄLISCHE
Aachener Zeitung | AACHENER ZEITUNG;AZ
General-Anzeiger Bonn | GA BONN;GENERAL-ANZEIGER
Stuttgarter Zeitung | STZ;STUTTGARTER ZEITUNG
Badische Zeitung | BZ FREIBURG;BADISCHE ZEITUNG
Südkurier | SÜDKURIER
Mannheimer Morgen | MM;MANNHEIMER MORGEN
Münchner Merkur | MERKUR
tz München | TZ
Abendzeitung München | AZ MÜNCHEN;ABENDZEITUNG
Nürnberger Nachrichten | NN;NÜRNBERGER NACHRICHTEN
Augsburger Allgemeine | AUGSBURGER ALLGEMEINE
Main-Post | MAIN-POST;MAINPOST
Hannoversche Allgemeine Zeitung | HAZ
Neue Osnabrücker Zeitung | NOZ
Weser-Kurier | WESER-KURIER;WESERKURIER
Kieler Nachrichten | KN;KIELER NACHRICHTEN
Lübecker Nachrichten | LN;LÜBECKER NACHRICHTEN
Ostsee-Zeitung | OZ;OSTSEE-ZEITUNG
Märkische Allgemeine | MAZ
Sächsische Zeitung | SÄCHSISCHE ZEITUNG
Leipziger Volkszeitung | LVZ
Freie Presse | FREIE PRESSE
Mitteldeutsche Zeitung | MZ;MITTELDEUTSCHE
Thüringer Allgemeine | TA;THÜRINGER ALLGEMEINE
Darmstädter Echo | ECHO;DARMSTÄDTER ECHO
Rhein-Zeitung | RHEIN-ZEITUNG;RZ
Saarbrücker Zeitung | SZ SAAR;SAARBRÜCKER ZEITUNG
Bild | BILD;BILD-ZEITUNG
Neues Deutschland | ND;NEUES DEUTSCHLAND | NAPOZE
Welt am Sonntag | WAMS;WELT AM SONNTAG
Die Woche | WOCHE;DIE WOCHE
Rheinischer Merkur | RHEINISCHER MERKUR | POZE
USA Today | USA TODAY | | A
The New York Times | NYT;NEW YORK TIMES | | A
International Herald Tribune | IHT;HERALD TRIBUNE | | A
The Wall Street Journal Europe | WSJ;WALL STREET JOURNAL | WIZE | A
The Times | TIMES;THE TIMES | | U
The Guardian | GUARDIAN | | U
Financial Times | FT;FINANCIAL TIMES | WIZE | U
Le Monde | LE MONDE | | F
Le Figaro | FIGARO | | F
Libération | LIBERATION | | F
The Japan Times | JAPAN TIMES | | J
Nikkei Weekly | NIKKEI | WIZE | J
Neue Zürcher Zeitung | NZZ | | A
Der Standard | DERSTANDARD;STANDARD WIEN | | A

@ZE|D|Die aktuelle Ausgabe mit Leserbriefen und Archiv ~ Das Magazin online: Themen, Tests und Forum ~ Aus dem aktuellen Heft, dazu Abo-Service ~ Die Redaktion im Gespräch mit den Lesern
Der Spiegel | SPIEGEL;DER SPIEGEL | NAPOZE | | Das deutsche Nachrichtenmagazin
Focus | FOCUS | NAZE | | Das moderne Nachrichtenmagazin
Stern | STERN | NAZE
Bunte | BUNTE
Brigitte | BRIGITTE
Freundin | FREUNDIN
Für Sie | FÜR SIE
Bild der Frau | BILD DER FRAU
Cosmopolitan | COSMO;COSMOPOLITAN
Max | MAX
Tempo | TEMPO
Prinz | PRINZ | STZE | | Das Stadtmagazin mit Szenetips aus vielen Städten
Capital | CAPITAL | WIZE
Wirtschaftswoche | WIWO;WIRTSCHAFTSWOCHE | WIZE
Impulse | IMPULSE | WIZE
Manager Magazin | MANAGER MAGAZIN | WIZE
Börse Online | BÖRSE ONLINE | FIZE
Finanztest | FINANZTEST | FIZE
test | TEST | DLZE | | Warentests und Dienstleistungstests im Überblick
Öko-Test | ÖKOTEST;ÖKO-TEST | UWZE | | Produkte auf dem Prüfstand von Gesundheit und Umwelt
GEO | GEO | BIZE
Merian | MERIAN | REZE
ADAC Motorwelt | MOTORWELT | AUZE
auto motor und sport | AMS;AUTO MOTOR SPORT | AUZE
Auto Bild | AUTO BILD | AUZE
kicker | KICKER | SPZE
Sport Bild | SPORT BILD | SPZE
tennis magazin | TENNIS MAGAZIN | SPZE
Golf Journal | GOLF JOURNAL | SPZE
Yacht | YACHT | SPZE
Fit for Fun | FIT FOR FUN | GESPZE
Men's Health | MENS HEALTH | GEZE
Playboy | PLAYBOY | ERZE
TV Spielfilm | TV SPIELFILM;SPIELFILM | MEZE
TV Movie | TV MOVIE | MEZE
Hörzu | HÖRZU | MEZE
Gong | GONG | MEZE
Bravo | BRAVO | MEZE
Eltern | ELTERN | GEZE
Schöner Wohnen | SCHÖNER WOHNEN | IMZE
Essen & Trinken | ESSEN UND TRINKEN | FRZE
Der Feinschmecker | FEINSCHMECKER | FRZE
c't | CT;C'T;HEISE CT | COZE | | Magazin für Computertechnik
iX | IX | COZE | | Magazin für professionelle Informationstechnik
CHIP | CHIP | COZE
PC Welt | PC WELT;PCWELT | COZE
PC Professionell | PC PRO;PC PROFESSIONELL | COZE
PC Magazin | PC MAGAZIN | COZE
DOS International | DOS INTERNATIONAL;DOS | COZE
Computer Bild | COMPUTER BILD | COZE
PC Player | PC PLAYER | COSIZE
PC Games | PC GAMES | COSIZE
Power Play | POWER PLAY | COSIZE
Amiga Magazin | AMIGA MAGAZIN | COZE
Macwelt | MACWELT | COZE
Screen Multimedia | SCREEN | COZE
Internet World | INTERNET WORLD | COKOZE
Online Today | ONLINE TODAY | COKOZE
Funkschau | FUNKSCHAU | TKZE
Connect | CONNECT | TKZE
Elektor | ELEKTOR | COZE
Stereo | STEREO | MEZE
Audio | AUDIO | MEZE
stereoplay | STEREOPLAY | MEZE
Musikexpress | MUSIKEXPRESS;ME SOUNDS | MEZE
Rolling Stone | ROLLING STONE | MEZE
Cinema | CINEMA | MEZE
Emma | EMMA | POZE
Natur | NATUR | UWZE
P.M. Magazin | PM;P.M. | BIZE
Bild der Wissenschaft | BDW;BILD DER WISSENSCHAFT | BIZE
Spektrum der Wissenschaft | SPEKTRUM | BIZE
Psychologie Heute | PSYCHOLOGIE | BIGEZE
Reise & Preise | REISE UND PREISE | REZE
Titanic | TITANIC | SIZE | | Das endgültige Satiremagazin
Micky Maus | MICKY MAUS | SIZE
Yps | YPS | SIZE | | Das Heft mit dem Gimmick
Frau im Spiegel | FRAU IM SPIEGEL
Quick | QUICK | NAZE
Kraut & Rüben | KRAUT UND RÜBEN | FRUWZE
Mein schöner Garten | SCHÖNER GARTEN | FRZE
Ein Herz für Tiere | HERZ FÜR TIERE | FRZE
Foto Magazin | FOTOMAGAZIN | FRZE
Modelleisenbahner | MODELLEISENBAHNER | FRZE
Der Aktionär | AKTIONÄR | FIZE
Apotheken Umschau | APOTHEKEN UMSCHAU | GEZE

@ME|D|Programm, Sendetermine und Hintergründe ~ Programmvorschau, Moderatoren und Zuschauerforum ~ Das Programm der Woche und Infos zu den Sendungen ~ Hörer und Zuschauer im Gespräch mit der Redaktion
ARD | ARD;ERSTES | MENA | | Das Erste: Programm und Service
Tagesschau | TAGESSCHAU | MENA | | Die Nachrichten im Ersten
ZDF | ZDF | MENA | | Zweites Deutsches Fernsehen
heute-Nachrichten | HEUTE | MENA
Westdeutscher Rundfunk | WDR
Norddeutscher Rundfunk | NDR
Bayerischer Rundfunk | BR;BAYERISCHER RUNDFUNK
Südwestfunk | SWF
Hessischer Rundfunk | HR
Mitteldeutscher Rundfunk | MDR
Sender Freies Berlin | SFB
Radio Bremen | RADIO BREMEN;RB
Saarländischer Rundfunk | SR;SAARLÄNDISCHER RUNDFUNK
Deutsche Welle | DW;DEUTSCHE WELLE | LAMENA
DeutschlandRadio | DEUTSCHLANDRADIO;DLF
3sat | 3SAT | | | Das Kulturprogramm von ZDF, ORF und SRG
arte | ARTE | | F | Der europäische Kulturkanal
RTL Television | RTL
SAT.1 | SAT1;SAT.1
ProSieben | PRO7;PROSIEBEN
VOX | VOX
RTL 2 | RTL2;RTL 2
Kabel 1 | KABEL1;KABEL 1
Super RTL | SUPER RTL
n-tv | NTV;N-TV | MENA | | Der Nachrichtensender
DSF Deutsches Sportfernsehen | DSF | MESP
Eurosport | EUROSPORT | MESP | F
VIVA | VIVA | | | Musikfernsehen aus Köln
MTV Europe | MTV | | U
CNN International | CNN | MENA | A
BBC World Service | BBC | MENA | U
Premiere | PREMIERE | | | Das Abonnementfernsehen
Radio FFH | FFH
Antenne Bayern | ANTENNE BAYERN
Radio Hamburg | RADIO HAMBURG
104.6 RTL | 104.6;RTL BERLIN | | | Berlins Hit-Radio
SWF3 | SWF3
Bayern 3 | BAYERN3;BAYERN 3
Eins Live | EINSLIVE;1LIVE
Klassik Radio | KLASSIK RADIO
AFN Europe | AFN | | A
Quarks & Co | QUARKS | BIME | | Wissenschaft im WDR-Fernsehen
Die Sendung mit der Maus | MAUS;SENDUNG MIT DER MAUS | MESI
Wetten, dass..? | WETTEN DASS | MESI
Lindenstraße | LINDENSTRASSE | MESI
Tatort | TATORT
X-Files Fanclub Deutschland | XFILES;AKTE X | MESI | | Fans der Serie Akte X unter sich
Kinoprogramm | KINO;KINOPROGRAMM | MEVA | | Was läuft wo? Das Kinoprogramm vieler Städte
Constantin Film | CONSTANTIN
Kinowelt | KINOWELT
Warner Bros. | WARNER BROS | | A
20th Century Fox | FOX;20TH CENTURY FOX | | A | Neue Filme, Trailer und Stars
Cinemaxx | CINEMAXX | MEVA
BMG Ariola | BMG;ARIOLA
Sony Music | SONY MUSIC
EMI Electrola | EMI
Warner Music | WARNER MUSIC
PolyGram | POLYGRAM
ZYX Music | ZYX | | | Dance, Techno und Maxi-CDs
Hitparade | CHARTS;HITPARADE | MESI | | Die aktuellen Verkaufscharts jede Woche
Musik-Forum | MUSIK | | | Rund um die Musik: Stars, Konzerte, Platten
Klassik-Forum | KLASSIK
Jazz-Forum | JAZZ
Rock & Pop Forum | ROCK;POP
Journalisten-Forum | JOURNALISTEN;PRESSE | MEVB
dpa Deutsche Presse-Agentur | DPA | MENA
AP Associated Press | AP | MENA | A
Reuters | REUTERS | MENA | U
AFP Agence France-Presse | AFP | MENA | F
sid Sport-Informations-Dienst | SID | NASP
Nachrichten-Ticker | TICKER;NACHRICHTEN | NA | | Die neuesten Meldungen rund um die Uhr
Wetter | WETTER | NA | | Das Wetter für Deutschland und die Welt
Deutscher Wetterdienst | DWD | DLNA
Verkehrsmeldungen | VERKEHR;STAU | AUNA | | Staus und Baustellen auf deutschen Autobahnen
"""

PROVIDERS += r"""
@BA|D|Kontoführung, Kredite und Geldanlage ~ Filialen, Konditionen und Service rund ums Konto ~ Aktuelle Zinsen, Produkte und Ansprechpartner ~ Ihre Bank im Netz: Angebote und Beratung
Deutsche Bank | DEUTSCHE BANK | BAFI
Dresdner Bank | DRESDNER | BAFI
Commerzbank | COMMERZBANK;COBA | BAFI
Bayerische Vereinsbank | VEREINSBANK | BAFI
Bayerische Hypotheken- und Wechsel-Bank | HYPO;HYPO-BANK | BAFI
BfG Bank | BFG
Deutsche Postbank | POSTBANK
Citibank Privatkunden | CITIBANK
Advance Bank | ADVANCE | | | Die Direktbank: Konto per Telefon und PC
Bank 24 | BANK24;BANK 24 | | | Bankgeschäfte rund um die Uhr
Direkt Anlage Bank | DAB;DIREKT ANLAGE | BAFI
comdirect bank | COMDIRECT | BAFI
Deutsche Bundesbank | BUNDESBANK | BAWI | | Geldpolitik, Statistiken und Monatsberichte
Westdeutsche Landesbank | WESTLB
Bayerische Landesbank | BAYERNLB;LANDESBANK BAYERN
Hessische Landesbank | HELABA
Deutscher Sparkassen- und Giroverband | DSGV;SPARKASSE | BAVB
Bundesverband der Volksbanken | BVR;VOLKSBANK | BAVB
Kreditanstalt für Wiederaufbau | KFW | BAWI
Ökobank | ÖKOBANK | BAUW | | Die Bank für ökologische und soziale Projekte
Quelle Bank | QUELLE BANK
Allgemeine Deutsche Direktbank | DIBA
Volkswagen Bank | VW BANK | AUBA
BMW Bank | BMW BANK | AUBA
Bank Austria | BANK AUSTRIA | | A
Schweizerische Bankgesellschaft | UBS | | A
Credit Suisse | CREDIT SUISSE | | A
Barclays Bank | BARCLAYS | | U
Crédit Lyonnais | CREDIT LYONNAIS | | F
Bank of Tokyo | BANK OF TOKYO | | J
Chase Manhattan | CHASE | | A
Stadtsparkasse München | SSK MÜNCHEN
Hamburger Sparkasse | HASPA
Stadtsparkasse Köln | SPARKASSE KÖLN
Stadtsparkasse Düsseldorf | SPARKASSE DÜSSELDORF
Frankfurter Sparkasse | FRASPA
Stadtsparkasse Hannover | SPARKASSE HANNOVER
Die Sparkasse Bremen | SPARKASSE BREMEN
Berliner Sparkasse | SPARKASSE BERLIN
Sparkasse Leipzig | SPARKASSE LEIPZIG
Stadtsparkasse Dresden | SPARKASSE DRESDEN
Landesgirokasse Stuttgart | LAGIRO
Stadtsparkasse Nürnberg | SPARKASSE NÜRNBERG
Berliner Volksbank | VOLKSBANK BERLIN
Volksbank Stuttgart | VOLKSBANK STUTTGART
Frankfurter Volksbank | VOLKSBANK FRANKFURT
Kölner Bank von 1867 | KÖLNER BANK
Münchner Bank | MÜNCHNER BANK
Raiffeisenbank München | RAIBA MÜNCHEN
Sparda-Bank Hamburg | SPARDA HAMBURG
LBS Bausparkasse | LBS | BAIM | | Bausparen, Baufinanzierung und Immobilien
Bausparkasse Schwäbisch Hall | SCHWÄBISCH HALL | BAIM
Wüstenrot | WÜSTENROT | BAIM
BHW Bausparkasse | BHW | BAIM
Bankleitzahlen | BLZ;BANKLEITZAHLEN | BADA | | Alle Bankleitzahlen Deutschlands zum Nachschlagen
Hypothekenzinsen | ZINSEN;HYPOTHEKEN | BAIM | | Die aktuellen Zinsen für Baugeld im Vergleich

@FI|D|Kurse, Analysen und Tips zur Geldanlage ~ Informationen für Anleger und Sparer ~ Produkte, Preise und Beratung für Privatanleger ~ Rund ums Geld: Anlage, Vorsorge und Steuern
Deutsche Börse | DEUTSCHE BÖRSE;BÖRSE | FIWI | | Kurse, Indizes und Termine der Börse
Börsenkurse aktuell | KURSE;AKTIENKURSE | FINA | | Aktien, Renten und Optionsscheine, 15 Minuten verzögert
DAX-Ticker | DAX | FINA
Devisenkurse | DEVISEN;WECHSELKURSE | | | Sorten und Devisen zum Tagesschluss
Fonds-Vergleich | FONDS;INVESTMENTFONDS | DAFI
DWS Investment | DWS
Deka Investment | DEKA
Union Investment | UNION INVESTMENT
Fidelity Investments | FIDELITY | | A
BVI Investment-Verband | BVI | FIVB
MLP Finanzdienstleistungen | MLP
Deutsche Vermögensberatung | DVAG
Börsenspiel | BÖRSENSPIEL | FISI | | Mit virtuellem Depot an der Börse spekulieren
Aktienforum | AKTIENFORUM
Geldanlage-Forum | GELDANLAGE
Steuertips | STEUERN;STEUERTIPS | DLFI | | Tips und Termine für die Steuererklärung
Eurocard | EUROCARD
VISA Deutschland | VISA
American Express | AMEX;AMERICAN EXPRESS | | A
Diners Club | DINERS
Schufa | SCHUFA | DAFI
Creditreform | CREDITREFORM | DAWI
Hoppenstedt | HOPPENSTEDT | DAWI
Degussa Edelmetalle | DEGUSSA GOLD;GOLD | | | Gold, Silber und Münzen: Kurse und Verkauf
Deutsche Leasing | DEUTSCHE LEASING
DSW Schutzvereinigung Wertpapierbesitz | DSW | FIVB
Dow Jones News | DOW JONES | FINA | A
Bloomberg Business News | BLOOMBERG | FINA | A
vwd Vereinigte Wirtschaftsdienste | VWD | FINAWI
Reuters Finanznachrichten | REUTERS FINANZ | FINA | U

@VS|D|Versicherungen, Tarife und Schadenmeldung ~ Beratung, Vertreter in Ihrer Nähe und Tarifrechner ~ Absicherung für Familie, Haus und Auto ~ Leistungen, Tarife und Ansprechpartner
Allianz Versicherung | ALLIANZ
AXA Colonia | COLONIA;AXA
Victoria Versicherungen | VICTORIA
Hamburg-Mannheimer | HAMBURG-MANNHEIMER;HMI
DKV Deutsche Krankenversicherung | DKV | GEVS
Debeka | DEBEKA
HUK-Coburg | HUK;HUK-COBURG | AUVS
R+V Versicherung | R+V;RUV
Provinzial | PROVINZIAL
Aachener und Münchener | AMB;AACHENER UND MÜNCHENER
Gothaer Versicherungen | GOTHAER
Nürnberger Versicherung | NÜRNBERGER
Württembergische Versicherung | WÜRTTEMBERGISCHE
LVM Versicherungen | LVM
Barmenia | BARMENIA
DBV-Winterthur | DBV;WINTERTHUR
Deutscher Herold | HEROLD
Alte Leipziger | ALTE LEIPZIGER
Cosmos Direkt | COSMOS;COSMOSDIREKT | | | Die Direktversicherung: günstig ohne Vertreter
Zürich Versicherung | ZÜRICH VERSICHERUNG | | A
Münchener Rück | MÜNCHENER RÜCK | VSWI | | Die Rückversicherung: Geschäftsberichte und Studien
DEVK | DEVK
ARAG Rechtsschutz | ARAG
D.A.S. Rechtsschutz | DAS RECHTSSCHUTZ
ELVIA Reiseversicherung | ELVIA | REVS
Lloyd's of London | LLOYDS | | U
Gesamtverband der Versicherungswirtschaft | GDV | VBVS
Versicherungs-Vergleich | VERSICHERUNGSVERGLEICH | DAVS | | Tarife vieler Versicherer im Vergleich
AOK Bundesverband | AOK | GEVS | | Die Gesundheitskasse
Barmer Ersatzkasse | BARMER | GEVS
DAK Deutsche Angestellten-Krankenkasse | DAK | GEVS
Techniker Krankenkasse | TK;TECHNIKER | GEVS
Kaufmännische Krankenkasse | KKH | GEVS
BKK Bundesverband | BKK | GEVS
Bundesversicherungsanstalt für Angestellte | BFA;RENTENVERSICHERUNG | | | Rente, Rehabilitation und Versicherungskonto

@RE|D|Angebote, Kataloge und Buchung im Reisebüro ~ Reiseziele, Preise und Last-Minute-Angebote ~ Urlaubstips, Prospekte und Reiseberichte ~ Flugpläne, Tarife und Sonderangebote
Lufthansa | LUFTHANSA;LH | | | Flugpläne, Tarife und Miles & More
Condor Flugdienst | CONDOR
LTU | LTU
Hapag-Lloyd Flug | HAPAG-LLOYD
Deutsche BA | DEUTSCHE BA
Eurowings | EUROWINGS
Air Berlin | AIR BERLIN
British Airways | BRITISH AIRWAYS;BA FLUG | | U
Air France | AIR FRANCE | | F
Japan Airlines | JAL;JAPAN AIRLINES | | J
American Airlines | AMERICAN AIRLINES | | A
Swissair | SWISSAIR | | A
Austrian Airlines | AUA;AUSTRIAN | | A
Flughafen Frankfurt | FRA;FLUGHAFEN FRANKFURT | | | Ankunft, Abflug und Parken am Rhein-Main-Flughafen
Flughafen München | MUC;FLUGHAFEN MÜNCHEN
Berliner Flughäfen | TEGEL;FLUGHAFEN BERLIN
TUI Touristik Union International | TUI
NUR Touristic | NUR;NECKERMANN REISEN
ITS Reisen | ITS
DER Deutsches Reisebüro | DER;REISEBÜRO
Jahn Reisen | JAHN
Meier's Weltreisen | MEIERS;WELTREISEN
Studiosus Studienreisen | STUDIOSUS | BIRE
Ameropa Reisen | AMEROPA | AURE | | Bahnreisen, Städtereisen und Hotels
Alltours | ALLTOURS
ADAC Reisen | ADAC REISEN | AURE
Robinson Club | ROBINSON
Club Méditerranée | CLUB MED | | F
Aldiana | ALDIANA
Öger Tours | ÖGER;ÖGER TOURS | | | Urlaub in der Türkei und am Mittelmeer
Last-Minute-Börse | LAST MINUTE;LASTMINUTE | | | Kurzfristige Angebote zu Schnäppchenpreisen
Kuoni Reisen | KUONI | | A
Thomas Cook | THOMAS COOK | | U
Steigenberger Hotels | STEIGENBERGER
Maritim Hotels | MARITIM
Kempinski Hotels | KEMPINSKI
Best Western Deutschland | BEST WESTERN
Holiday Inn | HOLIDAY INN | | A
Mövenpick Hotels | MÖVENPICK | | A
Deutsches Jugendherbergswerk | DJH;JUGENDHERBERGE | REVB
Ferienwohnungs-Börse | FEWO;FERIENWOHNUNG | IMRE
Campingführer | CAMPING;CAMPINGPLATZ | FRRE
Deutsche Bahn | BAHN;DEUTSCHE BAHN | AURE | | Fahrplan, Preise und Angebote der Bahn
Bahn-Fahrplanauskunft | FAHRPLAN;KURSBUCH | AUDARE | | Verbindungen von Bahnhof zu Bahnhof
Mitfahrzentrale | MITFAHRZENTRALE;MFZ | AURE
Sixt Autovermietung | SIXT | AURE
Hertz Autovermietung | HERTZ | AURE
Avis Autovermietung | AVIS | AURE
Europcar | EUROPCAR | AURE
Hapag-Lloyd Kreuzfahrten | KREUZFAHRTEN;HAPAG KREUZFAHRT
Deutsche Zentrale für Tourismus | DZT | LARE
Österreich Werbung | ÖSTERREICH;AUSTRIA | LARE | A | Urlaub in Österreich: Regionen, Orte und Unterkünfte
Schweiz Tourismus | SCHWEIZ | LARE | A
Spanisches Fremdenverkehrsamt | SPANIEN | LARE | A
ENIT Italienische Zentrale für Tourismus | ITALIEN;ENIT | LARE | A
Maison de la France | FRANKREICH | LARE | F
British Tourist Authority | BTA;GROSSBRITANNIEN | LARE | U
Japan National Tourist Organization | JNTO;JAPAN | LARE | J
Visit USA Committee | USA;VISIT USA | LARE | A
Griechische Zentrale für Fremdenverkehr | GRIECHENLAND | LARE | A
Türkisches Informationsbüro | TÜRKEI | LARE | A
Irland Information | IRLAND | LARE | A
Kanada Tourismus | KANADA | LARE | A
Ägyptisches Fremdenverkehrsamt | ÄGYPTEN | LARE | A | Pyramiden, Nilkreuzfahrten und Badeurlaub
Mallorca-Forum | MALLORCA
Tourismusverband Mecklenburg-Vorpommern | OSTSEE;MECKLENBURG URLAUB
Nordsee-Urlaub | NORDSEE
Insel Sylt | SYLT
Harz Tourismus | HARZ
Schwarzwald Tourismusverband | SCHWARZWALD
Bodensee-Tourismus | BODENSEE
Allgäu Marketing | ALLGÄU
Oberbayern Tourismus | OBERBAYERN
Lüneburger Heide | LÜNEBURGER HEIDE
Berlin Tourismus Marketing | BTM;BERLIN TOURISMUS | REST
Hamburg Tourismus | HAMBURG TOURISMUS | REST
Fremdenverkehrsamt München | MÜNCHEN TOURISMUS | REST
Reise-Forum | REISEFORUM;URLAUB | | | Reisende tauschen Tips und Erfahrungen aus
Reisewetter | REISEWETTER | NARE | | Das Wetter in den Urlaubsgebieten
Reisehinweise des Auswärtigen Amtes | REISEHINWEISE;REISEWARNUNGEN | LAPORE | | Sicherheitslage und Einreisebestimmungen weltweit
Visa-Service | VISUM;VISASERVICE | DLRE | | Visa für alle Länder schnell und bequem besorgt
"""

PROVIDERS += r"""
@SP|D|Ergebnisse, Tabellen und Termine ~ Neuigkeiten aus Verein und Verband ~ Spielberichte, Statistiken und Fan-Forum ~ Aktuelles, Termine und Treffpunkt für Fans
1. FC Köln Fanclub | FC KÖLN;GEISSBÖCKE | | | Die Fans der Geißböcke unter sich
1. FC Kaiserslautern | FCK;LAUTERN
1. FC Nürnberg | FCN;CLUB NÜRNBERG
FC Bayern München | FC BAYERN;BAYERN MÜNCHEN
Borussia Dortmund | BVB;BORUSSIA DORTMUND
Borussia Mönchengladbach | GLADBACH;BORUSSIA
SV Werder Bremen | WERDER
Hamburger SV | HSV
VfB Stuttgart | VFB
FC Schalke 04 | SCHALKE;S04
Bayer 04 Leverkusen | BAYER 04;LEVERKUSEN
Eintracht Frankfurt | EINTRACHT;SGE
Karlsruher SC | KSC
TSV 1860 München | 1860;LÖWEN
SC Freiburg | SCF;SC FREIBURG
VfL Bochum | VFL BOCHUM
F.C. Hansa Rostock | HANSA
FC St. Pauli | ST PAULI;ST. PAULI
Hertha BSC | HERTHA
Hannover 96 | H96;HANNOVER 96
Deutscher Fußball-Bund | DFB | SPVB | | Nationalmannschaft, Pokal und Schiedsrichter
Bundesliga-Ergebnisse | BUNDESLIGA;TABELLE | NASP | | Alle Spiele, Tore und Tabellen der 1. und 2. Liga
Fußball-Forum | FUSSBALL
Fußball-WM 1998 | WM 98;WM98 | SPVA | F
Fußball-EM 1996 | EM 96;EM96 | SPVA | U
Olympische Spiele Atlanta 1996 | OLYMPIA;ATLANTA 96 | SPVA | A
NOK für Deutschland | NOK | SPVB
Deutscher Sportbund | DSB | SPVB
Deutscher Tennis Bund | DTB;TENNIS | SPVB
Deutscher Skiverband | DSV;SKI | SPVB
Deutscher Handball-Bund | DHB;HANDBALL | SPVB
Deutsche Eishockey-Liga | DEL;EISHOCKEY
Kölner Haie | HAIE
Düsseldorfer EG | DEG
Adler Mannheim | ADLER
Eisbären Berlin | EISBÄREN
THW Kiel | THW KIEL;ZEBRAS KIEL
Alba Berlin | ALBA
Formel 1 aktuell | FORMEL1;F1 | NASP | | Rennen, Fahrer und WM-Stand der Formel 1
Motorsport-Forum | MOTORSPORT | AUSP
Deutsche Tourenwagen-Meisterschaft | DTM | AUSP
Nürburgring | NÜRBURGRING | SPVA
Tour de France | TOUR DE FRANCE | SPVA | F
Wimbledon | WIMBLEDON | SPVA | U
NBA Basketball | NBA | | A
NFL Football | NFL | | A
Frankfurt Galaxy | GALAXY
Golf-Forum | GOLF
Tennis-Treff | TENNISTREFF
Segel-Forum | SEGELN | FRSP
Surf-Forum | WINDSURFEN | FRSP
Deutsche Reiterliche Vereinigung | FN;REITEN | SPVB
Deutscher Alpenverein | DAV;ALPENVEREIN | SPVB | | Hütten, Touren und Sektionen des DAV
Lauf-Treff | LAUFEN;JOGGING | GESP
Deutscher Schachbund | SCHACHBUND | SISPVB
Sport-Ticker | SPORTTICKER | NASP
Schneebericht | SCHNEEBERICHT;SKIWETTER | RESP | | Schneehöhen und Liftbetrieb in den Alpen
DLRG | DLRG;RETTUNGSSCHWIMMER | SPVB

@CO|D|Produkte, Treiber und Support ~ Produktinfos, Updates und technischer Support ~ Neuheiten, Preise und Händlerverzeichnis ~ Fragen und Antworten rund um PC und Software
Microsoft Deutschland | MICROSOFT;MS
IBM Deutschland | IBM
Apple Computer | APPLE;MACINTOSH
Compaq Computer | COMPAQ
Hewlett-Packard | HP;HEWLETT-PACKARD
Siemens Nixdorf | SNI;SIEMENS NIXDORF
Vobis Microcomputer | VOBIS | COTS
Escom | ESCOM | COTS
Commodore | COMMODORE;AMIGA
Atari | ATARI
Dell Computer | DELL
Gateway 2000 | GATEWAY | | A
Toshiba | TOSHIBA | | J
Sony | SONY | COME | J
NEC | NEC | | J
Fujitsu | FUJITSU | | J
Epson Deutschland | EPSON
Canon | CANON | | J
Brother | BROTHER | | J
Acer Computer | ACER
Elsa | ELSA
Creative Labs | CREATIVE;SOUNDBLASTER | | A
Matrox | MATROX | | A
Iomega | IOMEGA;ZIP | | A
Logitech | LOGITECH
Novell | NOVELL;NETWARE
Lotus Development | LOTUS
Borland | BORLAND;DELPHI
Symantec | SYMANTEC;NORTON
Corel | COREL | | A
Adobe Systems | ADOBE;PHOTOSHOP
Intel | INTEL;PENTIUM
AMD | AMD
Netscape | NETSCAPE;NAVIGATOR | COKO | A
Star Division | STAR DIVISION;STAROFFICE
SAP | SAP | COWI
Software AG | SOFTWARE AG
Data Becker | DATA BECKER | COVL
Markt & Technik | MARKT UND TECHNIK;M+T | COVL
Heise Verlag | HEISE | COVL
Vogel Verlag | VOGEL | COVL
Oracle | ORACLE
Autodesk | AUTODESK;AUTOCAD
Quark | QUARK;XPRESS | | A
G Data Software | GDATA;G DATA
Lexware | LEXWARE | COFI
Blue Byte | BLUE BYTE;SIEDLER | COSI
Ascaron | ASCARON | COSI
Electronic Arts | EA;ELECTRONIC ARTS | COSI | A
LucasArts | LUCASARTS | COSI | A
id Software | ID SOFTWARE;DOOM | COSI | A
Sierra On-Line | SIERRA | COSI | A
Ubi Soft | UBI SOFT | COSI | F
Infogrames | INFOGRAMES | COSI | F
Nintendo | NINTENDO | COSI | J
Sega | SEGA | COSI | J
Sony PlayStation | PLAYSTATION | COSI | J
Konami | KONAMI | COSI | J
Media Markt | MEDIA MARKT | COTS
Saturn Hansa | SATURN | COTS
Conrad Electronic | CONRAD | COTS | | Elektronik, Computer und Bauteile im Versand
Pearl Agency | PEARL | COTS
Windows-Forum | WINDOWS;WIN95 | | | Alles zu Windows 3.1, Windows 95 und Windows NT
OS/2-Forum | OS/2;OS2
Mac-Forum | MAC;MAC-FORUM
Amiga-Forum | AMIGA-FORUM
Linux-Forum | LINUX;UNIX
Programmierer-Forum | PROGRAMMIEREN;PASCAL;C++
Datenbank-Forum | DBASE;ACCESS
Grafik-Forum | GRAFIK;DTP
Sound & MIDI Forum | MIDI;SOUND
Multimedia-Forum | MULTIMEDIA;CD-ROM
Spiele-Forum | SPIELE;GAMES | COSI | | Tips, Lösungen und Demos zu Computerspielen
Hardware-Forum | HARDWARE
Virenschutz-Forum | VIRUS;ANTIVIRUS
Shareware-Forum | SHAREWARE
Netzwerk-Forum | NETZWERK;LAN
Modem & DFÜ Forum | MODEM;DFÜ | COTK
Internet-Einsteiger | INTERNET EINSTEIGER;HTML | COKO
Computer-Einsteiger | EINSTEIGER;PC-HILFE | | | Hilfe für alle, die mit dem PC gerade anfangen
Computer-Kleinanzeigen | PC-MARKT;COMPUTERMARKT | COKL
Chaos Computer Club | CCC;CHAOS | COVB
Gesellschaft für Informatik | GI;INFORMATIK | BICOVB

@TK|D|Tarife, Geräte und Service ~ Neue Produkte und Dienste rund ums Telefon ~ Netze, Tarife und Kundenservice ~ Technik, Preise und Händlerverzeichnis
Deutsche Telekom | TELEKOM;DTAG | | | Telefon, ISDN und Tarife der Telekom
DeTeMobil D1 | D1;T-MOBIL
Mannesmann Mobilfunk D2 | D2;MANNESMANN MOBILFUNK
E-Plus Mobilfunk | E-PLUS;EPLUS
Viag Interkom | VIAG INTERKOM;INTERKOM
o.tel.o | OTELO
Motorola | MOTOROLA | | A
Nokia Mobiltelefone | NOKIA | | A
Ericsson | ERICSSON | | A
Siemens Telefone | SIEMENS TELEFON
Telefonbuch Deutschland | TELEFONBUCH | DATK | | Rufnummern aller Telefonkunden in Deutschland
Gelbe Seiten | GELBE SEITEN;BRANCHEN | DATK
Das Örtliche | ÖRTLICHE;DAS ÖRTLICHE | DATK
Handy-Forum | HANDY;MOBILFUNK
Funkamateure DARC | DARC;AMATEURFUNK | FRTKVB
CB-Funk-Forum | CB-FUNK;CB
Cityruf | CITYRUF
Quix | QUIX | | | Der Funkrufdienst für Textnachrichten
US Robotics | USR;US ROBOTICS | COTK | A
ZyXEL | ZYXEL | COTK | A
Teles | TELES;ISDN-KARTE | COTK
AVM Computersysteme | AVM;FRITZ | COTK
ISDN-Forum | ISDN | COTK
Telefontarife | TARIFE;TELEFONTARIFE | | | Was kostet das Gespräch? Tarife im Vergleich
Telefon-Forum | TELEKOMMUNIKATION;TELEFON
Vorwahl-Verzeichnis | VORWAHL;VORWAHLEN | DATK

@KO|D|Nachrichten schnell und sicher übermitteln ~ Kommunikation rund um die Welt ~ Treffpunkt und Hilfe für Vielschreiber
Telefax-Dienst | FAX;TELEFAX
Mailbox-Forum | MAILBOX;BBS
FidoNet Deutschland | FIDO;FIDONET
Z-Netz | ZNETZ;Z-NETZ | | | Das deutsche Mailbox-Netz
Brieffreundschaften | BRIEFFREUNDE | FRKO
Online-Knigge | NETIKETTE;KNIGGE | | | Gutes Benehmen in Chat, Foren und E-Mail
Deutsche Post | DEUTSCHE POST;PORTO | DLKO | | Porto, Postleitzahlen und Filialen
Übersetzungsdienst | ÜBERSETZUNG;DOLMETSCHER | DLKO | | Übersetzungen in alle Sprachen, schnell und günstig
"""

PROVIDERS += r"""
@VL|D|Neuerscheinungen, Autoren und Leseproben ~ Das Programm des Verlages mit Bestellservice ~ Bücher, Autoren und Veranstaltungen ~ Verlagsprogramm, Bestseller und Lesungen
Bertelsmann | BERTELSMANN | MEVL
Gruner + Jahr | G+J;GRUNER UND JAHR | VLZE
Axel Springer Verlag | SPRINGER;AXEL SPRINGER | VLZE
Heinrich Bauer Verlag | BAUER VERLAG | VLZE
Burda | BURDA | VLZE
Rowohlt | ROWOHLT;RORORO
S. Fischer Verlag | FISCHER VERLAG
Suhrkamp | SUHRKAMP
dtv Deutscher Taschenbuch Verlag | DTV
Droemer Knaur | KNAUR
Heyne Verlag | HEYNE
Goldmann Verlag | GOLDMANN
Bastei Lübbe | BASTEI;LÜBBE
Ravensburger | RAVENSBURGER | SIVL | | Spiele, Puzzles und Kinderbücher
Diogenes Verlag | DIOGENES | | A
Kiepenheuer & Witsch | KIWI;KIEPENHEUER
Carl Hanser Verlag | HANSER
Ullstein | ULLSTEIN
Reclam | RECLAM
Cornelsen | CORNELSEN | BIVL
Klett | KLETT | BIVL
Langenscheidt | LANGENSCHEIDT;WÖRTERBUCH | BIVL
Duden | DUDEN;RECHTSCHREIBUNG | BIVL | | Fragen zur deutschen Rechtschreibung
Brockhaus | BROCKHAUS;LEXIKON | BIDAVL
C.H. Beck | BECK
Haufe Verlag | HAUFE | VLWI
Zweitausendeins | ZWEITAUSENDEINS;2001 | TSVL | | Bücher, Platten und Filme zu kleinen Preisen
Egmont Ehapa | EHAPA;ASTERIX | SIVL
Mairs Geographischer Verlag | MAIRS;MARCO POLO | REVL
Baedeker | BAEDEKER | REVL
DuMont Reiseführer | DUMONT | REVL
Falk Stadtpläne | FALK;STADTPLAN | REVL
ADAC Verlag | ADAC VERLAG | AUVL
Börsenverein des Deutschen Buchhandels | BÖRSENVEREIN;BUCHHANDEL | VBVL
Hugendubel | HUGENDUBEL | TSVL
Thalia Buchhandlungen | THALIA | TSVL
Der Club Bertelsmann | CLUB BERTELSMANN;BUCHCLUB | TSVL
Weltbild Versand | WELTBILD | TSVL
Buchtips | BUCHTIPS;BESTSELLER | MEVL | | Die Bestsellerlisten und Rezensionen der Woche
Literatur-Forum | LITERATUR;BÜCHER | BIVL
Perry Rhodan | PERRY RHODAN | SIVL | | Die größte Science-Fiction-Serie der Welt

@PO|D|Politik, Programme und Pressemitteilungen ~ Informationen, Reden und Termine ~ Aktuelle Politik und Diskussionsforum ~ Wer macht was? Aufgaben, Adressen und Publikationen
CDU | CDU | | | Christlich Demokratische Union Deutschlands
SPD | SPD | | | Sozialdemokratische Partei Deutschlands
F.D.P. | FDP;F.D.P.
Bündnis 90/Die Grünen | GRÜNE;BÜNDNIS 90 | POUW
CSU | CSU
PDS | PDS
Deutscher Bundestag | BUNDESTAG | | | Abgeordnete, Ausschüsse und Tagesordnung
Bundesrat | BUNDESRAT
Presse- und Informationsamt | BPA;BUNDESREGIERUNG | NAPO | | Nachrichten und Termine der Bundesregierung
Auswärtiges Amt | AUSWÄRTIGES AMT;AA | LAPO
Bundesministerium für Wirtschaft | BMWI | POWI
Bundesumweltministerium | BMU;UMWELTMINISTERIUM | POUW
BSI Sicherheit in der Informationstechnik | BSI | COPO
Bundeszentrale für politische Bildung | BPB | BIPO
Statistisches Bundesamt | STATISTIK;STABUA | DAPO | | Zahlen und Fakten über Deutschland
Bundesanstalt für Arbeit | ARBEITSAMT | JOPO
Europäisches Parlament | EUROPAPARLAMENT;EP | | A
Europäische Kommission | EU;EUROPÄISCHE UNION | | A
Vereinte Nationen | UNO;UN | | A
NATO | NATO | | A
Weißes Haus | WHITE HOUSE;WEISSES HAUS | | A
Konrad-Adenauer-Stiftung | KAS;ADENAUER | BIPO
Friedrich-Ebert-Stiftung | FES;EBERT | BIPO
Landesregierung Baden-Württemberg | BADEN-WÜRTTEMBERG;BW
Bayerische Staatsregierung | FREISTAAT BAYERN;BAYERN
Senat von Berlin | SENAT BERLIN;LAND BERLIN
Senat der Freien und Hansestadt Hamburg | SENAT HAMBURG
Niedersächsische Landesregierung | NIEDERSACHSEN
Landesregierung Nordrhein-Westfalen | NRW;NORDRHEIN-WESTFALEN
Sächsische Staatsregierung | SACHSEN
Politik-Forum | POLITIK;DISKUSSION | | | Streiten Sie mit über die Themen der Woche
Wahl-Studio | WAHLEN;HOCHRECHNUNG | NAPO | | Ergebnisse und Hochrechnungen aller Wahlen
Bundesbeauftragter für den Datenschutz | DATENSCHUTZ
Amnesty International | AMNESTY;AI | POVB
DGB Deutscher Gewerkschaftsbund | DGB | POVB
Bund der Steuerzahler | STEUERZAHLER | POVB
Deutscher Städtetag | STÄDTETAG | POVB
Behördenwegweiser | BEHÖRDEN;ÄMTER | DLPO | | Welches Amt ist zuständig? Adressen und Zeiten
Zoll | ZOLL;ZOLLAMT | DLPO | | Zollbestimmungen für Reisende und Versandhandel
Umweltbundesamt | UBA;UMWELTBUNDESAMT | POUW

@BI|D|Studienangebot, Forschung und Veranstaltungen ~ Lehre, Forschung und Studienberatung ~ Vorlesungsverzeichnis, Institute und Termine ~ Bildung und Wissen für alle
Freie Universität Berlin | FU BERLIN
Humboldt-Universität zu Berlin | HU BERLIN;HUMBOLDT-UNI
Universität Hamburg | UNI HAMBURG
Ludwig-Maximilians-Universität München | LMU;UNI MÜNCHEN
Universität zu Köln | UNI KÖLN
Universität Bonn | UNI BONN
Ruprecht-Karls-Universität Heidelberg | UNI HEIDELBERG
Universität Freiburg | UNI FREIBURG
Universität Tübingen | UNI TÜBINGEN
Johann Wolfgang Goethe-Universität | UNI FRANKFURT
RWTH Aachen | RWTH;RWTH AACHEN
Universität Münster | UNI MÜNSTER
Ruhr-Universität Bochum | RUB;UNI BOCHUM
Universität Würzburg | UNI WÜRZBURG
Universität Leipzig | UNI LEIPZIG
TU Dresden | TU DRESDEN
FernUniversität Hagen | FERNUNI;FERNUNIVERSITÄT | | | Studieren zu Hause: Kurse und Einschreibung
ETH Zürich | ETH | | A
University of Oxford | OXFORD | | U
Sorbonne | SORBONNE | | F
University of Tokyo | TODAI;UNI TOKYO | | J
Massachusetts Institute of Technology | MIT | | A
Harvard University | HARVARD | | A
Max-Planck-Gesellschaft | MPG;MAX-PLANCK
Fraunhofer-Gesellschaft | FHG;FRAUNHOFER
Deutsche Forschungsgemeinschaft | DFG
DAAD Akademischer Austauschdienst | DAAD | | | Stipendien und Studium im Ausland
Goethe-Institut | GOETHE-INSTITUT | BILA | | Deutsch lernen und deutsche Kultur in aller Welt
Deutsches Museum | DEUTSCHES MUSEUM | BIFR | | Das Museum für Naturwissenschaft und Technik
Deutsches Krebsforschungszentrum | DKFZ | BIGE
Alfred-Wegener-Institut | AWI;POLARFORSCHUNG | BIUW
DLR Luft- und Raumfahrt | DLR
ESA Europäische Weltraumorganisation | ESA | | F
NASA | NASA;RAUMFAHRT | | A
ZVS Studienplatzvergabe | ZVS
BAföG-Beratung | BAFÖG | BIFI | | Wer bekommt wieviel? Fragen und Antworten
Deutscher Volkshochschul-Verband | VHS;VOLKSHOCHSCHULE | BIVB
Berlitz Sprachschulen | BERLITZ
inlingua Sprachschulen | INLINGUA
Schülerhilfe | SCHÜLERHILFE;NACHHILFE
Hausaufgabenhilfe | HAUSAUFGABEN
Abitur-Forum | ABITUR;SCHULE
Lehrer-Forum | LEHRER;PÄDAGOGIK
Studenten-Forum | STUDENTEN;STUDIUM
Sprachen-Forum | SPRACHEN;FREMDSPRACHEN
Geschichte-Forum | GESCHICHTE
Mathematik-Forum | MATHEMATIK;MATHE
Astronomie-Forum | ASTRONOMIE | BIFR
Deutsches Historisches Museum | DHM
Staatliche Museen zu Berlin | STAATLICHE MUSEEN
Louvre | LOUVRE | | F
British Museum | BRITISH MUSEUM | | U
Smithsonian Institution | SMITHSONIAN | | A
Hamburger Kunsthalle | KUNSTHALLE
ILS Institut für Lernsysteme | ILS;FERNSCHULE
KURS Weiterbildungs-Datenbank | KURS;WEITERBILDUNG | BIDAJO
Deutsches Institut für Normung | DIN;NORMEN | DAWI
Deutsche Bibliothek | DEUTSCHE BIBLIOTHEK;DDB | BIDA | | Der Katalog aller deutschsprachigen Bücher
GEW Erziehung und Wissenschaft | GEW | BIVB
VDI Verein Deutscher Ingenieure | VDI | BIVB
VDE Elektrotechnik | VDE | BIVB
Öko-Institut | ÖKO-INSTITUT | BIUW | | Forschung und Beratung für eine ökologische Zukunft
ifo Institut für Wirtschaftsforschung | IFO | BIWI
DIW Berlin | DIW | BIWI
Institut der deutschen Wirtschaft | IW KÖLN | BIWI
Wuppertal Institut für Klima und Umwelt | WUPPERTAL INSTITUT | BIUW
Englisch lernen | ENGLISCH | BILA | U
Französisch lernen | FRANZÖSISCH | BILA | F
Japanisch lernen | JAPANISCH | BILA | J
FIZ Technik | FIZ TECHNIK | BIDA
Online-Lexikon | ENZYKLOPÄDIE | BIDA
"""

PROVIDERS += r"""
@TS|D|Katalog, Angebote und Bestellung rund um die Uhr ~ Bequem von zu Hause aus bestellen ~ Sonderangebote, Neuheiten und Bestellservice ~ Das Sortiment im Überblick mit Bestellmöglichkeit
Quelle Versand | QUELLE | | | Der große Katalog zum Bestellen von zu Hause
Otto Versand | OTTO
Neckermann Versand | NECKERMANN
Baur Versand | BAUR
Schwab Versand | SCHWAB
Heine Versand | HEINE
Tchibo | TCHIBO
Eduscho | EDUSCHO
Karstadt | KARSTADT
Kaufhof | KAUFHOF
Hertie | HERTIE
Douglas Parfümerien | DOUGLAS
Beate Uhse | BEATE UHSE | ERTS
Manufactum | MANUFACTUM | | | Es gibt sie noch, die guten Dinge
Lands' End | LANDS END | | A
Eddie Bauer | EDDIE BAUER | | A
H.O.T. Home Order Television | HOT;HOME ORDER | METS
QVC | QVC | METS | A
Fleurop-Interflora | FLEUROP;BLUMEN | DLTS | | Blumen in alle Welt verschicken
Jacques' Weindepot | JACQUES;WEINDEPOT
Hawesko | HAWESKO;WEINVERSAND
SportScheck | SPORTSCHECK | SPTS
Globetrotter Ausrüstung | GLOBETROTTER | FRTS
Yves Rocher | YVES ROCHER | | F
Harrods | HARRODS | | U
IKEA | IKEA | IMTS | A
Hornbach | HORNBACH | FRTS
OBI Baumärkte | OBI | FRTS
Toys"R"Us | TOYS R US | SITS | A
WOM World of Music | WOM | METS
Geschenke-Service | GESCHENKE;PRÄSENTE | DLTS
Vorwerk | VORWERK;KOBOLD
Lego | LEGO | SITS | A
Märklin | MÄRKLIN | FRTS
Steiff | STEIFF | SITS
Playmobil | PLAYMOBIL | SITS
Hugo Boss | BOSS;HUGO BOSS
Adidas | ADIDAS | SPTS
Puma | PUMA | SPTS
Miele | MIELE
Bosch Hausgeräte | BOSCH HAUSGERÄTE
Grundig | GRUNDIG | METS
Blaupunkt | BLAUPUNKT | METS
Philips | PHILIPS | METS | A
Feinkost Käfer | KÄFER | FRTS

@AU|D|Modelle, Preise und Händlernetz ~ Neue Modelle, Technik und Probefahrt ~ Rund ums Fahrzeug: Modelle, Zubehör und Service ~ Technik, Tests und Händler in Ihrer Nähe
Volkswagen | VW;VOLKSWAGEN
Audi | AUDI
BMW | BMW
Mercedes-Benz | MERCEDES;MERCEDES-BENZ
Opel | OPEL
Ford Deutschland | FORD
Porsche | PORSCHE
Renault Deutschland | RENAULT | | F
Peugeot | PEUGEOT | | F
Citroën | CITROEN | | F
Fiat | FIAT | | A
Toyota | TOYOTA | | J
Nissan | NISSAN | | J
Honda | HONDA | | J
Mazda | MAZDA | | J
Mitsubishi Motors | MITSUBISHI | | J
Rover | ROVER | | U
Jaguar | JAGUAR | | U
Volvo | VOLVO | | A
Seat | SEAT | | A
Skoda | SKODA | | A
Harley-Davidson | HARLEY | | A
Yamaha Motor | YAMAHA | | J
ADAC | ADAC | AUVB | | Pannenhilfe, Reise, Tests und Clubleistungen
AvD Automobilclub von Deutschland | AVD | AUVB
VCD Verkehrsclub Deutschland | VCD | AUUWVB
DEKRA | DEKRA | AUDL
TÜV Rheinland | TÜV RHEINLAND | AUDL
ATU Auto-Teile-Unger | ATU | AUTS
Michelin | MICHELIN | | F
Aral | ARAL
Shell | SHELL | | U
BP | BP | | U
Autobörse | AUTOBÖRSE;GEBRAUCHTWAGEN | AUKL | | Tausende Gebrauchtwagen von privat und vom Händler
Auto-Forum | AUTO;AUTOFORUM
Oldtimer-Forum | OLDTIMER | AUFR
Motorrad-Forum | BIKER;MOTORRADFORUM | AUFR
Bußgeldkatalog | BUSSGELD | AUDA | | Was kostet zu schnelles Fahren?
MVV München | MVV
HVV Hamburg | HVV
VRR Rhein-Ruhr | VRR

@GE|D|Rat und Hilfe rund um die Gesundheit ~ Informationen für Patienten und Angehörige ~ Vorsorge, Behandlung und Beratungsstellen ~ Fragen an Fachleute und Erfahrungsaustausch
Ärzte-Forum | ÄRZTE;ARZT | | | Ärzte beantworten Fragen der Mitglieder
Bundesärztekammer | BÄK;BUNDESÄRZTEKAMMER | GEVB
Apotheken-Notdienst | APOTHEKE;NOTDIENST | DLGE
Deutsche Krebshilfe | KREBSHILFE;KREBS | GEVB
Deutsche Herzstiftung | HERZSTIFTUNG;HERZ | GEVB
Deutscher Diabetiker Bund | DIABETES | GEVB
Naturheilkunde-Forum | NATURHEILKUNDE
Deutsche Rheuma-Liga | RHEUMA | GEVB
Bundeszentrale für gesundheitliche Aufklärung | BZGA | GEPO
Ernährungs-Forum | ERNÄHRUNG;DIÄT
Weight Watchers | WEIGHT WATCHERS | | A
Deutsche AIDS-Hilfe | AIDS;AIDS-HILFE | GEVB
Anonyme Alkoholiker | ALKOHOL;ANONYME ALKOHOLIKER | GEVB
Pro Familia | PRO FAMILIA | GEVB
Deutscher Bäderverband | BÄDERVERBAND;KUR | GERE
Baden-Baden Kur und Bäder | BADEN-BADEN | GERE
Schönheit & Pflege | KOSMETIK;SCHÖNHEIT
Selbsthilfegruppen | SELBSTHILFE;NAKOS | GEVB
Deutsches Rotes Kreuz | DRK;ROTES KREUZ | GEVB
Malteser Hilfsdienst | MALTESER | GEVB
Johanniter-Unfall-Hilfe | JOHANNITER | GEVB
Arbeiter-Samariter-Bund | ASB | GEVB
Blutspendedienst | BLUTSPENDE
Erste Hilfe | ERSTE HILFE | | | Was tun im Notfall? Anleitungen Schritt für Schritt
Allergie-Forum | ALLERGIE;HEUSCHNUPFEN
Nichtraucher-Forum | NICHTRAUCHER;RAUCHEN
Baby & Familie | BABY;SCHWANGERSCHAFT
Senioren-Forum | SENIOREN | FRGE
Behinderten-Forum | BEHINDERTE;HANDICAP
WHO Weltgesundheitsorganisation | WHO | | A
VdK Sozialverband | VDK | GEVB
Ärzte ohne Grenzen | ÄRZTE OHNE GRENZEN;MSF | GEVB
Bundesvereinigung Lebenshilfe | LEBENSHILFE | GEVB
DIMDI | DIMDI;MEDIZIN-DATENBANK | DAGE
Vegetarier-Forum | VEGETARIER;VEGETARISCH | FRGE

@WI|D|Unternehmen, Produkte und Geschäftsberichte ~ Das Unternehmen stellt sich vor ~ Produkte, Pressemitteilungen und Stellenangebote ~ Zahlen, Fakten und Investor Relations
Siemens | SIEMENS
Daimler-Benz | DAIMLER;DAIMLER-BENZ | AUWI
BASF | BASF
Hoechst | HOECHST
Bayer | BAYER
Thyssen | THYSSEN
Mannesmann | MANNESMANN
RWE | RWE
Henkel | HENKEL;PERSIL
Robert Bosch | ROBERT BOSCH;BOSCH
Continental AG | CONTINENTAL
Beiersdorf | BEIERSDORF;NIVEA
Dr. Oetker | OETKER
Haribo | HARIBO
Ritter Sport | RITTER SPORT
Nestlé Deutschland | NESTLE | | A
Unilever | UNILEVER | | U
Coca-Cola | COCA-COLA;COKE | | A
McDonald's Deutschland | MCDONALDS
Beck's | BECKS | FRWI
Warsteiner | WARSTEINER | FRWI
Paulaner | PAULANER | FRWI
Jever | JEVER | FRWI
Boeing | BOEING | | A
Airbus Industrie | AIRBUS | | F
British Telecom | BT | TKWI | U
AT&T | AT&T;ATT | TKWI | A
Wirtschaftsforum | WIRTSCHAFT;WIRTSCHAFTSFORUM | | | Unternehmer und Manager diskutieren
Existenzgründer-Forum | EXISTENZGRÜNDUNG;GRÜNDER | | | Der Weg in die Selbständigkeit
Franchise-Börse | FRANCHISE
Zentralverband des Deutschen Handwerks | ZDH;HANDWERK | VBWI
BDI Bundesverband der Deutschen Industrie | BDI | VBWI
DIHT | DIHT | VBWI
Handelsregister | HANDELSREGISTER | DAWI
Deutsches Patentamt | PATENTE;PATENTAMT | DAWI
Wer liefert was? | WLW;WER LIEFERT WAS | DAWI | | Bezugsquellen für Produkte und Dienstleistungen
GENIOS Wirtschaftsdatenbanken | GENIOS | DAWI | | Presse, Firmen und Märkte in über 400 Datenbanken
Import-Export-Forum | EXPORT;AUSSENHANDEL
Bundesstelle für Außenhandelsinformation | BFAI | LAWI
Duales System Deutschland | GRÜNER PUNKT;DSD | UWWI
Deutscher Bauernverband | BAUERNVERBAND | VBWI
Einzelhandelsverband HDE | HDE;EINZELHANDEL | VBWI
VDA Automobilindustrie | VDA | AUVB
Kienbaum | KIENBAUM | JOWI

@VBWI|D|Service der Kammer für die Unternehmen der Region ~ Aus- und Weiterbildung, Recht und Steuern ~ Beratung, Veranstaltungen und Firmenbörse ~ Die Kammer informiert: Termine und Merkblätter
IHK zu Berlin | IHK BERLIN
Handelskammer Hamburg | HANDELSKAMMER HAMBURG
IHK für München und Oberbayern | IHK MÜNCHEN
IHK Frankfurt am Main | IHK FRANKFURT
IHK zu Köln | IHK KÖLN
IHK Mittlerer Neckar | IHK STUTTGART
IHK zu Leipzig | IHK LEIPZIG
IHK Dresden | IHK DRESDEN
IHK zu Düsseldorf | IHK DÜSSELDORF
Handwerkskammer München | HWK MÜNCHEN
Deutsche Handelskammer in Japan | AHK JAPAN | LAWI | J
Deutsch-Amerikanische Handelskammer | AHK USA | LAWI | A
Deutsch-Französische Handelskammer | AHK FRANKREICH | LAWI | F
Deutsch-Britische Handelskammer | AHK LONDON | LAWI | U
"""

PROVIDERS += r"""
@STZE|D|Das Stadtmagazin: Termine, Szene und Kleinanzeigen ~ Was läuft in der Stadt? Kino, Konzerte, Kneipen ~ Veranstaltungskalender und Szenetips für zwei Wochen
tip Berlin | TIP
zitty | ZITTY
Szene Hamburg | SZENE HAMBURG
Stadtrevue Köln | STADTREVUE
Marabo | MARABO;RUHRGEBIET
in München | IN MÜNCHEN
Journal Frankfurt | JOURNAL FRANKFURT
Lift Stuttgart | LIFT
Kreuzer Leipzig | KREUZER
SAX Dresden | SAX
Plärrer | PLÄRRER
Schädelspalter | SCHÄDELSPALTER
Klenkes | KLENKES
Time Out London | TIME OUT | | U
Pariscope | PARISCOPE | | F
Falter Wien | FALTER | | A

@VA|D|Termine, Programm und Eintrittskarten ~ Programm, Anfahrt und Kartenvorverkauf ~ Alles über das Ereignis: Termine und Hintergründe
Oktoberfest München | OKTOBERFEST;WIESN | FRVA | | Festzelte, Fahrgeschäfte und Anfahrt zur Wiesn
Kieler Woche | KIELER WOCHE | FRVA
Cannstatter Wasen | WASEN | FRVA
Love Parade | LOVE PARADE | MEVA
Berlinale | BERLINALE;FILMFESTSPIELE | MEVA | | Internationale Filmfestspiele Berlin
Bayreuther Festspiele | BAYREUTH;FESTSPIELE
Salzburger Festspiele | SALZBURG | | A
Kölner Karneval | KARNEVAL;ALAAF | FRVA
Mainzer Fastnacht | FASTNACHT;HELAU | FRVA
Hamburger DOM | HAMBURGER DOM | FRVA
documenta Kassel | DOCUMENTA | BIVA
Rock am Ring | ROCK AM RING | MEVA
Schleswig-Holstein Musik Festival | SHMF | MEVA
Karl-May-Spiele Bad Segeberg | KARL MAY;SEGEBERG | FRVA
Christkindlesmarkt Nürnberg | CHRISTKINDLESMARKT;WEIHNACHTSMARKT | FRVA
CTS Ticket-Service | CTS;TICKETS | DLVA | | Eintrittskarten für Konzerte, Sport und Theater
Konzertkasse | KONZERTE;KONZERTKASSE | DLVA
Stella Musical | STELLA;MUSICAL | MEVA
Theater-Forum | THEATER | MEVA
Berliner Philharmoniker | PHILHARMONIKER | MEVA
Semperoper Dresden | SEMPEROPER
Bayerische Staatsoper | STAATSOPER
Gewandhaus zu Leipzig | GEWANDHAUS
Circus Krone | ZIRKUS KRONE;CIRCUS | FRVA
Veranstaltungskalender Deutschland | TERMINE;VERANSTALTUNGEN | | | Was ist wann wo los? Termine in ganz Deutschland
Expo 2000 Hannover | EXPO;EXPO 2000 | MSVA | | Die Weltausstellung kommt nach Deutschland
Edinburgh Festival | EDINBURGH | | U
Festival de Cannes | CANNES | MEVA | F
Academy Awards | OSCAR;OSCARS | MEVA | A

@MS|D|Aussteller, Termine und Anreise ~ Hallenpläne, Ausstellerverzeichnis und Tickets ~ Messeprogramm, Öffnungszeiten und Hotels
CeBIT | CEBIT | COMS | | Welt-Centrum Büro, Information, Telekommunikation
Hannover Messe | HANNOVER MESSE | MSWI
Internationale Funkausstellung | IFA;FUNKAUSSTELLUNG | MEMS
ITB Berlin | ITB | MSRE | | Internationale Tourismus-Börse
Frankfurter Buchmesse | BUCHMESSE | MSVL
IAA Internationale Automobil-Ausstellung | IAA | AUMS
Internationale Grüne Woche | GRÜNE WOCHE
Photokina | PHOTOKINA
Popkomm | POPKOMM | MEMS
Systems München | SYSTEMS | COMS
boot Düsseldorf | BOOT
Spielwarenmesse Nürnberg | SPIELWARENMESSE | MSSI
Messe Frankfurt | MESSE FRANKFURT
Leipziger Messe | LEIPZIGER MESSE
Messe Berlin | MESSE BERLIN
KölnMesse | KÖLNMESSE
CeBIT Home | CEBIT HOME | COMS
Comdex | COMDEX | COMS | A
Messekalender | MESSEKALENDER;MESSEN | | | Alle Messen in Deutschland nach Datum und Ort
Internationale Spieltage Essen | SPIEL ESSEN | MSSI
ISPO München | ISPO | MSSP
Salon de l'Automobile | SALON PARIS | AUMS | F
Tokyo Motor Show | TOKYO MOTOR SHOW | AUMS | J

@JO|D|Stellenangebote, Stellengesuche und Bewerbungstips ~ Der Stellenmarkt: täglich neue Angebote ~ Rat für Berufseinsteiger und Wechselwillige
SIS Stellen-Informations-Service | SIS;STELLEN | | | Offene Stellen der Arbeitsämter in ganz Deutschland
Stellenmarkt | STELLENMARKT;JOBS | JOKL
Jobbörse | JOBBÖRSE
Karriere-Forum | KARRIERE
Bewerbungstips | BEWERBUNG | | | So schreiben Sie die richtige Bewerbung
Randstad Zeitarbeit | RANDSTAD
Manpower | MANPOWER | | A
Studentenjobs | STUDENTENJOBS;NEBENJOB
Ausbildungsplatzbörse | AUSBILDUNG;LEHRSTELLEN | BIJO
Praktikantenbörse | PRAKTIKUM | BIJO
Berufsinformationszentrum | BIZ;BERUFSBERATUNG | BIJO
Personalberater-Forum | PERSONALBERATER;HEADHUNTER
Jobs im Ausland | AUSLANDSJOBS | JOLA
FAZ Stellenmarkt | FAZ JOBS | JOZE
Öffentlicher Dienst | ÖFFENTLICHER DIENST | | | Stellen bei Bund, Ländern und Gemeinden

@IM|D|Angebote, Gesuche und Beratung ~ Kaufen, mieten, bauen: Angebote und Tips ~ Rat und Hilfe rund um Haus und Wohnung
Immobilienbörse | IMMOBILIEN;IMMOBÖRSE | IMKL | | Häuser und Wohnungen zum Kauf in ganz Deutschland
Mietwohnungsmarkt | MIETWOHNUNG;WOHNUNG | IMKL
Engel & Völkers | ENGEL UND VÖLKERS
Deutsche Bank Immobilien | DB IMMOBILIEN | BAIM
Haus & Grund | HAUS UND GRUND | IMVB
Deutscher Mieterbund | MIETERBUND | IMVB | | Rat bei Ärger mit dem Vermieter
Bauen & Wohnen Forum | BAUEN;HAUSBAU
Ring Deutscher Makler | RDM;MAKLER | IMVB
Zwangsversteigerungen | VERSTEIGERUNG;ZWANGSVERSTEIGERUNG
WG-Börse | WG;WOHNGEMEINSCHAFT | IMKL
Wohnen & Einrichten | EINRICHTEN;WOHNEN | FRIM

@KL|D|Kleinanzeigen aufgeben und lesen ~ Biete, suche, tausche: private Anzeigen ~ Tausende private Angebote jede Woche
Zweite Hand | ZWEITE HAND
Sperrmüll | SPERRMÜLL
Biete & Suche | BIETE;SUCHE
Kleinanzeigen-Markt | KLEINANZEIGEN
Flohmarkt-Forum | FLOHMARKT | FRKL
Kontaktanzeigen | KONTAKTE;KONTAKTANZEIGEN
Bekanntschaften | BEKANNTSCHAFTEN;SINGLES | FRKL
Sammlerbörse | SAMMLER | FRKL
Quoka | QUOKA | | | Der Anzeigenmarkt für private Kleinanzeigen
Sotheby's | SOTHEBYS | | U
Christie's | CHRISTIES | | U

@ER|D|Nur für Erwachsene ab 18 Jahren
Erotik-Forum | EROTIK
Flirt-Treff | FLIRT | ERFR
Penthouse | PENTHOUSE | ERZE | A
Liebe & Partnerschaft | LIEBE;PARTNERSCHAFT | | | Fragen rund um Liebe und Beziehung
"""

PROVIDERS += r"""
@SI|D|Spiel, Spaß und Unterhaltung ~ Mitspielen, gewinnen und Spaß haben ~ Zeitvertreib für Groß und Klein
Rätsel-Ecke | RÄTSEL;KREUZWORT | | | Kreuzworträtsel, Denksport und Knobeleien
Quiz-Treff | QUIZ | | | Live-Quiz jeden Abend mit Preisen
Lotto | LOTTO;LOTTOZAHLEN | | | Die Gewinnzahlen und Quoten der Ziehung
Fußballtoto | TOTO | SISP
GlücksSpirale | GLÜCKSSPIRALE
Süddeutsche Klassenlotterie | SKL
Aktion Sorgenkind | SORGENKIND | SIVB
Skat-Treff | SKAT
Schach-Treff | SCHACH
Rollenspiel-Forum | ROLLENSPIEL;RPG
Science-Fiction-Forum | SCIENCE FICTION;SF | MESI
Star Trek Fanclub | STAR TREK;TREKKER | MESI
Comic-Forum | COMICS
Witze-Ecke | WITZE;HUMOR
Horoskop | HOROSKOP | | | Was die Sterne heute für Sie bereithalten
Astrologie-Forum | ASTROLOGIE
Schmidt Spiele | SCHMIDT SPIELE
Hasbro | HASBRO | | A
Walt Disney | DISNEY | MESI | A
Phantasialand | PHANTASIALAND | FRSI
Europa-Park Rust | EUROPA-PARK;EUROPAPARK | FRSI
Heide-Park Soltau | HEIDE-PARK | FRSI
Disneyland Paris | DISNEYLAND;EURO DISNEY | FRSI | F
Warner Bros. Movie World | MOVIE WORLD | FRSI
Gewinnspiele | GEWINNSPIELE;PREISAUSSCHREIBEN
Brettspiel-Forum | BRETTSPIELE
Deutscher Go-Bund | GO;GO-BUND | SIVB
Mah-Jongg | MAHJONGG | | J

@FR|D|Treffpunkt für Gleichgesinnte mit Tips und Tauschbörse ~ Erfahrungen austauschen, Fragen stellen, Leute treffen ~ Das Hobby-Forum mit Bibliothek und Chat ~ Tips, Termine und Adressen für Ihr Hobby
Aquaristik-Forum | AQUARIUM;AQUARISTIK
Angler-Treff | ANGELN
Garten-Forum | GARTEN
Heimwerker-Forum | HEIMWERKER;DIY
Modellbau-Forum | MODELLBAU
Modelleisenbahn-Forum | MODELLBAHN;MODELLEISENBAHN
Foto-Forum | FOTOGRAFIE;FOTO
Koch-Forum | KOCHEN;REZEPTE | | | Rezepte und Küchentips von Mitgliedern
Wein-Forum | WEIN
Haustier-Forum | HAUSTIERE;TIERE
Pferde-Forum | PFERDE
Hunde-Forum | HUNDE
Katzen-Forum | KATZEN
Wander-Forum | WANDERN
Eisenbahnfreunde | EISENBAHN
Briefmarken-Forum | BRIEFMARKEN;PHILATELIE
Genealogie-Forum | AHNENFORSCHUNG;GENEALOGIE
Eltern-Forum | ELTERNFORUM;FAMILIE
Frauen-Forum | FRAUEN
Männer-Forum | MÄNNER
Schwul-lesbisches Forum | SCHWUL;LESBISCH
Religion & Glaube | RELIGION;GLAUBE
Evangelische Kirche in Deutschland | EKD;EVANGELISCH | FRVB
Deutsche Bischofskonferenz | KATHOLISCH;BISCHOFSKONFERENZ | FRVB
Zentralrat der Juden | ZENTRALRAT;JÜDISCH | FRVB
Kleingärtner-Verband | KLEINGARTEN;SCHREBERGARTEN | FRVB
Naturfreunde Deutschlands | NATURFREUNDE | FRUWVB
CVJM | CVJM;YMCA | FRVB
Deutsche Pfadfinderschaft | PFADFINDER;DPSG | FRVB
VDH Verband für das Deutsche Hundewesen | VDH | FRVB
Zoo Berlin | ZOO BERLIN
Hagenbecks Tierpark | HAGENBECK
Restaurant-Führer | RESTAURANTS;GASTRONOMIE | FRRE
Gault Millau | GAULT MILLAU | FRVL | F
Auswandern-Forum | AUSWANDERN | FRLA
Urlaub auf dem Bauernhof | BAUERNHOF;LANDURLAUB | FRRE
Esoterik-Forum | ESOTERIK
Kochrezepte-Datenbank | REZEPTDATENBANK | DAFR
Deutscher Sängerbund | SÄNGERBUND;CHOR | FRVB
Nationalpark Bayerischer Wald | NATIONALPARK | FRUW
Nationalpark Wattenmeer | WATTENMEER | FRUW

@UW|D|Natur- und Umweltschutz: Aktionen und Hintergründe ~ Informationen und Tips für den Umweltschutz ~ Aktuelle Kampagnen, Mitmachen und Spenden
Greenpeace Deutschland | GREENPEACE | UWVB
BUND Umwelt und Naturschutz | BUND | UWVB
NABU Naturschutzbund | NABU | UWVB
WWF Deutschland | WWF | UWVB
Robin Wood | ROBIN WOOD | UWVB
Deutsche Umwelthilfe | UMWELTHILFE;DUH | UWVB
Solarenergie-Förderverein | SOLAR;SOLARENERGIE | UWVB
Energiespar-Tips | ENERGIESPAREN | | | So senken Sie Ihre Strom- und Heizkosten
Bioland | BIOLAND
Umwelt-Forum | UMWELT;ÖKOLOGIE
Müll & Recycling | RECYCLING;MÜLL
Deutscher Naturschutzring | DNR | UWVB
Umweltlexikon | UMWELTLEXIKON | DAUW
Deutscher Tierschutzbund | TIERSCHUTZ | UWVB

@VB|D|Aufgaben, Angebote und Mitgliedschaft ~ Der Verband informiert: Aktuelles und Termine ~ Wer wir sind, was wir tun, wie Sie helfen können ~ Ziele, Ansprechpartner und Mitgliederservice
Verbraucherzentrale | VERBRAUCHER;VERBRAUCHERZENTRALE | DLVB | | Rat für Verbraucher: Preise, Verträge, Reklamationen
Stiftung Warentest | WARENTEST;STIFTUNG WARENTEST | DLVB | | Testergebnisse für Produkte und Dienstleistungen
IG Metall | IG METALL
ÖTV | ÖTV | | | Gewerkschaft Öffentliche Dienste, Transport, Verkehr
IG Medien | IG MEDIEN | MEVB
Deutscher Kinderschutzbund | KINDERSCHUTZ
UNICEF Deutschland | UNICEF
Deutsche Welthungerhilfe | WELTHUNGERHILFE
Brot für die Welt | BROT FÜR DIE WELT
terre des hommes | TERRE DES HOMMES
SOS-Kinderdörfer | SOS-KINDERDORF
Caritas | CARITAS
Diakonisches Werk | DIAKONIE
Arbeiterwohlfahrt | AWO
Deutscher Anwaltverein | ANWALTVEREIN;ANWALT | DLVB
Bundessteuerberaterkammer | STEUERBERATER | DLVB
Deutscher Journalisten-Verband | DJV | MEVB
Deutscher Hotel- und Gaststättenverband | DEHOGA | REVB
Deutscher Reisebüro-Verband | DRV | REVB
ZAW Zentralverband der Werbewirtschaft | ZAW;WERBUNG | MEVB
Verband Deutscher Zeitschriftenverleger | VDZ | VBVLZE
Deutscher Feuerwehrverband | FEUERWEHR
Technisches Hilfswerk | THW;TECHNISCHES HILFSWERK
Lions Club Deutschland | LIONS
Xanten Verkehrsverein | XANTEN | REVB | | Römerstadt am Niederrhein: Archäologischer Park
Ypsilon Jugendclub | YPSILON | FRVB | | Jugendtreff mit Chat, Fahrten und Ferienlagern

@DL|D|Dienstleistungen schnell und zuverlässig ~ Service, Preise und Auftragsannahme ~ Angebote, Preise und Ansprechpartner in Ihrer Nähe
DHL Worldwide Express | DHL | | A
UPS United Parcel Service | UPS | | A
Federal Express | FEDEX | | A
TNT Express | TNT | | A
Hermes Versand Service | HERMES
Deutscher Paket Dienst | DPD
Anwalt-Suchdienst | ANWALTSSUCHE | | | Den passenden Rechtsanwalt für Ihr Anliegen finden
Rechtsfragen-Forum | RECHT;RECHTSFRAGEN
Partnervermittlung | PARTNERVERMITTLUNG
Handwerker-Verzeichnis | HANDWERKER
Branchenbuch | BRANCHENBUCH | DADL
Postleitzahlen-Verzeichnis | PLZ;POSTLEITZAHLEN | DADL | | Die neuen fünfstelligen Postleitzahlen
HRS Hotel Reservation Service | HRS;HOTELRESERVIERUNG | DLRE
Schuldnerberatung | SCHULDNERBERATUNG | DLFI
Xerox Kopierservice | XEROX | | | Kopierer, Drucker und Dokumentenservice

@DA|D|Recherche in Fachdatenbanken ~ Suchen, finden und nachschlagen ~ Datenbankrecherche mit Anleitung und Preisliste
Juris | JURIS;RECHTSPRECHUNG | | | Die juristische Datenbank: Urteile und Gesetze
Pressearchiv | PRESSEARCHIV;ARCHIV | DAME
Zitatenschatz | ZITATE
Flugplan-Auskunft | FLUGPLAN | DARE
Film-Datenbank | FILMDATENBANK;FILME | DAME

@LA|A|Land und Leute: Reiseinfos, Kultur und Forum ~ Informationen über das Land und seine Menschen ~ Landeskunde, Kultur und Treffpunkt für Freunde des Landes
Botschaft der Vereinigten Staaten | US-BOTSCHAFT | LAPO | A
Britische Botschaft | BRITISCHE BOTSCHAFT | LAPO | U
Französische Botschaft | FRANZÖSISCHE BOTSCHAFT | LAPO | F
Japanische Botschaft | JAPANISCHE BOTSCHAFT | LAPO | J
Amerika-Haus | AMERIKA-HAUS | BILA | A
British Council | BRITISH COUNCIL | BILA | U
Institut Français | INSTITUT FRANCAIS | BILA | F
Deutsch-Japanische Gesellschaft | DJG | LAVB | J
Deutsch-Französisches Jugendwerk | DFJW | LAVB | F
Länderlexikon | LÄNDER;LÄNDERLEXIKON | DALA | D | Daten und Fakten zu allen Staaten der Welt
Weltatlas | ATLAS;WELTATLAS | DALA | D
Österreich-Forum | ÖSTERREICH-FORUM
Schweiz-Forum | SCHWEIZ-FORUM
Frankreich-Forum | FRANKREICH-FORUM | | F
England-Forum | ENGLAND | | U
Japan-Forum | JAPAN-FORUM | | J
USA-Forum | USA-FORUM;AMERIKA
Russland-Forum | RUSSLAND
Italien-Treff | ITALIA
Spanien-Treff | ESPAÑA
Paris-Info | PARIS | LARE | F
London-Info | LONDON | LARE | U
Tokio-Info | TOKIO;TOKYO | LARE | J
New York-Info | NEW YORK | LARE | A
Wien-Info | WIEN | LARE | A
Yokohama-Info | YOKOHAMA | LARE | J
"""


class Provider:
    def __init__(self, name, keywords, categories, region, info):
        self.name = name
        self.keywords = keywords
        self.categories = categories
        self.region = region
        self.info = info
        self.profile = PROFILES.get(name, "")


def fail(message):
    sys.exit("make-shipped-data: " + message)


def pick(choices, name):
    return choices[zlib.crc32(name.encode("utf-8")) % len(choices)]


def category_field(codes_text, name):
    if len(codes_text) % 2 != 0:
        fail(f"{name}: categories {codes_text!r} are not two-letter codes")
    codes = [codes_text[i:i + 2] for i in range(0, len(codes_text), 2)]
    for code in codes:
        if code not in CATEGORY_CODES:
            fail(f"{name}: unknown category {code}")
    if not 1 <= len(set(codes)) == len(codes) <= MAX_CATEGORIES:
        fail(f"{name}: needs 1 to {MAX_CATEGORIES} different categories")
    return "".join(sorted(codes, key=CATEGORY_CODES.index))


def parse_providers(text):
    providers = []
    defaults = None
    for number, raw in enumerate(text.splitlines(), 1):
        line = raw.strip()
        if not line:
            continue
        if line.startswith("@"):
            cats, region, infos = line[1:].split("|")
            defaults = (cats, region, [i.strip() for i in infos.split("~")])
            continue
        if defaults is None:
            fail(f"line {number}: provider before the first block header")
        fields = [f.strip() for f in line.split("|")]
        if len(fields) > 5:
            fail(f"line {number}: more than five fields")
        name, keywords, cats, region, info = fields + [""] * (5 - len(fields))
        providers.append(Provider(
            name,
            keywords.split(";") if keywords else [],
            category_field(cats or defaults[0], name),
            region or defaults[1],
            info or pick(defaults[2], name),
        ))
    return providers


def city_providers():
    return [
        Provider(f"{city} aktuell", [city.upper(), f"{city.upper()} AKTUELL"], "ST", "D",
                 pick(CITY_INFOS, city))
        for city in CITIES
    ]


def name_key(name):
    """The program's name order: bytes compared after folding only a to z."""
    return name.encode("cp1252").upper()


def check(providers):
    errors = []
    fail = errors.append
    seen_names = {}
    seen_keywords = {}
    for p in providers:
        if not p.name or p.name != p.name.strip() or len(p.name) > MAX_NAME:
            fail(f"{p.name!r}: name empty, padded or longer than {MAX_NAME}")
        key = name_key(p.name)
        if key in seen_names:
            fail(f"{p.name!r}: name twice")
        seen_names[key] = p
        if not 1 <= len(p.keywords) <= MAX_KEYWORDS:
            fail(f"{p.name}: needs 1 to {MAX_KEYWORDS} keywords")
        for k in p.keywords:
            if not k or k != k.strip() or k != k.upper() or ";" in k:
                fail(f"{p.name}: bad keyword {k!r}")
            if k in seen_keywords:
                fail(f"keyword {k} of {p.name} already belongs to {seen_keywords[k]}")
            seen_keywords[k] = p.name
        if p.region not in REGION_CODES:
            fail(f"{p.name}: unknown region {p.region}")
        if not p.info or len(p.info) > MAX_INFO:
            fail(f"{p.name}: info empty or longer than {MAX_INFO}: {p.info!r}")
        if "NE" in p.categories:
            fail(f"{p.name}: categories would look like the new-provider mark")
    for name in PROFILES:
        if name_key(name) not in seen_names:
            fail(f"profile member {name} is not a provider")
    initials = {name_key(p.name)[:1] for p in providers}
    for letter in b"ABCDEFGHIJKLMNOPQRSTUVWXYZ":
        if bytes([letter]) not in initials:
            fail(f"no provider under {chr(letter)}")
    if errors:
        sys.exit("make-shipped-data: " + "\n".join(errors))


def record_lines(p):
    return [
        "N:" + p.name,
        "A:" + ";".join(p.keywords),
        "B:" + p.categories,
        "S:" + p.region,
        "I:" + p.info,
        "G:",
        "P:" + p.profile,
        "",
    ]


def database_bytes(providers):
    lines = [HEADER]
    for p in sorted(providers, key=lambda p: name_key(p.name)):
        lines.extend(record_lines(p))
    out = bytearray()
    for line in lines:
        encoded = line.encode("cp1252")
        if len(encoded) > MAX_LINE:
            fail(f"line longer than {MAX_LINE} bytes: {line}")
        out += encoded + b"\r\n"
    return bytes(out)


def main():
    providers = parse_providers(PROVIDERS) + city_providers()
    check(providers)
    target = pathlib.Path(__file__).resolve().parent.parent / "data" / "AOLLISTE.TXT"
    target.parent.mkdir(exist_ok=True)
    target.write_bytes(database_bytes(providers))


if __name__ == "__main__":
    main()
