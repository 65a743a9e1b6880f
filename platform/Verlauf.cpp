/*
 * Writes a window name and a list of user steps as one compact line of text and reads it back.
 * SchreibeVerlauf emits the version, the window, then one part per step led by ~ and a letter, and
 * closes with ~_. LiesVerlauf takes the parts off a single Leser from front to back, so its calls
 * must follow the order in which they were written. Typed text is decoded first and then checked
 * by PruefeText. The first fault ends the reading, and Abgelehnt returns a fresh result with its
 * message instead of the steps read so far.
 */
#include "platform/Verlauf.h"

#include "platform/Umwandlungen.h"

#include <cstdint>
#include <optional>

namespace rz {

namespace {

// The versions of the form LiesVerlauf still reads; each is at most
// VerlaufVersion.
constexpr int UnterstuetzteVersionen[] = {1};

constexpr std::size_t NameHoechstens = 64;
constexpr int EintragHoechstens = 9999;

const char* const Beschaedigt = "Der Link ist beschädigt oder unvollständig.";
const char* const Steuerzeichen = "Der Link enthält Steuerzeichen, die in keinem Eingabefeld stehen können.";
const char* const Markup = "Der Link enthält „<“ oder „>“, die ein Link von RI-Razave nicht weitergibt.";
const char* const Neuer = "Der Link stammt aus einer neueren Version von RI-Razave. Bitte die Seite neu laden.";
const char* const Aelter = "Der Link stammt aus einer älteren Version von RI-Razave, die sich nicht mehr öffnen lässt.";

// A bound as the lines show it, "65.536"; none is anywhere near the limit of
// the signed type.
std::string Zahl(std::size_t wert)
{
    return MitTausenderpunkten(static_cast<std::int64_t>(wert));
}

bool IstZiffer(char c)
{
    return c >= '0' && c <= '9';
}

bool IstNamenszeichen(char c)
{
    // The separators . and ~ and the escape sign % are not among these, so a name ends by itself
    // at any of them.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || IstZiffer(c) || c == '_';
}

// The bytes of a step's text that stand for themselves.
bool IstUnverschluesselt(char c)
{
    return IstNamenszeichen(c) || c == '-';
}

int Hexwert(char c)
{
    if (IstZiffer(c)) return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Reads `text` from the front; each Lies* takes what it read off `rest` and
// gives nothing back on a malformed part, leaving `rest` where it stopped.
class Leser {
public:
    // Only a view is kept, so the characters must outlive the reader and the names it returns.
    explicit Leser(std::string_view text) : rest_(text) {}

    bool AmEnde() const { return rest_.empty(); }

    bool Nimm(char c)
    {
        if (rest_.empty() || rest_.front() != c) return false;
        rest_.remove_prefix(1);
        return true;
    }

    std::optional<char> NimmZeichen()
    {
        if (rest_.empty()) return std::nullopt;
        const char c = rest_.front();
        rest_.remove_prefix(1);
        return c;
    }

    // Decimal digits without a leading zero but "0" itself; a value beyond
    // `hoechstens` comes back as hoechstens + 1, however many digits follow.
    std::optional<int> LiesZahl(int hoechstens)
    {
        std::size_t n = 0;
        while (n < rest_.size() && IstZiffer(rest_[n])) ++n;
        if (n == 0 || (n > 1 && rest_[0] == '0')) return std::nullopt;
        int wert = 0;
        for (std::size_t i = 0; i < n; ++i) {
            wert = wert * 10 + (rest_[i] - '0');
            if (wert > hoechstens) {
                // Stops before int can overflow on long input: with 9999 as the bound, 123456 is
                // given up at 12345 and comes back as 10000. All its digits are still taken off
                // below.
                wert = hoechstens + 1;
                break;
            }
        }
        rest_.remove_prefix(n);
        return wert;
    }

    std::optional<std::string_view> LiesName()
    {
        // The count may run to 65, one over the bound, which tells a name that is too long from
        // one of exactly 64.
        std::size_t n = 0;
        while (n < rest_.size() && n <= NameHoechstens && IstNamenszeichen(rest_[n])) ++n;
        if (n == 0 || n > NameHoechstens) return std::nullopt;
        const std::string_view name = rest_.substr(0, n);
        rest_.remove_prefix(n);
        return name;
    }

    // A step's text up to the next "~", decoded; not yet checked as UTF-8.
    std::optional<std::string> LiesText()
    {
        std::string text;
        while (!rest_.empty() && rest_.front() != '~') {
            const char c = rest_.front();
            if (IstUnverschluesselt(c)) {
                text += c;
                rest_.remove_prefix(1);
            } else if (c == '%' && rest_.size() >= 3 && Hexwert(rest_[1]) >= 0 && Hexwert(rest_[2]) >= 0) {
                // Joins two hex digits to one byte, so %C3%A4 gives the two bytes of ä. Other raw
                // bytes, such as a blank or a dot, end in nullopt, as the writer escapes those.
                text += static_cast<char>(Hexwert(rest_[1]) * 16 + Hexwert(rest_[2]));
                rest_.remove_prefix(3);
            } else {
                return std::nullopt;
            }
        }
        return text;
    }

private:
    std::string_view rest_;
};

// The first thing wrong with a decoded step text, or nullptr: not UTF-8
// (overlong forms and surrogates included), a control character, or markup
// where none is allowed.
const char* PruefeText(std::string_view text, bool markup)
{
    const auto* b = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char erstes = b[i];
        // The sequence's length, the payload of its first byte and the
        // smallest character it may stand for.
        std::size_t laenge = 1;
        std::uint32_t zeichen = erstes;
        std::uint32_t kleinstes = 0;
        if (erstes >= 0x80) {
            if ((erstes & 0xE0) == 0xC0) {
                laenge = 2;
                zeichen = erstes & 0x1F;
                kleinstes = 0x80;
            } else if ((erstes & 0xF0) == 0xE0) {
                laenge = 3;
                zeichen = erstes & 0x0F;
                kleinstes = 0x800;
            } else if ((erstes & 0xF8) == 0xF0) {
                laenge = 4;
                zeichen = erstes & 0x07;
                kleinstes = 0x10000;
            } else {
                return Beschaedigt;
            }
        }
        // Comes before the loop that reads b[i + k], so a sequence cut off at the end is not read
        // past the text.
        if (n - i < laenge) return Beschaedigt;
        for (std::size_t k = 1; k < laenge; ++k) {
            if ((b[i + k] & 0xC0) != 0x80) return Beschaedigt;
            // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            zeichen = (zeichen << 6) | (b[i + k] & 0x3F);
        }
        // C0 AF would decode to 0x2F, below the 0x80 that two bytes must reach, and F4 90 80 80 to
        // 0x110000, above the last character.
        if (zeichen < kleinstes || zeichen > 0x10FFFF || (zeichen >= 0xD800 && zeichen <= 0xDFFF)) return Beschaedigt;
        if (zeichen < 0x20 || (zeichen >= 0x7F && zeichen <= 0x9F)) return Steuerzeichen;
        if (!markup && (zeichen == '<' || zeichen == '>')) return Markup;
        i += laenge;
    }
    return nullptr;
}

GelesenerVerlauf Abgelehnt(std::string fehler)
{
    GelesenerVerlauf verlauf;
    verlauf.fehler = std::move(fehler);
    return verlauf;
}

// These letters are part of the link format and must agree with the ones LiesVerlauf compares;
// changing one makes existing links unreadable. The _ is taken by the end mark.
char Buchstabe(Schritt::Art art)
{
    switch (art) {
    case Schritt::Art::Tippe: return 't';
    case Schritt::Art::Klicke: return 'k';
    case Schritt::Art::Waehle: return 'w';
    case Schritt::Art::Schliesse: return 's';
    }
    return 'k';
}

}  // namespace

// The window and target names go in unescaped and unchecked. For LiesVerlauf to accept the result
// they must be 1 to 64 characters from IstNamenszeichen, and eintrag must lie in 0 to 9999. Typing
// "a b" into a target Feld gives ~tFeld.a%20b.
std::string SchreibeVerlauf(std::string_view fenster, const std::vector<Schritt>& schritte)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string text = std::to_string(VerlaufVersion);
    text += '.';
    text += fenster;
    for (const Schritt& schritt : schritte) {
        text += '~';
        text += Buchstabe(schritt.art);
        if (schritt.art == Schritt::Art::Schliesse) continue;
        text += schritt.ziel;
        if (schritt.art == Schritt::Art::Tippe) {
            text += '.';
            for (const char c : schritt.text) {
                if (IstUnverschluesselt(c)) {
                    text += c;
                } else {
                    // Without the cast a negative char would give a negative index into hex.
                    const auto byte = static_cast<unsigned char>(c);
                    text += '%';
                    text += hex[byte >> 4];
                    text += hex[byte & 0x0F];
                }
            }
        } else if (schritt.art == Schritt::Art::Waehle) {
            text += '.';
            text += std::to_string(schritt.eintrag);
        }
    }
    // Typed text holds no raw ~, and a step's ~ is followed by a letter, so this mark stands only
    // at the end and a link cut short is noticed.
    text += "~_";
    return text;
}

