/*
 * Types numbers into the five fields of the Erfahrung window and checks the two result labels.
 * Eingabe fills the fields in order, a click on the button computes, and Ergebnis returns both
 * labels together. The tests cover the initial focus, the reset of a value outside 0 to 99 and the
 * growth of the labels.
 */
#include "support/ProgrammTest.h"

#include "ui/Unit5.h"

#include <QMessageBox>
#include <QTest>

#include <array>

namespace {

class ErfahrungFenster : public FensterTest {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        Oeffne(Erfahrung->Form());
        felder = Elemente<TEdit, 5>(Erfahrung->Form(), "Edit");
        knopf = Element<TButton>(Erfahrung->Form(), "Button1");
        wert = Element<TLabel>(Erfahrung->Form(), "Label12");
        fehlend = Element<TLabel>(Erfahrung->Form(), "Label14");
    }

    // Value, friendly, league, national cup, international cup; "" empties the field.
    void Eingabe(const std::array<QString, 5>& texte)
    {
        for (int i = 0; i < 5; ++i) {
            Leere(felder[i]);
            Tippe(felder[i], texte[i]);
        }
    }

    QStringList Ergebnis() const { return {wert->text(), fehlend->text()}; }

    std::array<TEdit*, 5> felder{};
    TButton* knopf = nullptr;
    TLabel* wert = nullptr;
    TLabel* fehlend = nullptr;
};

// The zeros and what Enter shows on them are the worked case
// erfahrung_enter_on_the_initial_zeros_shows_0_and_40_missing.
TEST_F(ErfahrungFenster, opens_with_the_keyboard_in_the_value_field)
{
    EXPECT_EQ(QApplication::focusWidget(), felder[0]);
}

TEST_F(ErfahrungFenster, a_value_outside_0_to_99_is_reset_to_0_before_the_box_and_computed_from_0)
{
    for (const char* ausserhalb : {"100", "-1"}) {
        SCOPED_TRACE(ausserhalb);
        // The 10 league matches bring the result to 1, which shows that a calculation ran after
        // the reset and the labels were not just left at 0.
        Eingabe({ausserhalb, "0", "10", "0", "0"});
        BeimZeigenEinerBox waehrend([&] { return felder[0]->text(); });
        ErwarteBox([&] { Klicke(knopf); },
                   {"Fehler bei der Eingabe", "Deine Eingabe liegt nicht im Bereich von 0-99 !"});
        EXPECT_EQ(waehrend.gelesen, QStringList{"0"});
        EXPECT_EQ(felder[0]->text(), "0");
        EXPECT_EQ(Ergebnis(), (QStringList{"1", "40"}));
    }
}

TEST_F(ErfahrungFenster, result_labels_widen_with_their_text_from_their_place)
{
    // The largest signed 32-bit integer gives a text of eight digits. The expected figures fit one
    // point for 40 friendlies: 2147483647 / 40 is 53687091 with 7 left over, plus 99 gives
    // 53687190, and 40 - 7 leaves 33 missing.
    Eingabe({"99", "2147483647", "0", "0", "0"});
    Klicke(knopf);
    EXPECT_EQ(Ergebnis(), (QStringList{"53687190", "33"}));
    for (TLabel* label : {wert, fehlend}) {
        EXPECT_EQ(label->x(), 280);
        EXPECT_GE(label->width(), label->sizeHint().width());
    }
    EXPECT_EQ(wert->y(), 480);
    EXPECT_EQ(fehlend->y(), 504);
}

}  // namespace
