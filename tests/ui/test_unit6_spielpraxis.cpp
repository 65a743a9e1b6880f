/*
 * Walks the Spielpraxis window through its two modes: entering a target ZAT, then stepping from
 * ZAT to ZAT while a percentage changes. Zielzat enters the target and, if it is accepted, brings
 * up the step controls that Schritt clicks, so it has to come first. The two Erwarte methods check
 * that one mode's controls are visible and the other's hidden. The expected percentages start at
 * 100 and change by -1, +5 or +3 for the first, second or third radio button, with 100 as the
 * upper limit.
 */
#include "support/ProgrammTest.h"

#include "ui/Unit6.h"

#include <QAccessible>
#include <QTest>

#include <array>

namespace {

class SpielpraxisFenster : public FensterTest {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        Oeffne(Spielpraxis->Form());
        ziel = Element<TEdit>(Spielpraxis->Form(), "Edit1");
        vorbereiten = Element<TButton>(Spielpraxis->Form(), "Button1");
        durchfuehren = Element<TButton>(Spielpraxis->Form(), "Button2");
        zat = Element<TLabel>(Spielpraxis->Form(), "Label5");
        prozent = Element<TLabel>(Spielpraxis->Form(), "Label8");
        radio = Elemente<TRadioButton, 3>(Spielpraxis->Form(), "RadioButton");
    }

    // Types the target ZAT and presses Enter, as a manager would.
    void Zielzat(const QString& text)
    {
        Leere(ziel);
        Tippe(ziel, text);
        DrueckeTaste(ziel, Qt::Key_Return);
    }

    // One ZAT; `art` 0..2 picks a radio button first, -1 keeps the selection.
    void Schritt(int art = -1)
    {
        if (art >= 0) Klicke(radio[art]);
        Klicke(durchfuehren);
    }

    // Returns all three states, so a comparison also fails if two buttons are on at once.
    QList<bool> Auswahl() const { return {radio[0]->isChecked(), radio[1]->isChecked(), radio[2]->isChecked()}; }

    // Which of the two modes' controls are visible, each control by name.
    void ErwarteEingabemodus()
    {
        // isVisible is true only if the parents are shown as well, so this needs an open window.
        // In a closed one the checks for hidden controls below would pass without proving
        // anything.
        for (const char* name : {"Label3", "Edit1", "Button1"}) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(Element<QWidget>(Spielpraxis->Form(), name)->isVisible());
            EXPECT_TRUE(Element<QWidget>(Spielpraxis->Form(), name)->isEnabled());
        }
        for (const char* name : {"Label4", "Label5", "Label7", "Label8", "Label9", "RadioButton1", "RadioButton2",
                                 "RadioButton3", "Button2"}) {
            SCOPED_TRACE(name);
            EXPECT_FALSE(Element<QWidget>(Spielpraxis->Form(), name)->isVisible());
        }
    }
    void ErwarteSchrittmodus()
    {
        for (const char* name : {"Label4", "Label5", "Label7", "Label8", "Label9", "RadioButton1", "RadioButton2",
                                 "RadioButton3", "Button2"}) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(Element<QWidget>(Spielpraxis->Form(), name)->isVisible());
            EXPECT_TRUE(Element<QWidget>(Spielpraxis->Form(), name)->isEnabled());
        }
        for (const char* name : {"Label3", "Edit1", "Button1"}) {
            SCOPED_TRACE(name);
            EXPECT_FALSE(Element<QWidget>(Spielpraxis->Form(), name)->isVisible());
        }
    }

    TEdit* ziel = nullptr;
    TButton* vorbereiten = nullptr;
    TButton* durchfuehren = nullptr;
    TLabel* zat = nullptr;
    TLabel* prozent = nullptr;
    std::array<TRadioButton*, 3> radio{};
};

// The selection each new season starts with, once a target has been accepted.
const QList<bool> nichtGespielt = {true, false, false};

