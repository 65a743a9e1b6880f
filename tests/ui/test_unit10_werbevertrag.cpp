/*
 * Operates the advertising window through its real controls and checks the nine result labels, the
 * stored Zustand and the message boxes that refuse an evaluation. WerbevertragFenster opens the
 * window before each test and offers helpers that click, type and read texts. VergleichFenster
 * builds on it: it presses BVergleich, copies the table of the comparison window into a Vergleich
 * and holds it against single evaluations. The tests count on the start state of league 1, ten
 * teams, contract 1 and nothing picked in the two lists. Labels and state outlast an evaluation,
 * so tests save the earlier texts to show that a refused one changed nothing.
 */
#include "support/ProgrammTest.h"

#include "ui/Unit10.h"
#include "ui/Unit11.h"

#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Plain strings, so that a failure prints readable texts.
using Texte = std::vector<std::string>;

// The pointers refer to controls of the window and are looked up again for each test; the fixture
// does not delete them.
class WerbevertragFenster : public FensterTest {
protected:
    // The base class goes first, because the lines after it already use the window.
    void SetUp() override
    {
        FensterTest::SetUp();
        // Totals are shown with a decimal comma, which the comparison test turns back into a point
        // before it reads them as numbers.
        FormatSettings.DecimalSeparator = ",";
        Oeffne(Werbevertrag->Form());
        liga = Element<TRadioGroup>(Werbevertrag->Form(), "RGLigazugehorigkeit");
        teams = Element<TRadioGroup>(Werbevertrag->Form(), "RGTeamanzahl");
        vertrag = Element<TRadioGroup>(Werbevertrag->Form(), "RGWerbevertragswahl");
        auslastung = Element<TRadioGroup>(Werbevertrag->Form(), "RGStadionauslastung");
        platz = Element<TComboBox>(Werbevertrag->Form(), "CoBTabellenplatz");
        erfolg = Element<TComboBox>(Werbevertrag->Form(), "CoBErfolg");
        knopf = Element<TButton>(Werbevertrag->Form(), "BAuswertung");
    }

    // Clicks the item itself instead of setting the index, so the window reacts as it does to the
    // user. Inside the fixtures this name hides the free function for combo boxes, which is why
    // the tests call that one as ::Waehle.
    static void Waehle(TRadioGroup* gruppe, int index)
    {
        Klicke(gruppe->Button(index));
        QApplication::processEvents();
    }

    // The field is emptied first, so that it holds just the new text and nothing of the old one.
    void Setze(const char* feld, const QString& text) const
    {
        auto* edit = Element<TEdit>(Werbevertrag->Form(), feld);
        Leere(edit);
        Tippe(edit, text);
    }

    void Kreuze(const char* name, bool an) const
    {
        auto* box = Element<TCheckBox>(Werbevertrag->Form(), name);
        // A click toggles the box, so it is made only when the state differs; otherwise asking
        // twice for the same state would undo it.
        if (box->isChecked() != an) Klicke(box);
    }

    // For entries that must pass without a message. Tests that expect a refusal click the button
    // inside ErwarteBox instead.
    void Auswerten() const
    {
        ErwarteKeineBox([&] { Klicke(knopf); });
    }

    // The result labels from top to bottom.
    Texte Ergebnisse() const
    {
        Texte texte;
        // The tests rely on these positions: index 0 is the success premium, 1 the basic premium
        // and 8 the total. A new label in between shifts them, and the rows of the comparison
        // table have the same order.
        for (const char* name : {"LErfolgsp", "LGrundp", "LTorschutzenp", "LVorlagenp", "LFairTeamp", "LPunktep",
                                 "LTorep", "LAuslastungsp", "LGesamtp"})
            texte.push_back(Element<TLabel>(Werbevertrag->Form(), name)->text().toStdString());
        return texte;
    }

