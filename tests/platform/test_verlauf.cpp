// The steps as text: written in the pinned form, read back exactly, and every
// other text refused with the line that says why.

#include "platform/Verlauf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using rz::Grenzen;
using rz::LiesVerlauf;
using rz::LinkGrenzen;
using rz::SchreibeVerlauf;
using rz::Schritt;
using rz::SpeicherGrenzen;

// Checks the conversion between a window name with its list of steps and the compact text a link
// carries. Small builders make steps, texts of an exact length and texts with an exact number of
// clicks. The writing test compares with literal texts, the round trip feeds the writer's output
// to LiesVerlauf, and the other tests hand it foreign, cut or oversized texts. Refusals go through
// one helper that expects the exact German line and an otherwise empty result. The tests share
// nothing but constants, so their order does not matter.
const std::string Beschaedigt = "Der Link ist beschädigt oder unvollständig.";
const std::string Steuerzeichen = "Der Link enthält Steuerzeichen, die in keinem Eingabefeld stehen können.";
const std::string Markup = "Der Link enthält „<“ oder „>“, die ein Link von RI-Razave nicht weitergibt.";
const std::string Neuer = "Der Link stammt aus einer neueren Version von RI-Razave. Bitte die Seite neu laden.";
const std::string Aelter = "Der Link stammt aus einer älteren Version von RI-Razave, die sich nicht mehr öffnen lässt.";

Schritt Tippe(std::string ziel, std::string text)
{
    // The -1 stands in the entry field of a step that picks no entry. The round trip compares
    // whole steps, so the reader has to fill unused fields with the same values as these builders.
    return {Schritt::Art::Tippe, std::move(ziel), std::move(text), -1};
}
Schritt Klicke(std::string ziel)
{
    return {Schritt::Art::Klicke, std::move(ziel), "", -1};
}
Schritt Waehle(std::string ziel, int eintrag)
{
    return {Schritt::Art::Waehle, std::move(ziel), "", eintrag};
}
Schritt Schliesse()
{
    return {Schritt::Art::Schliesse, "", "", -1};
}

// A valid text of exactly `laenge` characters: one step typing "a"s.
std::string TextDerLaenge(std::size_t laenge)
{
    // The frame takes 7 + 2 = 9 characters, so 11 gives "1.X~tE.aa~_". `laenge` must be at least
    // 9, because the subtraction is unsigned and would wrap around below that.
    const std::string anfang = "1.X~tE.";
    const std::string ende = "~_";
    return anfang + std::string(laenge - anfang.size() - ende.size(), 'a') + ende;
}

std::string Klicks(std::size_t anzahl)
{
    // A click costs three characters. Even 20,001 of them make 3 + 60,003 + 2 = 60,008 characters,
    // below both length bounds, so a refusal comes from the step bound and not from the length.
    std::string text = "1.X";
    for (std::size_t i = 0; i < anzahl; ++i) text += "~kB";
    return text + "~_";
}

void ErwarteAbgelehnt(const std::string& text, const Grenzen& grenzen, const std::string& zeile)
{
    // A text can fail after much of it has been read: in "1.X~kB" both the window and the click
    // are well formed and only the end mark is missing. The result must still hold neither of
    // them, so callers cannot act on half a link.
    const rz::GelesenerVerlauf gelesen = LiesVerlauf(text, grenzen);
    EXPECT_EQ(gelesen.fehler, zeile);
    EXPECT_EQ(gelesen.fenster, "");
    EXPECT_TRUE(gelesen.schritte.empty());
}

