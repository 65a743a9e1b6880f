/*
 * Picks trainer, age and skill in the boxes of the Training window, clicks the button and checks
 * the chance, the message and the checked radio button. Konstellation turns the values into list
 * entries, and Berechne clicks and expects no box; both use the pointers that Finde stores during
 * SetUp. A calculation ends in a new chance or in a message, and a message leaves the previous
 * chance on show. Other tests cover a box left without a choice, the Enter key, and what remains
 * after the window is closed and opened again.
 */
#include "support/ProgrammTest.h"

#include "core/Training.h"
#include "ui/Unit8.h"

#include <QTest>

#include <array>
#include <cstring>

namespace {

constexpr const char* fehlgeschlagen = "Für diese Konstellation ist die Berechnung fehlgeschlagen.";
constexpr const char* nichtsMehr = "Der Trainer kann diesem Spieler nichts mehr beibringen!";

// Entries of the boxes: trainer "20", "60", "99"; age "17" is entry 0;
// skill "0" is entry 0.
int Trainereintrag(int trainer)
{
    // Values other than 20 and 60 give entry 2, the one for 99, so callers must pass one of these
    // three trainers.
    return trainer == 20 ? 0 : trainer == 60 ? 1 : 2;
}

class TrainingFenster : public FensterTest {
protected:
    void SetUp() override
    {
        // Only the window's creation may fill the table, and the state starts
        // as at program start.
        std::memset(TrainingTabelle, 0, sizeof TrainingTabelle);
        FensterTest::SetUp();
        // Fixes the comma that expected texts such as "95,04" contain, whatever separator the
        // system uses.
        FormatSettings.DecimalSeparator = ",";
        Oeffne(Training->Form());
        Finde();
    }

    void Finde()
    {
        trainer = Element<TComboBox>(Training->Form(), "ComboBox1");
        alter = Element<TComboBox>(Training->Form(), "ComboBox2");
        skill = Element<TComboBox>(Training->Form(), "ComboBox3");
        chance = Element<TEdit>(Training->Form(), "Edit1");
        meldung = Element<TLabel>(Training->Form(), "Label7");
        knopf = Element<TButton>(Training->Form(), "Button1");
        einsatz = Elemente<TRadioButton, 4>(Training->Form(), "RadioButton");
    }

    // Picks the three entries as a user would; radio 1..4 is clicked, 0 left alone.
    void Konstellation(int t, int a, int s, int radio = 0)
    {
        Waehle(trainer, Trainereintrag(t));
        // Ages are shifted, so 23 becomes entry 6, while a skill value is its own entry number.
        Waehle(alter, a - 17);
        Waehle(skill, s);
        if (radio > 0) Klicke(einsatz[radio - 1]);
    }

    // The window shows no message box.
    void Berechne()
    {
        ErwarteKeineBox([&] { Klicke(knopf); });
    }

    // Counts from 1 like the radio argument of Konstellation, so tables can use one number for the
    // button to click and the button expected; 0 means none is checked.
    int Angehakt() const
    {
        for (int i = 0; i < 4; ++i)
            if (einsatz[i]->Checked()) return i + 1;
        return 0;
    }