    static Texte Eintraege(const TComboBox* box)
    {
        Texte texte;
        for (int i = 0; i < box->count(); ++i) texte.push_back(box->itemText(i).toStdString());
        return texte;
    }

    // Plaetze(10) gives "1" to "10". An item's index is therefore its position less one: index 14
    // picks position 15.
    static Texte Plaetze(int bis)
    {
        Texte texte;
        for (int i = 1; i <= bis; ++i) texte.push_back(std::to_string(i));
        return texte;
    }

    TRadioGroup* liga = nullptr;
    TRadioGroup* teams = nullptr;
    TRadioGroup* vertrag = nullptr;
    TRadioGroup* auslastung = nullptr;
    TComboBox* platz = nullptr;
    TComboBox* erfolg = nullptr;
    TButton* knopf = nullptr;
};

// The order is that of the box, and the tests pick by index: index 2 is "KVE" in league 1 but
// "Nichtabstieg" in leagues 2 and 3, while "Meister" is index 0 in both lists.
const Texte ligaEinsErfolge = {"Meister", "KV/KVC-Qualy", "KVE", "KVE-Qualy", "Nichtabstieg"};
const Texte ligaZweiDreiErfolge = {"Meister", "weiterer Aufsteiger", "Nichtabstieg"};

TEST_F(WerbevertragFenster, starts_with_league_one_ten_teams_contract_one_and_nothing_picked)
{
    EXPECT_EQ(liga->ItemIndex(), 0);
    EXPECT_EQ(teams->ItemIndex(), 0);
    EXPECT_EQ(vertrag->ItemIndex(), 0);
    EXPECT_EQ(auslastung->ItemIndex(), 0);
    EXPECT_EQ(Eintraege(platz), Plaetze(10));
    EXPECT_EQ(platz->ItemIndex(), -1);
    EXPECT_EQ(platz->Text(), "");
    EXPECT_EQ(Eintraege(erfolg), ligaEinsErfolge);
    EXPECT_EQ(erfolg->ItemIndex(), -1);
    EXPECT_EQ(Ergebnisse(), Texte(9, ""));
    // League and contract are stored counting from 1, so item 0 gives 1, whereas the team count is
    // stored as the number itself. A position of 0 and Saisonerfolg::keiner stand for nothing
    // picked.
    EXPECT_EQ(Werbevertrag->Zustand.liga, 1);
    EXPECT_EQ(Werbevertrag->Zustand.teamanzahl, 10);
    EXPECT_EQ(Werbevertrag->Zustand.vertrag, 1);
    EXPECT_EQ(Werbevertrag->Zustand.tabellenplatz, 0);
    EXPECT_EQ(Werbevertrag->Zustand.saisonerfolg, Saisonerfolg::keiner);
}

// The layout holds the team counts, the first team count's positions and the
// first league's successes for the designer; they must be what the rules know.
TEST_F(WerbevertragFenster, the_layout_lists_the_team_counts_and_successes_the_rules_know)
{
    Texte anzahlen;
    for (const std::int32_t anzahl : Teamanzahlen) anzahlen.push_back(std::to_string(anzahl));
    Texte beschriftungen;
    for (const QString& item : teams->Items()) beschriftungen.push_back(item.toStdString());
    EXPECT_EQ(beschriftungen, anzahlen);
    EXPECT_EQ(Eintraege(platz), Plaetze(Teamanzahlen.front()));
    Texte erfolge;
    // The value of the enumerator is the index into Saisonerfolgsnamen, so the names must stay in
    // the order of the enumeration.
    for (const Saisonerfolg e : SaisonerfolgeDerLiga(1))
        erfolge.emplace_back(Saisonerfolgsnamen[static_cast<std::size_t>(e)]);
    EXPECT_EQ(Eintraege(erfolg), erfolge);
}