TEST(Verlauf, writes_the_pinned_form)
{
    struct Fall {
        std::vector<Schritt> schritte;
        std::string text;
    };
    // The newline case concerns the writer alone. It escapes any byte, "ä" as its two UTF-8 bytes
    // %C3%A4 and the newline as %0A, while LiesVerlauf refuses a decoded control character, so
    // this text could not take part in the round trip below.
    const Fall faelle[] = {
        {{}, "1.Werbevertrag~_"},
        {{Tippe("Edit1", "12"), Waehle("ComboBox1", 3), Klicke("Button1"), Schliesse()},
         "1.Werbevertrag~tEdit1.12~wComboBox1.3~kButton1~s~_"},
        {{Tippe("Edit1", "")}, "1.Werbevertrag~tEdit1.~_"},
        // Everything but letters, digits, "_" and "-" as %XX, byte by byte.
        {{Tippe("Edit1", "a-b_C 9,5%.~ä\n")}, "1.Werbevertrag~tEdit1.a-b_C%209%2C5%25%2E%7E%C3%A4%0A~_"},
        {{Waehle("ComboBox1", 0), Waehle("ComboBox1", 9999)}, "1.Werbevertrag~wComboBox1.0~wComboBox1.9999~_"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.text);
        EXPECT_EQ(SchreibeVerlauf("Werbevertrag", fall.schritte), fall.text);
    }
    EXPECT_EQ(rz::Link("https://ri-razave.example/ri-razave.html", "1.Werbevertrag~kButton1~_"),
              "https://ri-razave.example/ri-razave.html#1.Werbevertrag~kButton1~_");
}

TEST(Verlauf, reads_back_exactly_what_it_wrote)
{
    // Sized to stay within the link's bound after escaping. An escape turns one byte into three,
    // so slightly more than 20,000 bytes become at most about 60,100 characters, below 65,536.
    std::string lang;
    for (int i = 0; lang.size() < 20000; ++i) lang += "Spieler " + std::to_string(i) + ": 1.234,5 € ~%. ";
    std::string druckbar;  // every printable ASCII character but the markup
    // "<" and ">" are left out because the round trip reads with LinkGrenzen, which refuse them.
    for (char c = ' '; c <= '~'; ++c)
        if (c != '<' && c != '>') druckbar += c;
    // 64 characters is the longest name accepted; the refusal table tries 65 for the window and
    // for a control.
    const std::string name64(64, 'N');

    // Texts that look like the format itself must survive. "%41" is written as %2541 and has to
    // come back as "%41", not "A", so the reader may decode only once.
    const std::vector<Schritt> faelle[] = {
        {},
        {Tippe("Edit1", "Größe: Äpfel, Öl, Übermaß")},
        {Tippe("Edit1", "⚽🏆 Tor!"), Klicke("Button1")},
        {Tippe("Edit1", "  50 % ~ 1.5 ~_ %41 ")},
        {Tippe("Edit1", ""), Tippe("Edit2", "")},
        {Tippe("Edit1", lang)},
        {Tippe("Edit1", druckbar)},
        {Tippe(name64, "x"), Klicke(name64), Waehle(name64, 7)},
        {Waehle("ComboBox1", 0), Waehle("RadioGroup_1", 9999), Schliesse(), Klicke("CheckBox1")},
        {Schliesse(), Schliesse()},
        {Tippe("Edit1", "12"), Waehle("ComboBox1", 3), Klicke("Button1"), Tippe("Edit1", "13,5"), Schliesse()},
    };
    for (const std::vector<Schritt>& schritte : faelle) {
        const std::string text = SchreibeVerlauf("Werbevertrag", schritte);
        SCOPED_TRACE(text.substr(0, 200));
        const rz::GelesenerVerlauf gelesen = LiesVerlauf(text, LinkGrenzen);
        EXPECT_EQ(gelesen.fehler, "");
        EXPECT_EQ(gelesen.fenster, "Werbevertrag");
        EXPECT_EQ(gelesen.schritte, schritte);
    }
}

TEST(Verlauf, takes_escapes_in_either_case_and_markup_only_from_the_store)
{
    // The reader accepts more spellings than the writer produces: lower-case hex digits, and
    // escapes for characters that need none, such as %41 for "A". Two different texts can
    // therefore mean the same steps.
    EXPECT_EQ(LiesVerlauf("1.X~tE.%c3%a4%C3%A4%41~_", LinkGrenzen).schritte, std::vector<Schritt>{Tippe("E", "ääA")});

    // The writer lets markup through, escaped. Whether it is accepted is decided on reading, by
    // the bounds handed in.
    const std::string markup = SchreibeVerlauf("X", {Tippe("E", "<b>fett</b>")});
    EXPECT_EQ(LiesVerlauf(markup, SpeicherGrenzen).schritte, std::vector<Schritt>{Tippe("E", "<b>fett</b>")});
    ErwarteAbgelehnt(markup, LinkGrenzen, Markup);
}