TEST_F(SpielpraxisFenster, target_1_prepares_a_fresh_season_and_one_step_finishes_it)
{
    ErwarteEingabemodus();
    Zielzat("1");
    ErwarteSchrittmodus();
    EXPECT_EQ(zat->text(), "1");
    EXPECT_EQ(prozent->text(), "100");
    EXPECT_EQ(Auswahl(), nichtGespielt);
    EXPECT_EQ(durchfuehren->text(), "Berechnung durchführen");

    ErwarteKeineBox([&] { Schritt(); });
    EXPECT_EQ(prozent->text(), "99");
    // The only ZAT is done, so the label stays at the target and doesn't move on to 2.
    EXPECT_EQ(zat->text(), "1");
    EXPECT_EQ(durchfuehren->text(), "Fertig");
    EXPECT_FALSE(durchfuehren->isEnabled());

    // The finished state computes nothing more, by click or by Enter.
    Schritt();
    // Sent to the form, as the button is disabled by now; a shortcut or default button handled
    // there must not compute either.
    DrueckeTaste(Spielpraxis->Form(), Qt::Key_Return);
    EXPECT_EQ(prozent->text(), "99");
    EXPECT_EQ(durchfuehren->text(), "Fertig");
}

TEST_F(SpielpraxisFenster, targets_outside_1_to_70_empty_the_field_without_a_message)
{
    // 0 and 71 lie just beyond the limits. 2147483647 still fits a signed 32-bit integer, so it
    // has to be turned down by its range and not as a conversion error.
    for (const char* falsch : {"0", "71", "-3", "2147483647"}) {
        SCOPED_TRACE(falsch);
        ErwarteKeineBox([&] { Zielzat(falsch); });
        EXPECT_EQ(ziel->text(), "");
        ErwarteEingabemodus();
    }
    // An empty field is ignored.
    ErwarteKeineBox([&] { Klicke(vorbereiten); });
    ErwarteEingabemodus();
}

TEST_F(SpielpraxisFenster, text_that_is_no_integer_shows_the_conversion_error_and_stays_in_entry_mode)
{
    ErwarteBox([&] { Zielzat("7a"); }, Konvertierungsfehler("7a"));
    // The text stays for correction, whereas a number out of range empties the field.
    EXPECT_EQ(ziel->text(), "7a");
    ErwarteEingabemodus();
}

TEST_F(SpielpraxisFenster, target_70_takes_seventy_steps_and_seventy_missed_zats_leave_30)
{
    Zielzat("70");
    ErwarteSchrittmodus();
    // 69 missed ZATs at -1 each take 100 down to 31, and the label shows 70 as the ZAT still to be
    // computed. Only the step after the loop finishes the season.
    for (int i = 1; i < 70; ++i) Schritt();
    EXPECT_EQ(zat->text(), "70");
    EXPECT_EQ(prozent->text(), "31");
    EXPECT_TRUE(durchfuehren->isEnabled());
    Schritt();
    EXPECT_EQ(zat->text(), "70");
    EXPECT_EQ(prozent->text(), "30");
    EXPECT_EQ(durchfuehren->text(), "Fertig");
    EXPECT_FALSE(durchfuehren->isEnabled());
}

TEST_F(SpielpraxisFenster, each_step_uses_the_selected_kind_which_stays_selected_from_zat_to_zat)
{
    Zielzat("14");
    // Ten missed ZATs make room below the limit of 100, where a gain of 3 or 5 would otherwise not
    // show.
    for (int i = 0; i < 10; ++i) Schritt();
    EXPECT_EQ(prozent->text(), "90");
    EXPECT_EQ(zat->text(), "11");

    // From 90 the rows give 93, 96, 100 and 99. The second row clicks no radio button and still
    // gains 3, because the third one has stayed selected.
    const struct {
        int art;  // radio button clicked before the step, -1 none
        QList<bool> auswahl;
        const char* prozent;
        const char* naechsterZat;
    } schritte[] = {
        {2, {false, false, true}, "93", "12"},
        {-1, {false, false, true}, "96", "13"},
        {1, {false, true, false}, "100", "14"},  // 101 is limited to 100
        {0, {true, false, false}, "99", "14"},   // the target: finished
    };
    for (const auto& s : schritte) {
        SCOPED_TRACE(s.naechsterZat);
        Schritt(s.art);
        EXPECT_EQ(Auswahl(), s.auswahl);
        EXPECT_EQ(prozent->text(), s.prozent);
        EXPECT_EQ(zat->text(), s.naechsterZat);
    }
    EXPECT_EQ(durchfuehren->text(), "Fertig");
}