    TComboBox* trainer = nullptr;
    TComboBox* alter = nullptr;
    TComboBox* skill = nullptr;
    TEdit* chance = nullptr;
    TLabel* meldung = nullptr;
    TButton* knopf = nullptr;
    std::array<TRadioButton*, 4> einsatz{};
};

TEST_F(TrainingFenster, the_first_click_with_nothing_selected_reports_failure_and_checks_nothing)
{
    Berechne();
    EXPECT_EQ(meldung->text(), fehlgeschlagen);
    EXPECT_EQ(chance->text(), "");
    EXPECT_EQ(Angehakt(), 0);
}

// The layout holds the boxes' lists for the designer; they must be the values
// the rules know, in their order.
TEST_F(TrainingFenster, the_boxes_list_the_trainers_ages_and_skill_values_the_rules_know)
{
    const auto eintraege = [](const TComboBox* box) {
        QStringList texte;
        for (int i = 0; i < box->count(); ++i) texte << box->itemText(i);
        return texte;
    };
    const auto zahlen = [](std::int32_t von, std::int32_t bis) {
        QStringList texte;
        for (std::int32_t wert = von; wert <= bis; ++wert) texte << QString::number(wert);
        return texte;
    };
    QStringList trainerstufen;
    for (const std::int32_t stufe : TrainerSkillstufen) trainerstufen << QString::number(stufe);
    // The expected lists come from the constants of the rules, so a change there that is not
    // carried over to the layout fails here.
    EXPECT_EQ(eintraege(trainer), trainerstufen);
    EXPECT_EQ(eintraege(alter), zahlen(JuengstesTrainingsalter, AeltestesTrainingsalter));
    EXPECT_EQ(eintraege(skill), zahlen(KleinsterSkillwert, GroessterSkillwert));
}

TEST_F(TrainingFenster, trainer_and_age_without_a_skill_use_skill_zero_and_check_no_use)
{
    Waehle(trainer, Trainereintrag(20));
    Waehle(alter, 18 - 17);
    // -1 means no choice. The check makes sure that the skill is really unset and that 0 has not
    // been selected beforehand.
    ASSERT_EQ(skill->ItemIndex(), -1);
    Berechne();
    EXPECT_EQ(chance->text(), "99,00");
    EXPECT_EQ(meldung->text(), "");
    // No radio button was clicked, so the fourth one was checked by the calculation itself.
    EXPECT_EQ(Angehakt(), 4);
}

TEST_F(TrainingFenster, picked_constellations_show_their_chance_or_message)
{
    // The rows run in one window without a reset, so their order matters: 59,38 comes from the
    // last row that gave a chance, and a successful row put in between would change what the
    // following messages leave behind. The four rows for 99/23/92 fit factors of 1.35, 1.25, 1.10
    // and 1 on 9.34, as in 9.34 x 1.35 = 12.61.
    const struct {
        int trainer, alter, skill, radio;
        const char* chance;   // Edit1 afterwards
        const char* meldung;  // Label7 afterwards
    } faelle[] = {
        {99, 18, 49, 1, "99,00", ""},  // 95.04 x 1.35 is capped
        {99, 18, 49, 4, "95,04", ""},
        {99, 23, 92, 1, "12,61", ""},
        {99, 23, 92, 2, "11,68", ""},
        {99, 23, 92, 3, "10,27", ""},
        {99, 23, 92, 4, "9,34", ""},
        {99, 18, 55, 2, "92,63", ""},
        {20, 31, 9, 2, "96,03", ""},
        {60, 18, 59, 3, "59,38", ""},
        // A message leaves Edit1 with the chance before it.
        {60, 19, 59, 1, "59,38", fehlgeschlagen},
        {60, 19, 60, 1, "59,38", nichtsMehr},
        {99, 17, 99, 2, "59,38", fehlgeschlagen},
        {99, 32, 99, 2, "59,38", fehlgeschlagen},
        {99, 24, 0, 4, "59,38", fehlgeschlagen},
        {20, 18, 20, 3, "59,38", nichtsMehr},
        {20, 18, 19, 3, "99,00", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.trainer) + "/" + std::to_string(f.alter) + "/" + std::to_string(f.skill) +
                     " radio " + std::to_string(f.radio));
        Konstellation(f.trainer, f.alter, f.skill, f.radio);
        Berechne();
        EXPECT_EQ(chance->text(), f.chance);
        EXPECT_EQ(meldung->text(), QString::fromUtf8(f.meldung));
        EXPECT_EQ(Angehakt(), f.radio);
    }
}