TEST_F(WerbevertragFenster, the_lists_follow_league_and_team_count_with_nothing_selected)
{
    ::Waehle(erfolg, 2);
    ::Waehle(platz, 4);
    // Each step picks an item other than the checked one, since clicking a checked radio button
    // again changes nothing. Both groups start at item 0, go through 1 and 2 and end at 0, which
    // is why the state is back at league 1 and ten teams afterwards.
    const struct {
        TRadioGroup* gruppe;
        int index;
        TComboBox* box;
        Texte eintraege;
    } schritte[] = {
        {liga, 1, erfolg, ligaZweiDreiErfolge}, {liga, 2, erfolg, ligaZweiDreiErfolge},
        {liga, 0, erfolg, ligaEinsErfolge},     {teams, 1, platz, Plaetze(18)},
        {teams, 2, platz, Plaetze(20)},         {teams, 0, platz, Plaetze(10)},
    };
    for (const auto& s : schritte) {
        SCOPED_TRACE(testing::Message() << s.gruppe->objectName().toStdString() << " item " << s.index);
        Waehle(s.gruppe, s.index);
        EXPECT_EQ(Eintraege(s.box), s.eintraege);
        EXPECT_EQ(s.box->ItemIndex(), -1);
        EXPECT_EQ(s.box->Text(), "");
        ::Waehle(s.box, 1);  // a pick that the next change must clear
    }
    EXPECT_EQ(Werbevertrag->Zustand.liga, 1);
    EXPECT_EQ(Werbevertrag->Zustand.teamanzahl, 10);
}

// A refilled list leaves its box empty: the choice behind it is kept, but the
// evaluation refuses to use a choice that no longer stands in the box.
TEST_F(WerbevertragFenster, a_league_change_empties_the_success_box_and_asks_for_a_new_pick)
{
    ::Waehle(platz, 0);
    ::Waehle(erfolg, 2);  // KVE
    // A complete evaluation first, so that the labels hold texts which the refused one could
    // wrongly replace.
    Auswerten();
    const Texte vorher = Ergebnisse();
    // The position list depends on the team count and not on the league, so position 1 stays
    // picked and only the success is asked for.
    Waehle(liga, 1);
    EXPECT_EQ(erfolg->Text(), "");
    EXPECT_EQ(Werbevertrag->Zustand.saisonerfolg, Saisonerfolg::kve);
    ErwarteBox([&] { Klicke(knopf); }, Listenwahl("Welcher Saisonerfolg gilt für diese Platzierung?"));
    EXPECT_EQ(Ergebnisse(), vorher);

    ::Waehle(erfolg, 0);  // Meister
    Auswerten();
    EXPECT_EQ(Ergebnisse()[0], "1200000");
}

TEST_F(WerbevertragFenster, a_team_count_change_empties_the_position_box_and_asks_for_a_new_pick)
{
    Waehle(vertrag, 1);  // contract 2: raised down to position 8 of 10, 15 of 18
    ::Waehle(erfolg, 0);
    Waehle(teams, 1);
    ::Waehle(platz, 14);  // 15
    Waehle(teams, 0);
    EXPECT_EQ(platz->Text(), "");
    // The state still holds 15 although the list now ends at 10, so the evaluation has to go by
    // the box and not by the stored number.
    EXPECT_EQ(Werbevertrag->Zustand.tabellenplatz, 15);
    ErwarteBox([&] { Klicke(knopf); }, Listenwahl("Welcher Tabellenplatz wird erwartet?"));
    EXPECT_EQ(Ergebnisse(), Texte(9, ""));

    ::Waehle(platz, 4);  // 5
    // Position 5 lies within the first 8 of 10, so contract 2 pays the raised premium.
    Auswerten();
    EXPECT_EQ(Ergebnisse()[0], "2700000");
}

