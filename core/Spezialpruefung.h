#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How close a player is to one of eight special abilities: the integer
// average of the three skills the ability requires, rated on a nine-level
// scale whose sentence names the ability.

inline constexpr int SpezialpruefungFaehigkeiten = 8;
inline constexpr int SpezialpruefungStufen = 9;

struct SpezialFaehigkeit {
    std::string_view name;
    std::array<std::string_view, 3> fertigkeiten;  // top to bottom in the window
};

// Skill names recur across abilities on purpose: every entry carries its own
// three texts, and no skill is shared. The index is the ability number; the
// order is also the order of the window's ability list.
inline constexpr std::array<SpezialFaehigkeit, SpezialpruefungFaehigkeiten> SpezialpruefungTabelleFaehigkeiten = {{
    {"Elfmeterkiller", {"Reflexe", "Spiel auf der Linie", "Fangsicherheit"}},
    {"Libero", {"Deckung", "Übersicht", "Zweikampf"}},
    {"Spielmacher", {"Übersicht", "Passgenauigkeit", "Ballkontrolle"}},
    {"Freistoss-Spezialist", {"Schuss", "Übersicht", "Ballkontrolle"}},
    {"Torschütze", {"Schuss", "Kopfball", "Geschwindigkeit"}},
    {"Flankengott", {"Passgenauigkeit", "Geschwindigkeit", "Ballkontrolle"}},
    {"Kapitän", {"Führungsqualität", "Erfahrung", "Einstellung"}},
    {"Dauerläufer", {"Ausdauer", "Geschwindigkeit", "Zuverlässigkeit"}},
}};

// Stands in the three skill labels until the first ability is chosen.
inline constexpr std::string_view PlatzhalterFertigkeit = "Bitte erst Fähigkeit auswählen";

struct SpezialBewertungsstufe {
    std::int32_t stufe;
    std::int32_t untergrenze;  // inclusive; the level runs up to the next one's bound minus 1
    std::string_view satzAnfang;
    std::string_view satzEnde;
};

// Ascending. The blanks belong to the texts: the sentence is the beginning,
// the ability's name and the end joined as they are. "wahrscheinlin" is how
// the sentence has always read, and it stays.
inline constexpr std::array<SpezialBewertungsstufe, SpezialpruefungStufen> SpezialpruefungTabelleBewertung = {{
    {1, 0, "Der Spieler ist und wird nie ein ", "."},
    {2, 10, "Der Spieler wird wahrscheinlin nie ein ", "."},
    {3, 30, "Der Spieler muss noch viel lernen um ein ", " zu werden."},
    {4, 70, "Der Spieler könnte in Kürze ein ", " werden."},
    {5, 75, "Der Spieler ist ein angehender ", "."},
    {6, 80, "Der Spieler ist ein guter ", "."},
    {7, 85, "Der Spieler ist ein sehr guter ", "."},
    {8, 90, "Der Spieler ist ein fast perfekter ", "."},
    {9, 95, "Der Spieler ist ein absolut perfekter ", "."},
}};

// The index of the ability with exactly this name: same characters, same
// case, no trimming.
std::optional<std::int32_t> FaehigkeitNachName(std::string_view name);

// The highest level whose bound the average reaches. Averages come from
// skills 0 to 99; anything below 0 still counts as level 1 so that every
// value has a level.
std::int32_t BewertungsstufeFuer(std::int32_t durchschnitt);

// Beginning of the level, the name, end of the level. A level outside 1 to 9
// is taken as the nearest one.
std::string BewertungsSatz(std::int32_t stufe, std::string_view name);

// The number of a value-list entry, which reads "0" to "99": digits only, no
// sign, no leading zero, no blanks. Any other text names no value.
std::optional<std::int32_t> WertAusEintrag(std::string_view eintrag);

struct SpezialpruefungEingabe {
    std::int32_t faehigkeit = 0;  // index into SpezialpruefungTabelleFaehigkeiten
    std::int32_t wert1 = 0;       // skill values, 0 to 99
    std::int32_t wert2 = 0;
    std::int32_t wert3 = 0;
};

struct SpezialpruefungErgebnis {
    std::int32_t durchschnitt = 0;
    std::int32_t stufe = 1;
    std::string satz;
};

// All abilities share the scale and weigh the three values equally; the
// average drops the remainder (209 gives 69, not 70). The ability only names
// the sentence. An ability number outside 0 to 7 is taken as the nearest one.
SpezialpruefungErgebnis BerechneSpezialpruefung(const SpezialpruefungEingabe& eingabe);
