// What a window shows is what it computed. A drop-down box whose text names
// no entry of its list, or that was emptied after a choice, is refused by the
// calculation, which computes nothing with it, and one box names it. (A field
// whose text does not convert gets the focus back: the worked cases
// nmr_conversion_error_keeps_results and *_conversion_error_puts_the_focus_into_*
// in tests/faelle/fenster.json.)
#include "support/ProgrammTest.h"

#include <QTest>

#include <string>
#include <vector>

namespace {

template <class T>
T* Control(QWidget* fenster, const char* name)
{
    auto* w = fenster->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << "no control " << name;
    return w;
}

// Picks an entry by its text, so that a row reads like the window.
void WaehleText(QWidget* fenster, const char* box, const char* text)
{
    auto* combo = Control<TComboBox>(fenster, box);
    const int index = combo->findText(QString::fromUtf8(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(index, 0) << box << " has no entry " << text;
    Waehle(combo, index);
}

// A valid entry for every box of a window but `ausser`.
using Waehler = void (*)(QWidget* fenster, const std::string& ausser);

void WaehleTraining(QWidget* f, const std::string& ausser)
{
    for (const auto& [box, text] : {std::pair{"ComboBox1", "99"}, {"ComboBox2", "19"}, {"ComboBox3", "54"}})
        if (ausser != box) WaehleText(f, box, text);
}

void WaehleSpezialpruefung(QWidget* f, const std::string& ausser)
{
    for (const auto& [box, text] :
         {std::pair{"ComboBox1", "Torschütze"}, {"ComboBox2", "75"}, {"ComboBox3", "75"}, {"ComboBox4", "77"}})
        if (ausser != box) WaehleText(f, box, text);
}

void WaehleWerbevertrag(QWidget* f, const std::string& ausser)
{
    Klicke(Control<TRadioGroup>(f, "RGTeamanzahl")->Button(1));  // 18 teams
    for (const auto& [box, text] : {std::pair{"CoBTabellenplatz", "1"}, {"CoBErfolg", "Nichtabstieg"}})
        if (ausser != box) WaehleText(f, box, text);
}

// One drop-down box of a window, and what makes the window compute.
struct Box {
    const char* fenster;
    const char* name;
    const char* frage;     // as the box asking for an entry quotes it
    const char* fremd;     // typed text that selects no entry
    const char* knopf;     // the button that computes
    const char* ergebnis;  // a control that shows a result
    Waehler waehle;
    // Empty and never chosen, the box counts as it does at start: this
    // control then shows this text (any text of a calculation where none is
    // given).
    const char* nieControl = nullptr;
    const char* nieText = nullptr;
};

constexpr const char* fehlgeschlagen = "Für diese Konstellation ist die Berechnung fehlgeschlagen.";

const Box boxen[] = {
    {"Training", "ComboBox1", "Trainer-Skill", "55", "Button1", "Edit1", WaehleTraining, "Label7", fehlgeschlagen},
    {"Training", "ComboBox2", "Spieler-Alter", "40", "Button1", "Edit1", WaehleTraining, "Label7", fehlgeschlagen},
    {"Training", "ComboBox3", "zu trainierender Spieler-Skill", "120", "Button1", "Edit1", WaehleTraining},
    {"Spezialpruefung", "ComboBox1", "Wähle hier die zu prüfende Fähigkeit aus !", "torschütze", "Button1", "Label5",
     WaehleSpezialpruefung},
    {"Spezialpruefung", "ComboBox2", "Schuss", "7x", "Button1", "Label5", WaehleSpezialpruefung},
    {"Spezialpruefung", "ComboBox3", "Kopfball", "100", "Button1", "Label5", WaehleSpezialpruefung},
    {"Spezialpruefung", "ComboBox4", "Geschwindigkeit", "-1", "Button1", "Label5", WaehleSpezialpruefung},
    {"Werbevertrag", "CoBTabellenplatz", "Welcher Tabellenplatz wird erwartet?", "19", "BAuswertung", "LGesamtp",
     WaehleWerbevertrag},
    {"Werbevertrag", "CoBErfolg", "Welcher Saisonerfolg gilt für diese Platzierung?", "meister", "BAuswertung",
     "LGesamtp", WaehleWerbevertrag},
};

// How the box came to hold no entry: text typed over a choice, the text
// deleted after a choice, text typed into a box never chosen since start, or
// nothing in a box never chosen (as at start).
enum class Lage { getippt, geleert, nieGewaehlt, leerNieGewaehlt };

struct Fall {
    Box box;
    Lage lage;
};

std::vector<Fall> Faelle()
{
    std::vector<Fall> faelle;
    for (const Box& box : boxen)
        for (const Lage lage : {Lage::getippt, Lage::geleert, Lage::nieGewaehlt, Lage::leerNieGewaehlt})
            faelle.push_back({box, lage});
    return faelle;
}

std::string FallName(const testing::TestParamInfo<Fall>& info)
{
    const char* lage = info.param.lage == Lage::getippt       ? "typed_over_a_choice"
                       : info.param.lage == Lage::geleert     ? "emptied_after_a_choice"
                       : info.param.lage == Lage::nieGewaehlt ? "typed_never_chosen"
                                                              : "empty_never_chosen";
    return std::string(info.param.box.fenster) + "_" + info.param.box.name + "_" + lage;
}

class Fenster : public FensterTest {
protected:
    void Oeffne(const char* name)
    {
        FormatSettings.DecimalSeparator = ",";
        FensterTest::Oeffne(QString::fromLatin1(name));
    }
};

class Auswahl : public Fenster, public testing::WithParamInterface<Fall> {};

TEST_P(Auswahl, a_box_without_a_valid_choice_computes_nothing_and_names_the_box)
{
    const Box& b = GetParam().box;
    const Lage lage = GetParam().lage;
    Oeffne(b.fenster);
    auto* box = Control<TComboBox>(fenster, b.name);
    QWidget* ergebnis = Control<QWidget>(fenster, b.ergebnis);
    const auto gezeigt = [ergebnis] {
        if (auto* label = qobject_cast<QLabel*>(ergebnis)) return label->text();
        return qobject_cast<QLineEdit*>(ergebnis)->text();
    };
    const auto klick = [&] { Klicke(Control<QWidget>(fenster, b.knopf)); };
    const auto rechne = [&] { return BeantworteBoxen(klick); };

    const bool nie = lage == Lage::nieGewaehlt || lage == Lage::leerNieGewaehlt;
    b.waehle(fenster, nie ? b.name : "");
    if (!nie) {
        ASSERT_TRUE(rechne().empty());
        ASSERT_FALSE(gezeigt().isEmpty());
    }
    // No calculation writes this: still there afterwards, it shows that
    // nothing was computed.
    const QString vorher = QStringLiteral("#");
    for (QWidget* w : {ergebnis, b.nieControl ? Control<QWidget>(fenster, b.nieControl) : ergebnis}) {
        if (auto* label = qobject_cast<QLabel*>(w))
            label->setText(vorher);
        else
            qobject_cast<QLineEdit*>(w)->setText(vorher);
    }

    // Typing shows no box, whatever each keystroke selects on the way. Into
    // a box never chosen, text that selects nothing on the way either.
    const bool leer = lage == Lage::geleert || lage == Lage::leerNieGewaehlt;
    const QString fremd = QString::fromUtf8(leer                        ? ""
                                            : lage == Lage::nieGewaehlt ? "x"
                                                                        : "") +
                          QString::fromUtf8(leer ? "" : b.fremd);
    const std::vector<Meldung> beimTippen = BeantworteBoxen([&] {
        Leere(box);
        Tippe(box, fremd);
    });
    EXPECT_TRUE(beimTippen.empty()) << beimTippen.front().text.toStdString();
    ASSERT_EQ(box->ItemIndex(), -1);

    if (lage == Lage::leerNieGewaehlt) {
        // As the box started: no mark, and the calculation runs as before.
        EXPECT_FALSE(box->Ungueltig());
        for (const Meldung& gezeigteBox : rechne())
            EXPECT_FALSE(gezeigteBox.text.startsWith(QStringLiteral("Bitte wähle"))) << gezeigteBox.text.toStdString();
        if (b.nieControl != nullptr)
            EXPECT_EQ(Control<QLabel>(fenster, b.nieControl)->text(), QString::fromUtf8(b.nieText));
        else
            EXPECT_NE(gezeigt(), vorher);
        return;
    }
    EXPECT_TRUE(box->Ungueltig()) << "marked at once";
    ErwarteBox(klick, Listenwahl(QString::fromUtf8(b.frage)));
    EXPECT_EQ(gezeigt(), vorher);
    EXPECT_EQ(box->Text(), fremd);
    ErwarteFokusMitAuswahl(box);

    // A new pick takes the mark away, and the window computes again.
    b.waehle(fenster, "");
    EXPECT_FALSE(box->Ungueltig());
    EXPECT_TRUE(rechne().empty());
    EXPECT_NE(gezeigt(), vorher);
}

INSTANTIATE_TEST_SUITE_P(Fenster, Auswahl, testing::ValuesIn(Faelle()), FallName);

// Refilling a list after a choice empties the box: it holds no valid choice.
TEST_F(Fenster, a_list_refilled_after_a_choice_asks_for_a_new_pick)
{
    Oeffne("Werbevertrag");
    auto* erfolg = Control<TComboBox>(fenster, "CoBErfolg");
    WaehleWerbevertrag(fenster, "");
    Klicke(Control<TRadioGroup>(fenster, "RGLigazugehorigkeit")->Button(1));
    EXPECT_EQ(erfolg->Text(), QString());
    EXPECT_TRUE(erfolg->Ungueltig());
    EXPECT_FALSE(Control<TComboBox>(fenster, "CoBTabellenplatz")->Ungueltig());

    ErwarteBox([&] { Klicke(Control<QWidget>(fenster, "BAuswertung")); },
               Listenwahl("Welcher Saisonerfolg gilt für diese Platzierung?"));
    EXPECT_EQ(Control<TLabel>(fenster, "LGesamtp")->text(), QString());
}

}  // namespace