TEST_F(WerbevertragFenster, a_field_that_does_not_convert_stops_after_storing_the_earlier_ones)
{
    Setze("EAuspunkte", "7");
    // Neither list has been picked from yet, and still no box may appear: an untouched list is no
    // obstacle. This run also stores the 7 that the failing run below must leave alone.
    Auswerten();
    const Texte vorher = Ergebnisse();

    Setze("EHeimpunkte", "11");
    Setze("EHeimtore", "22");
    Leere(Element<TEdit>(Werbevertrag->Form(), "EAuspunkte"));
    Setze("EAustore", "33");
    // The fields are converted and stored one after the other: 11 and 22 are taken over, then the
    // empty EAuspunkte fails. So the away points keep the 7 of the first run, and the away goals
    // stay 0 because the 33 is never reached.
    ErwarteBox([&] { Klicke(knopf); }, Konvertierungsfehler(""));
    EXPECT_EQ(Ergebnisse(), vorher);
    EXPECT_EQ(Werbevertrag->Zustand.eingabe.heimpunkte, 11);
    EXPECT_EQ(Werbevertrag->Zustand.eingabe.heimtore, 22);
    EXPECT_EQ(Werbevertrag->Zustand.eingabe.auswaertspunkte, 7);
    EXPECT_EQ(Werbevertrag->Zustand.eingabe.auswaertstore, 0);
}

TEST_F(WerbevertragFenster, typing_into_the_position_box_shows_no_box_and_marks_it)
{
    ::Waehle(platz, 2);
    ASSERT_EQ(Werbevertrag->Zustand.tabellenplatz, 3);
    // Picking index 2 put "3" into the box. The x takes its place and Backspace removes the x,
    // which leaves the box empty and marked as invalid while the state keeps the 3.
    platz->setFocus();
    ErwarteKeineBox([&] {
        Tippe(platz->lineEdit(), "x");
        DrueckeTaste(platz->lineEdit(), Qt::Key_Backspace);
    });
    EXPECT_EQ(platz->Text(), "");  // the picked text was selected and replaced
    EXPECT_TRUE(platz->Ungueltig());
    EXPECT_EQ(Werbevertrag->Zustand.tabellenplatz, 3);
}

TEST_F(WerbevertragFenster, tab_visits_the_controls_in_layout_order_and_wraps_around)
{
    const Texte reihenfolge = {
        "RGLigazugehorigkeit", "RGTeamanzahl", "RGWerbevertragswahl", "EHeimpunkte",         "EHeimtore",
        "EAuspunkte",          "EAustore",     "EStadiongroesse",     "RGStadionauslastung", "CBFairTeam",
        "CBTorschuetze",       "CBVorlagen",   "CoBTabellenplatz",    "CoBErfolg",           "BAuswertung",
        "BVergleich"};
    // The control a focused widget belongs to: itself, its radio group or
    // its combo box.
    auto control = [&](QWidget* w) -> std::string {
        // Climbs from the focused widget to the first ancestor named in the list, so the items of
        // a group and the edit part of a box count as their control. Anything else becomes "?" and
        // shows up in the comparison.
        for (; w != nullptr; w = w->parentWidget()) {
            const std::string name = w->objectName().toStdString();
            if (std::find(reihenfolge.begin(), reihenfolge.end(), name) != reihenfolge.end()) return name;
        }
        return "?";
    };
    liga->Button(0)->setFocus();
    Texte besucht = {control(QApplication::focusWidget())};
    // The walk ends with 17 entries, the 16 controls and the first one again. The 40 key presses
    // are the limit should the focus get stuck.
    for (int i = 0; i < 40 && besucht.size() <= reihenfolge.size(); ++i) {
        DrueckeTaste(QApplication::focusWidget(), Qt::Key_Tab);
        const std::string jetzt = control(QApplication::focusWidget());
        // Repeats in a row are dropped, so this test checks the order of the controls and not how
        // many stops each one has.
        if (jetzt != besucht.back()) besucht.push_back(jetzt);
    }
    Texte erwartet = reihenfolge;
    erwartet.push_back(reihenfolge.front());
    EXPECT_EQ(besucht, erwartet);
}