TEST_F(TrainingFenster, a_message_leaves_the_chance_and_the_radio_buttons_as_they_were)
{
    Konstellation(99, 23, 92, 2);
    Berechne();
    ASSERT_EQ(chance->text(), "11,68");

    // Called without a radio button, so the second one found checked below can only be left from
    // the first calculation.
    Konstellation(20, 18, 20);
    Berechne();
    EXPECT_EQ(meldung->text(), nichtsMehr);
    EXPECT_EQ(chance->text(), "11,68");
    EXPECT_EQ(Angehakt(), 2);

    // The message goes with the next click, whatever it brings.
    Konstellation(20, 18, 5);
    Berechne();
    EXPECT_EQ(meldung->text(), "");
    EXPECT_EQ(chance->text(), "99,00");
}

TEST_F(TrainingFenster, a_message_before_any_chance_leaves_no_radio_button_checked)
{
    Konstellation(20, 18, 20);
    Berechne();
    EXPECT_EQ(meldung->text(), nichtsMehr);
    EXPECT_EQ(chance->text(), "");
    EXPECT_EQ(Angehakt(), 0);
}

// A box emptied after a choice holds none: the click computes nothing with
// the kept value, and the state stays as the last calculation left it.
TEST_F(TrainingFenster, a_box_emptied_after_a_choice_is_refused_and_the_state_stays)
{
    Konstellation(99, 18, 49, 4);
    Berechne();
    ASSERT_EQ(chance->text(), "95,04");

    Leere(alter);
    ASSERT_EQ(alter->ItemIndex(), -1);
    // A new skill is picked while the age is empty. The state still holding 49 afterwards shows
    // that the refused click stored nothing, not even from the boxes with a valid choice.
    Waehle(skill, 55);
    ErwarteBox([&] { Klicke(knopf); }, Listenwahl("Spieler-Alter"));
    EXPECT_EQ(chance->text(), "95,04");
    EXPECT_EQ(Training->Zustand.trainerSkill, 99);
    EXPECT_EQ(Training->Zustand.alter, 18);
    EXPECT_EQ(Training->Zustand.skill, 49);
}

TEST_F(TrainingFenster, enter_clicks_nothing)
{
    Konstellation(99, 18, 49, 4);
    // Tried from a box and from the result field, since a default button could answer Enter while
    // another control has the focus.
    for (QWidget* ziel : {static_cast<QWidget*>(trainer), static_cast<QWidget*>(chance)}) {
        ziel->setFocus();
        DrueckeTaste(ziel, Qt::Key_Return);
        // Lets a click that the key may have queued take effect before the texts are checked.
        QApplication::processEvents();
        EXPECT_EQ(chance->text(), "");
        EXPECT_EQ(meldung->text(), "");
    }
    EXPECT_FALSE(knopf->isDefault());
}

TEST_F(TrainingFenster, selections_results_and_state_stay_across_closing_and_reopening)
{
    Training->Form()->close();
    WaehrendModal(Training->Form(), [&] {
        Konstellation(99, 18, 55, 2);
        Berechne();
    });
    EXPECT_FALSE(Training->Form()->isVisible());

    QString gezeigt;
    WaehrendModal(Training->Form(), [&] {
        // Nothing is picked in this second run, so what the window shows must come from the first.
        EXPECT_EQ(trainer->GewaehlterEintrag(), "99");
        EXPECT_EQ(alter->GewaehlterEintrag(), "18");
        EXPECT_EQ(skill->GewaehlterEintrag(), "55");
        EXPECT_EQ(Angehakt(), 2);
        gezeigt = chance->text();
    });
    EXPECT_EQ(gezeigt, "92,63");
    EXPECT_EQ(Training->Zustand.alter, 18);
}

TEST_F(TrainingFenster, edit1_cannot_be_typed_into)
{
    Konstellation(99, 23, 92, 4);
    Berechne();
    chance->setFocus();
    // One key would add a character and the other remove one; 9,34 has to survive both.
    Tippe(chance, "7");
    DrueckeTaste(chance, Qt::Key_Backspace);
    EXPECT_EQ(chance->text(), "9,34");
}

}  // namespace