TEST(Verlauf, refuses_malformed_texts_with_the_line_that_says_why)
{
    struct Fall {
        std::string text;
        const std::string& zeile;
    };
    // The version is judged first: "2.Werbevertrag~ganz anders" counts as newer although its rest
    // fits no known step, and a number too big for an integer is still just newer. "01" and "+1"
    // are no version numbers at all. Entries run from 0 to 9999 without leading zeros. Decoded
    // bytes must be strict UTF-8, so %C0%AF is damaged although a lax decoder would read "/".
    // Control characters include the two-byte ones such as %C2%85.
    const Fall faelle[] = {
        // Versions.
        {"2.Werbevertrag~_", Neuer},
        {"2.Werbevertrag~ganz anders", Neuer},
        {"99999999999999999999.X~_", Neuer},
        {"0.X~_", Aelter},
        {"01.X~_", Beschaedigt},
        {"+1.X~_", Beschaedigt},
        {"-1.X~_", Beschaedigt},
        {".X~_", Beschaedigt},
        {"1X~_", Beschaedigt},
        {"", Beschaedigt},
        // Names.
        {"1.~_", Beschaedigt},
        {"1." + std::string(65, 'N') + "~_", Beschaedigt},
        {"1.X~k" + std::string(65, 'N') + "~_", Beschaedigt},
        {"1.Wer-be~_", Beschaedigt},
        {"1.X~k~_", Beschaedigt},
        {"1.X~kBut ton~_", Beschaedigt},
        // Kinds of step and what follows them.
        {"1.X~xB~_", Beschaedigt},
        {"1.X~KB~_", Beschaedigt},
        {"1.X~~_", Beschaedigt},
        {"1.X~kB.~_", Beschaedigt},
        {"1.X~sB~_", Beschaedigt},
        {"1.X~tE~_", Beschaedigt},
        {"1.X~wC~_", Beschaedigt},
        // Entries.
        {"1.X~wC.03~_", Beschaedigt},
        {"1.X~wC.00~_", Beschaedigt},
        {"1.X~wC.10000~_", Beschaedigt},
        {"1.X~wC.99999999999999999999~_", Beschaedigt},
        {"1.X~wC.-1~_", Beschaedigt},
        {"1.X~wC.~_", Beschaedigt},
        {"1.X~wC.3a~_", Beschaedigt},
        // Escapes and what they decode to.
        {"1.X~tE.%G1~_", Beschaedigt},
        {"1.X~tE.%4~_", Beschaedigt},
        {"1.X~tE.%~_", Beschaedigt},
        {"1.X~tE.a b~_", Beschaedigt},
        {"1.X~tE.a.b~_", Beschaedigt},
        {"1.X~tE.%FF~_", Beschaedigt},
        {"1.X~tE.%80~_", Beschaedigt},
        {"1.X~tE.%C3~_", Beschaedigt},
        {"1.X~tE.%C0%AF~_", Beschaedigt},        // "/" too long
        {"1.X~tE.%ED%A0%80~_", Beschaedigt},     // a surrogate
        {"1.X~tE.%F4%90%80%80~_", Beschaedigt},  // beyond U+10FFFF
        {"1.X~tE.%0A~_", Steuerzeichen},
        {"1.X~tE.a%00~_", Steuerzeichen},
        {"1.X~tE.%1F~_", Steuerzeichen},
        {"1.X~tE.%7F~_", Steuerzeichen},
        {"1.X~tE.%C2%85~_", Steuerzeichen},
        {"1.X~tE.%C2%9f~_", Steuerzeichen},
        {"1.X~tE.%3C~_", Markup},
        {"1.X~tE.a%3Eb~_", Markup},
        // The end mark.
        {"1.X", Beschaedigt},
        {"1.X~kB", Beschaedigt},
        {"1.X~kB~", Beschaedigt},
        {"1.X~_a", Beschaedigt},
        {"1.X~_~_", Beschaedigt},
        {"1.X~kB~_\n", Beschaedigt},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.text);
        ErwarteAbgelehnt(fall.text, LinkGrenzen, fall.zeile);
    }
    // What lies within a step's text is no business of the store's bounds.
    ErwarteAbgelehnt("1.X~tE.%0A~_", SpeicherGrenzen, Steuerzeichen);
    // The byte FF occurs nowhere in UTF-8, so the text is damaged under either set of bounds.
    ErwarteAbgelehnt("1.X~tE.%FF~_", SpeicherGrenzen, Beschaedigt);
}