TEST_F(WerbevertragFenster, closing_and_reopening_keeps_results_and_choices)
{
    // SetUp has already shown the window, so it is closed before it is opened again as a modal
    // one.
    Werbevertrag->Form()->close();
    WaehrendModal(Werbevertrag->Form(), [&] {
        Waehle(liga, 2);
        ::Waehle(erfolg, 0);
        Auswerten();
    });
    const Texte nachher = Ergebnisse();
    // The evaluation ran and wrote a "0"; an empty text would mean that it had not.
    EXPECT_EQ(nachher[0], "0") << "no position picked yet";
    EXPECT_EQ(nachher[1], "1700000");
    // The second opening only reads, so whatever stands there must have survived the closing.
    WaehrendModal(Werbevertrag->Form(), [&] {
        EXPECT_EQ(Ergebnisse(), nachher);
        EXPECT_EQ(liga->ItemIndex(), 2);
        EXPECT_EQ(erfolg->Text(), "Meister");
        EXPECT_EQ(Werbevertrag->Zustand.liga, 3);
        EXPECT_EQ(Werbevertrag->Zustand.saisonerfolg, Saisonerfolg::meister);
    });
}

TEST_F(WerbevertragFenster, the_premium_frame_runs_through_its_title_clear_of_the_first_check_box)
{
    auto* gruppe = Element<TGroupBox>(Werbevertrag->Form(), "GBSonderpramien");
    auto* erster = Element<TCheckBox>(Werbevertrag->Form(), "CBFairTeam");
    const QColor grund(0, 0, 0x80);
    // The picture starts out in one colour, so the first pixel that differs from it belongs to the
    // frame.
    QImage bild(gruppe->size(), QImage::Format_RGB32);
    bild.fill(grund);
    // Without the DrawChildren flag the check boxes are not painted and cannot be mistaken for the
    // frame.
    gruppe->render(&bild, QPoint(), QRegion(), QWidget::DrawWindowBackground);  // the frame, not the boxes
    // The top edge, in a column right of the title and of the boxes.
    const int x = gruppe->width() - 10;
    // Stays -1 if the whole column keeps the background colour.
    int oben = -1;
    for (int y = 0; y < gruppe->height() && oben < 0; ++y)
        if (bild.pixelColor(x, y) != grund) oben = y;
    ASSERT_GE(oben, 0) << "no frame drawn";
    // The extra pixel allows for rounding: with a font height of 16 the line may lie at 9 at most.
    EXPECT_LE(oben, gruppe->fontMetrics().height() / 2 + 1) << "the frame runs through the middle of the title";
    // At least one free row must remain under the line: with the line at 8 the box may start at 10
    // at the earliest.
    EXPECT_LT(oben + 1, erster->y()) << "the frame crosses the first check box";
}

// The comparison window's table as shown: every row, its cells left to
// right, and which cells are set off.
struct Vergleich {
    // Indexed by row and then by column, like hervorgehoben, so the same pair of indices means the
    // same cell in both.
    std::vector<Texte> zeilen;
    std::vector<std::vector<bool>> hervorgehoben;
    Texte zeilenkoepfe, spaltenkoepfe;
    bool offen = false;
};

// Reads the table whether or not its window is open and notes the visibility in offen. The tests
// use this to look at the table again after a refused comparison. Each row and column must have a
// header item, as their texts are read without a check.
Vergleich LiesVergleich()
{
    Vergleich v;
    auto* tabelle = Vertragsvergleich->Form()->findChild<TTabelle*>(QStringLiteral("TabVergleich"));
    v.offen = Vertragsvergleich->Form()->isVisible();
    for (int spalte = 0; spalte < tabelle->columnCount(); ++spalte)
        v.spaltenkoepfe.push_back(tabelle->horizontalHeaderItem(spalte)->text().toStdString());
    for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile) {
        v.zeilenkoepfe.push_back(tabelle->verticalHeaderItem(zeile)->text().toStdString());
        Texte texte;
        std::vector<bool> hervor;
        for (int spalte = 0; spalte < tabelle->columnCount(); ++spalte) {
            texte.push_back(tabelle->Zelle(zeile, spalte).toStdString());
            hervor.push_back(tabelle->Hervorgehoben(zeile, spalte));
        }
        v.zeilen.push_back(texte);
        v.hervorgehoben.push_back(hervor);
    }
    return v;
}

