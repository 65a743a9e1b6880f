/*
 * Rates three skill values for an ability and words the result as a sentence.
 * BerechneSpezialpruefung averages the values, gets the level from BewertungsstufeFuer and passes
 * it with the ability's table name to BewertungsSatz. The two text lookups return nullopt for text
 * they do not accept, whereas the calculation clamps its ability number.
 */
#include "core/Spezialpruefung.h"

#include <algorithm>

std::optional<std::int32_t> FaehigkeitNachName(std::string_view name)
{
    for (std::int32_t i = 0; i < SpezialpruefungFaehigkeiten; ++i) {
        if (SpezialpruefungTabelleFaehigkeiten[i].name == name) return i;
    }
    return std::nullopt;
}

std::int32_t BewertungsstufeFuer(std::int32_t durchschnitt)
{
    std::int32_t stufe = SpezialpruefungTabelleBewertung.front().stufe;
    for (const SpezialBewertungsstufe& s : SpezialpruefungTabelleBewertung) {
        // The bounds ascend, so the last one reached wins: 72 passes 0, 10, 30 and 70 and ends at
        // level 4.
        if (durchschnitt >= s.untergrenze) stufe = s.stufe;
    }
    return stufe;
}

std::string BewertungsSatz(std::int32_t stufe, std::string_view name)
{
    const std::int32_t index = std::clamp(stufe, std::int32_t{1}, std::int32_t{SpezialpruefungStufen}) - 1;
    const SpezialBewertungsstufe& s = SpezialpruefungTabelleBewertung[index];
    std::string satz;
    satz.reserve(s.satzAnfang.size() + name.size() + s.satzEnde.size());
    satz.append(s.satzAnfang).append(name).append(s.satzEnde);
    return satz;
}

std::optional<std::int32_t> WertAusEintrag(std::string_view eintrag)
{
    if (eintrag.empty() || eintrag.size() > 2) return std::nullopt;
    // Only two-character entries are tested for a leading zero, so a lone "0" still gives 0.
    if (eintrag.size() == 2 && eintrag[0] == '0') return std::nullopt;
    std::int32_t wert = 0;
    for (char c : eintrag) {
        if (c < '0' || c > '9') return std::nullopt;
        wert = wert * 10 + (c - '0');
    }
    return wert;
}

SpezialpruefungErgebnis BerechneSpezialpruefung(const SpezialpruefungEingabe& eingabe)
{
    SpezialpruefungErgebnis ergebnis;
    // 64 bits so that values outside the list cannot overflow the sum.
    const std::int64_t summe = std::int64_t{eingabe.wert1} + eingabe.wert2 + eingabe.wert3;
    // The average of three 32-bit values fits 32 bits again, so narrowing loses nothing.
    ergebnis.durchschnitt = static_cast<std::int32_t>(summe / 3);
    ergebnis.stufe = BewertungsstufeFuer(ergebnis.durchschnitt);
    const std::int32_t faehigkeit =
        std::clamp(eingabe.faehigkeit, std::int32_t{0}, std::int32_t{SpezialpruefungFaehigkeiten - 1});
    ergebnis.satz = BewertungsSatz(ergebnis.stufe, SpezialpruefungTabelleFaehigkeiten[faehigkeit].name);
    return ergebnis;
}