GelesenerVerlauf LiesVerlauf(std::string_view text, const Grenzen& grenzen)
{
    if (text.size() > grenzen.zeichen)
        return Abgelehnt("Der Link ist zu lang: höchstens " + Zahl(grenzen.zeichen) + " Zeichen.");

    Leser leser(text);
    // The version first: a later one may be written quite differently.
    const std::optional<int> version = leser.LiesZahl(VerlaufVersion);
    if (!version || !leser.Nimm('.')) return Abgelehnt(Beschaedigt);
    // LiesZahl returns VerlaufVersion + 1 for any larger number, which is enough to tell a newer
    // link.
    if (*version > VerlaufVersion) return Abgelehnt(Neuer);
    bool unterstuetzt = false;
    for (const int v : UnterstuetzteVersionen) unterstuetzt = unterstuetzt || v == *version;
    if (!unterstuetzt) return Abgelehnt(Aelter);

    const std::optional<std::string_view> fenster = leser.LiesName();
    if (!fenster) return Abgelehnt(Beschaedigt);
    GelesenerVerlauf verlauf;
    verlauf.fenster = *fenster;

    while (true) {
        if (!leser.Nimm('~')) return Abgelehnt(Beschaedigt);
        const std::optional<char> art = leser.NimmZeichen();
        if (!art) return Abgelehnt(Beschaedigt);
        if (*art == '_') break;
        // Tested after the end mark, so exactly grenzen.schritte steps still pass and only one
        // more is refused.
        if (verlauf.schritte.size() == grenzen.schritte)
            return Abgelehnt("Der Link enthält zu viele Schritte: höchstens " + Zahl(grenzen.schritte) + ".");

        Schritt schritt;
        if (*art == 's') {
            schritt.art = Schritt::Art::Schliesse;
            verlauf.schritte.push_back(std::move(schritt));
            continue;
        }
        if (*art == 't')
            schritt.art = Schritt::Art::Tippe;
        else if (*art == 'k')
            schritt.art = Schritt::Art::Klicke;
        else if (*art == 'w')
            schritt.art = Schritt::Art::Waehle;
        else
            return Abgelehnt(Beschaedigt);

        const std::optional<std::string_view> ziel = leser.LiesName();
        if (!ziel) return Abgelehnt(Beschaedigt);
        schritt.ziel = *ziel;
        if (schritt.art == Schritt::Art::Tippe) {
            if (!leser.Nimm('.')) return Abgelehnt(Beschaedigt);
            std::optional<std::string> getippt = leser.LiesText();
            if (!getippt) return Abgelehnt(Beschaedigt);
            // Runs on the decoded text, so %3C is found as <; a raw < has already failed in
            // LiesText.
            if (const char* fehler = PruefeText(*getippt, grenzen.markup)) return Abgelehnt(fehler);
            schritt.text = std::move(*getippt);
        } else if (schritt.art == Schritt::Art::Waehle) {
            if (!leser.Nimm('.')) return Abgelehnt(Beschaedigt);
            const std::optional<int> eintrag = leser.LiesZahl(EintragHoechstens);
            // Numbers that are too large arrive as 10000 and not as nullopt, hence the second
            // test.
            if (!eintrag || *eintrag > EintragHoechstens) return Abgelehnt(Beschaedigt);
            schritt.eintrag = *eintrag;
        }
        verlauf.schritte.push_back(std::move(schritt));
    }
    if (!leser.AmEnde()) return Abgelehnt(Beschaedigt);
    return verlauf;
}

std::string Link(std::string_view adresse, std::string_view verlauf)
{
    // Adds no escaping: with valid names, SchreibeVerlauf's text consists of letters, digits and _
    // - . ~ %, which may stand after the # as they are.
    std::string link(adresse);
    link += '#';
    link += verlauf;
    return link;
}

}  // namespace rz