// Inherits the SetUp, so the advertising window is open and in its start state before a comparison
// is asked for.
class VergleichFenster : public WerbevertragFenster {
protected:
    // Presses "Verträge vergleichen" and reads the window it opens.
    Vergleich Vergleiche()
    {
        // The texts are copied while the window is open, so the result does not depend on it
        // afterwards. If the window is never read, the result stays empty with offen false.
        Vergleich gelesen;
        ErwarteModal(
            Vertragsvergleich->Form(), [&] { Klicke(Element<TButton>(Werbevertrag->Form(), "BVergleich")); },
            [&] { gelesen = LiesVergleich(); });
        return gelesen;
    }

    // League 1, 18 teams, position 1 with "KV/KVC-Qualy", points, goals, a
    // stadium at 50 % and all three titles: every premium takes part.
    void AllesEintragen()
    {
        // The team count comes before the position, because changing it empties the position box.
        Waehle(teams, 1);
        ::Waehle(platz, 0);
        ::Waehle(erfolg, 1);
        Setze("EHeimpunkte", "30");
        Setze("EHeimtore", "40");
        Setze("EAuspunkte", "20");
        Setze("EAustore", "25");
        Setze("EStadiongroesse", "50000");
        Waehle(auslastung, 1);
        for (const char* titel : {"CBFairTeam", "CBTorschuetze", "CBVorlagen"}) Kreuze(titel, true);
    }
};

TEST_F(VergleichFenster, each_column_is_what_the_evaluation_shows_for_that_contract)
{
    AllesEintragen();
    std::vector<Texte> einzeln;
    // Evaluates the same entries once for each contract; only the choice of contract changes
    // between the runs.
    for (int i = 0; i < 5; ++i) {
        Waehle(vertrag, i);
        Auswerten();
        einzeln.push_back(Ergebnisse());
    }
    // Leaves contract 3 chosen, neither the first nor the last, so that a comparison which runs
    // through the contracts and forgets to restore the choice is noticed below.
    Waehle(vertrag, 2);
    Auswerten();
    const Texte vorher = Ergebnisse();

    const Vergleich v = Vergleiche();
    ASSERT_TRUE(v.offen);
    EXPECT_EQ(v.spaltenkoepfe, Texte({"Vertrag 1", "Vertrag 2", "Vertrag 3", "Vertrag 4", "Vertrag 5"}));
    // The rows are the window's own premium captions, in its order.
    Texte beschriftungen;
    for (const char* name : {"LErfolgspramie", "LGrundpramie", "LTorschutzenpramie", "LVorlagenpramie",
                             "LFairTeampramie", "LPunktepramie", "LTorepramie", "LStadionauslastungspramie", "LGesamt"})
        beschriftungen.push_back(Element<TLabel>(Werbevertrag->Form(), name)->text().toStdString());
    beschriftungen.push_back("Empfehlung");
    EXPECT_EQ(v.zeilenkoepfe, beschriftungen);
    // Nine rows of results and the recommendation; the indices 8 and 9 below rely on this.
    ASSERT_EQ(v.zeilen.size(), 10u);
    for (std::size_t spalte = 0; spalte < 5; ++spalte) {
        Texte gezeigt;
        for (std::size_t zeile = 0; zeile < 9; ++zeile) gezeigt.push_back(v.zeilen[zeile][spalte]);
        EXPECT_EQ(gezeigt, einzeln[spalte]) << "contract " << spalte + 1;
    }

    // The highest total is named in words, and its total and recommendation
    // are set off; no other column is.
    double hoechstes = -1e300;
    for (const Texte& t : einzeln)
        hoechstes = std::max(hoechstes, QString::fromStdString(t[8]).replace(',', '.').toDouble());
    int besteSpalten = 0;
    for (std::size_t spalte = 0; spalte < 5; ++spalte) {
        // Comparing with == is exact here, because equal texts are converted in the same way to
        // equal numbers.
        const bool beste = QString::fromStdString(einzeln[spalte][8]).replace(',', '.').toDouble() == hoechstes;
        besteSpalten += beste;
        EXPECT_EQ(v.zeilen[9][spalte], beste ? "beste Wahl" : "") << "contract " << spalte + 1;
        EXPECT_EQ(v.hervorgehoben[8][spalte], beste);
        EXPECT_EQ(v.hervorgehoben[9][spalte], beste);
    }
    // The entries must lead to a single highest total; with a tie two columns would count as the
    // best and this would fail.
    EXPECT_EQ(besteSpalten, 1);

    // Comparing leaves the advertising window as it was.
    EXPECT_EQ(Ergebnisse(), vorher);
    EXPECT_EQ(vertrag->ItemIndex(), 2);
    EXPECT_EQ(Werbevertrag->Zustand.vertrag, 3);
}