TEST_F(SpielpraxisFenster, a_radio_button_cannot_be_deselected_by_clicking_it_again)
{
    Zielzat("5");
    Klicke(radio[1]);
    Klicke(radio[1]);
    EXPECT_EQ(Auswahl(), QList<bool>({false, true, false}));
}

TEST_F(SpielpraxisFenster, closing_mid_way_returns_to_entry_mode_and_the_next_season_starts_at_zat_1_with_100)
{
    // Closes the window opened by SetUp, so that WaehrendModal starts from a hidden one.
    Spielpraxis->Form()->close();
    WaehrendModal(Spielpraxis->Form(), [&] {
        Zielzat("10");
        // 100 + 5 stays at 100, then two missed ZATs give 98. The third call names no kind and so
        // repeats the first button; ZAT 4 would be next.
        Schritt(1);
        Schritt(0);
        Schritt();
        EXPECT_EQ(prozent->text(), "98");
        EXPECT_EQ(zat->text(), "4");
    });
    EXPECT_FALSE(Spielpraxis->Form()->isVisible());

    WaehrendModal(Spielpraxis->Form(), [&] {
        ErwarteEingabemodus();
        EXPECT_EQ(ziel->text(), "");
        // In entry mode no kind is selected; the first button is chosen when the target is
        // accepted.
        EXPECT_EQ(Auswahl(), QList<bool>({false, false, false}));
        Zielzat("2");
        EXPECT_EQ(zat->text(), "1");
        EXPECT_EQ(prozent->text(), "100");
        EXPECT_EQ(Auswahl(), nichtGespielt);
        Schritt();
        Schritt();
        EXPECT_EQ(prozent->text(), "98");
        EXPECT_FALSE(durchfuehren->isEnabled());
    });

    // Closed when finished, the button is ready for the next season again.
    WaehrendModal(Spielpraxis->Form(), [&] {
        ErwarteEingabemodus();
        Zielzat("1");
        EXPECT_EQ(durchfuehren->text(), "Berechnung durchführen");
        EXPECT_TRUE(durchfuehren->isEnabled());
        Schritt(1);
        EXPECT_EQ(prozent->text(), "100");
    });
}

TEST_F(SpielpraxisFenster, a_screen_reader_or_the_arrow_keys_choose_the_kind_of_match_as_a_click_does)
{
    // Toggles the button through its accessibility interface, with no mouse or key event. Code
    // that reacted to those events alone would miss the choice.
    auto vorlesen = [](QWidget* knopf) {
        QAccessible::queryAccessibleInterface(knopf)->actionInterface()->doAction(
            QAccessibleActionInterface::toggleAction());
    };
    Zielzat("20");
    // Starting from 90, each kind leaves a different figure below the limit: +3 gives 93, +5 then
    // gives 98 and -1 gives 97.
    for (int i = 0; i < 10; ++i) Schritt();
    ASSERT_EQ(prozent->text(), "90");
    // Toggled twice, "Teilspiel" stays chosen: the ZAT counts +3, not -1.
    for (int mal = 0; mal < 2; ++mal) vorlesen(radio[2]);
    EXPECT_EQ(Auswahl(), QList<bool>({false, false, true}));
    Schritt();
    EXPECT_EQ(prozent->text(), "93");
    // Up from "Teilspiel" chooses "90 Minuten gespielt"; Down wraps round to the first.
    radio[2]->setFocus();
    DrueckeTaste(radio[2], Qt::Key_Up);
    EXPECT_EQ(Auswahl(), QList<bool>({false, true, false}));
    Schritt();
    EXPECT_EQ(prozent->text(), "98");
    // The focus moves along with the selection, so the second key has to go to the button the
    // first one chose: from the second to the third, then round to the first.
    DrueckeTaste(radio[1], Qt::Key_Down);
    DrueckeTaste(radio[2], Qt::Key_Down);
    EXPECT_EQ(Auswahl(), QList<bool>({true, false, false}));
    EXPECT_TRUE(radio[0]->hasFocus());
    Schritt();
    EXPECT_EQ(prozent->text(), "97");
}

}  // namespace
