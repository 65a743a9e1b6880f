// LiesVerlauf on any text, under the bounds of a link and of the store: what
// it reads keeps to the bounds and comes back the same through
// SchreibeVerlauf; what it refuses, it refuses with one line.

#include "platform/Verlauf.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Abweichung(std::string_view text, const char* grenzen, const std::string& was)
{
    // At most 200 bytes are shown, fewer if the text holds a zero byte, since %.*s stops there;
    // the size printed is the full one.
    std::fprintf(stderr, "LiesVerlauf difference (%s) for %zu bytes \"%.*s\": %s\n", grenzen, text.size(),
                 static_cast<int>(std::min<std::size_t>(text.size(), 200)), text.data(), was.c_str());
    std::abort();
}

// Accepts 1 to 64 ASCII letters, digits or underscores; the explicit ranges keep the result
// independent of the locale.
bool IstName(std::string_view name)
{
    if (name.empty() || name.size() > 64) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// What a step's text may not hold, by a plain decoder of its own: nullptr
// when it is UTF-8 with neither control characters nor, unless allowed,
// markup.
const char* Verstoss(std::string_view text, bool markup)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        // Continuation bytes the lead byte announces. Values that cannot lead a sequence also get
        // a count here, but the next test turns them away before it is used.
        const int folgende = b0 < 0x80 ? 0 : b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : 1;
        // 0x80 to 0xBF are continuation bytes, and 0xC0 and 0xC1 could only start overlong forms.
        // The length test keeps text[i + k] inside the view: E2 82 at the end has 2 bytes left for
        // 2 continuations, and 2 <= 2 refuses it.
        if ((b0 >= 0x80 && b0 < 0xC2) || b0 > 0xF4 || text.size() - i <= static_cast<std::size_t>(folgende))
            return "not UTF-8";
        // The shifted mask keeps the lead byte's 5, 4 or 3 payload bits. For E2 82 AC it gives 2,
        // then 0x82, then 0x20AC.
        std::uint32_t zeichen = folgende == 0 ? b0 : b0 & (0x3F >> folgende);
        for (int k = 1; k <= folgende; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0) != 0x80) return "not UTF-8";
            zeichen = zeichen << 6 | (b & 0x3F);
        }
        // Refuses what only the decoded value reveals: overlong forms, surrogates, and values past
        // the Unicode range, such as F4 90 80 80, which gives 0x110000.
        if ((folgende == 2 && zeichen < 0x800) || (folgende == 3 && (zeichen < 0x10000 || zeichen > 0x10FFFF)) ||
            (zeichen >= 0xD800 && zeichen < 0xE000))
            return "not UTF-8";
        // Tested on the code point, not the byte, so C2 85 is caught as 0x85. Tabs and line breaks
        // count as control characters too.
        if (zeichen < 0x20 || (zeichen >= 0x7F && zeichen < 0xA0)) return "a control character";
        if (!markup && (zeichen == '<' || zeichen == '>')) return "markup";
        i += 1 + folgende;
    }
    return nullptr;
}

void Pruefe(std::string_view text, const rz::Grenzen& grenzen, const char* name)
{
    const rz::GelesenerVerlauf gelesen = rz::LiesVerlauf(text, grenzen);
    // A non-empty fehler marks a refusal, which must leave no partial result behind.
    if (!gelesen.fehler.empty()) {
        if (gelesen.fehler.find('\n') != std::string::npos) Abweichung(text, name, "refused with more than one line");
        if (!gelesen.fenster.empty() || !gelesen.schritte.empty())
            Abweichung(text, name, "refused, yet gave a window or steps");
        return;
    }
    if (text.size() > grenzen.zeichen) Abweichung(text, name, "read beyond the characters' bound");
    if (gelesen.schritte.size() > grenzen.schritte) Abweichung(text, name, "read beyond the steps' bound");
    if (!IstName(gelesen.fenster)) Abweichung(text, name, "read a window name out of form");
    for (const rz::Schritt& schritt : gelesen.schritte) {
        using Art = rz::Schritt::Art;
        // A Schliesse step must have an empty ziel; every other kind needs a well-formed name.
        if (schritt.art == Art::Schliesse ? !schritt.ziel.empty() : !IstName(schritt.ziel))
            Abweichung(text, name, "read a control name out of form: " + schritt.ziel);
        if (const char* verstoss = Verstoss(schritt.text, grenzen.markup))
            Abweichung(text, name, std::string("read a text with ") + verstoss);
        if (schritt.art != Art::Tippe && !schritt.text.empty())
            Abweichung(text, name, "read a text off a non-typing step");
        // Only Waehle carries an entry, 0 to 9999; the other kinds must hold -1.
        if (schritt.art == Art::Waehle ? schritt.eintrag < 0 || schritt.eintrag > 9999 : schritt.eintrag != -1)
            Abweichung(text, name, "read an entry out of range: " + std::to_string(schritt.eintrag));
    }

    // The rewritten text may differ from the input, so the parsed results are compared instead. It
    // is read under the same bounds and therefore has to fit them as well.
    const std::string wieder = rz::SchreibeVerlauf(gelesen.fenster, gelesen.schritte);
    const rz::GelesenerVerlauf nochmal = rz::LiesVerlauf(wieder, grenzen);
    if (!nochmal.fehler.empty())
        Abweichung(text, name, "written again as \"" + wieder + "\", refused: " + nochmal.fehler);
    if (nochmal.fenster != gelesen.fenster || nochmal.schritte != gelesen.schritte)
        Abweichung(text, name, "written again as \"" + wieder + "\", read back different");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Each input runs under both sets of bounds, as one may refuse what the other accepts.
    Pruefe(text, rz::LinkGrenzen, "link");
    Pruefe(text, rz::SpeicherGrenzen, "store");
    return 0;
}