TEST_F(VergleichFenster, escape_closes_the_comparison_and_no_calculator)
{
    // The comparison only shows: Escape closes it, where the focus is.
    bool offen = true;
    ErwarteModal(
        Vertragsvergleich->Form(), [&] { Klicke(Element<TButton>(Werbevertrag->Form(), "BVergleich")); },
        [&] {
            QWidget* fokus = Vertragsvergleich->Form()->focusWidget();
            // With no focused control in the window the key goes to the window itself.
            DrueckeTaste(fokus != nullptr ? fokus : Vertragsvergleich->Form(), Qt::Key_Escape);
            offen = Vertragsvergleich->Form()->isVisible();
        });
    // The variable starts as true, so the test also fails if the window was never reached.
    EXPECT_FALSE(offen);
    EXPECT_TRUE(Werbevertrag->Form()->isVisible());
    // The advertising window, where the manager types, stays open.
    DrueckeTaste(Werbevertrag->Form()->focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(Werbevertrag->Form()->isVisible());
}

TEST_F(VergleichFenster, a_bad_entry_stops_the_comparison_before_the_table_changes)
{
    AllesEintragen();
    // The table of a successful comparison is the state that both refusals below must leave
    // untouched.
    const std::vector<Texte> tabelle = Vergleiche().zeilen;

    Setze("EAustore", "2x");
    ErwarteBox([&] { Klicke(Element<TButton>(Werbevertrag->Form(), "BVergleich")); }, Konvertierungsfehler("2x"));
    EXPECT_FALSE(Vertragsvergleich->Form()->isVisible());
    EXPECT_EQ(LiesVergleich().zeilen, tabelle);
    // The focus lands in the field that did not convert, ready for the correction.
    EXPECT_EQ(Werbevertrag->Form()->focusWidget(), Element<TEdit>(Werbevertrag->Form(), "EAustore"));

    // The field is repaired first, so that the next refusal can come only from the emptied success
    // box.
    Setze("EAustore", "25");
    Leere(erfolg);
    ErwarteBox([&] { Klicke(Element<TButton>(Werbevertrag->Form(), "BVergleich")); },
               Listenwahl("Welcher Saisonerfolg gilt für diese Platzierung?"));
    EXPECT_FALSE(Vertragsvergleich->Form()->isVisible());
    EXPECT_EQ(LiesVergleich().zeilen, tabelle);
}

}  // namespace