TEST(Verlauf, refuses_every_cut_off_text)
{
    // The cuts fall inside names, inside a %XX and between the bytes of one character, for
    // instance after %C3 of "ä". The writer escapes "~" within typed text, so "~_" appears only at
    // the very end and no shorter piece can pass as complete.
    const std::string text = SchreibeVerlauf(
        "Werbevertrag", {Tippe("Edit1", "12,5 ä€🏆"), Waehle("ComboBox1", 12), Klicke("Button1"), Schliesse()});
    // An assertion that stops the test: if the whole text were refused, the refusal of its pieces
    // would prove nothing.
    ASSERT_EQ(LiesVerlauf(text, LinkGrenzen).fehler, "");
    for (std::size_t laenge = 0; laenge < text.size(); ++laenge) {
        SCOPED_TRACE(text.substr(0, laenge));
        ErwarteAbgelehnt(text.substr(0, laenge), LinkGrenzen, Beschaedigt);
    }
}

TEST(Verlauf, holds_to_its_bounds_and_names_them)
{
    // The bounds are inclusive: 65,536 characters pass and 65,537 are refused.
    EXPECT_EQ(LiesVerlauf(TextDerLaenge(LinkGrenzen.zeichen), LinkGrenzen).fehler, "");
    ErwarteAbgelehnt(TextDerLaenge(LinkGrenzen.zeichen + 1), LinkGrenzen,
                     "Der Link ist zu lang: höchstens 65.536 Zeichen.");
    EXPECT_EQ(LiesVerlauf(TextDerLaenge(SpeicherGrenzen.zeichen), SpeicherGrenzen).fehler, "");
    ErwarteAbgelehnt(TextDerLaenge(SpeicherGrenzen.zeichen + 1), SpeicherGrenzen,
                     "Der Link ist zu lang: höchstens 1.048.576 Zeichen.");
    // Refused by its length alone, before a byte of it is read.
    ErwarteAbgelehnt(std::string(10 * 1024 * 1024, '~'), SpeicherGrenzen,
                     "Der Link ist zu lang: höchstens 1.048.576 Zeichen.");

    // Compares the number of steps read, not only the missing error, so a reader that silently
    // dropped steps at the bound would be caught.
    EXPECT_EQ(LiesVerlauf(Klicks(LinkGrenzen.schritte), LinkGrenzen).schritte.size(), LinkGrenzen.schritte);
    ErwarteAbgelehnt(Klicks(LinkGrenzen.schritte + 1), LinkGrenzen,
                     "Der Link enthält zu viele Schritte: höchstens 2.000.");
    EXPECT_EQ(LiesVerlauf(Klicks(SpeicherGrenzen.schritte), SpeicherGrenzen).schritte.size(), SpeicherGrenzen.schritte);
    ErwarteAbgelehnt(Klicks(SpeicherGrenzen.schritte + 1), SpeicherGrenzen,
                     "Der Link enthält zu viele Schritte: höchstens 20.000.");
    // Reading stops at the first step too many, whatever follows it.
    ErwarteAbgelehnt("1.X~kB~kB~kB~Rest ohne Ende", Grenzen{100, 2, false},
                     "Der Link enthält zu viele Schritte: höchstens 2.");
    // Bounds made up on the spot show that the number in the message comes from the bounds passed
    // in and is not fixed text.
    ErwarteAbgelehnt(TextDerLaenge(11), Grenzen{10, 2, false}, "Der Link ist zu lang: höchstens 10 Zeichen.");
}

}  // namespace
