/*
 * Works the special-ability window through its own controls and checks what the boxes, labels and
 * Zustand hold afterwards. Before a test runs, the fixture looks the controls up by object name on
 * the global Spezialpruefung; its helpers pick entries by text and read the three skill labels.
 * Picking an ability renames the skills at once, while the rating sentence changes only with a
 * click on the button, and several tests rest on that difference.
 */
#include "support/ProgrammTest.h"

#include "core/Spezialpruefung.h"
#include "ui/Unit9.h"

#include <QTest>

namespace {

// Stands in all three skill labels until an ability is picked.
const QString platzhalter = QString::fromUtf8("Bitte erst Fähigkeit auswählen");

// Each test opens the window itself: one of them shows it modally only.
class SpezialpruefungFenster : public FensterTest {
protected:
    void SetUp() override
    {
        // The base SetUp has to come first: the lookups below already dereference Spezialpruefung.
        FensterTest::SetUp();
        faehigkeit = Element<TComboBox>(Spezialpruefung->Form(), "ComboBox1");
        wert1 = Element<TComboBox>(Spezialpruefung->Form(), "ComboBox2");
        wert2 = Element<TComboBox>(Spezialpruefung->Form(), "ComboBox3");
        wert3 = Element<TComboBox>(Spezialpruefung->Form(), "ComboBox4");
        fertig = Element<TButton>(Spezialpruefung->Form(), "Button1");
        satz = Element<TLabel>(Spezialpruefung->Form(), "Label5");
    }

    // This overload hides the base class's Oeffne, so the call needs the qualified name to reach
    // it.
    void Oeffne() { FensterTest::Oeffne(Spezialpruefung->Form()); }

    // Entries are picked by their text so that a test reads like the window.
    void WaehleText(TComboBox* box, const char* text)
    {
        const int index = box->findText(QString::fromUtf8(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
        // findText gives -1 for a text that is not in the list. The fatal assertion leaves only
        // this helper: the test is marked failed but runs on with the box as it was.
        ASSERT_GE(index, 0) << text;
        Waehle(box, index);
    }

    void WaehleWerte(const char* a, const char* b, const char* c)
    {
        WaehleText(wert1, a);
        WaehleText(wert2, b);
        WaehleText(wert3, c);
    }

    QStringList Fertigkeiten() const
    {
        QStringList texte;
        // The order matters, since callers compare the list entry by entry: Label2 belongs to the
        // first skill, Label4 to the third.
        for (const char* name : {"Label2", "Label3", "Label4"})
            texte << Spezialpruefung->Form()->findChild<TLabel*>(name)->text();
        return texte;
    }

    TComboBox* faehigkeit = nullptr;
    TComboBox* wert1 = nullptr;
    TComboBox* wert2 = nullptr;
    TComboBox* wert3 = nullptr;
    TButton* fertig = nullptr;
    TLabel* satz = nullptr;
};

TEST_F(SpezialpruefungFenster, starts_with_empty_boxes_the_placeholder_and_the_first_value_box_focused)
{
    Oeffne();
    QStringList namen;
    // The expected entries come from the core table, so the drop-down list must match it in order
    // as well as in content.
    for (const SpezialFaehigkeit& f : SpezialpruefungTabelleFaehigkeiten)
        namen << QString::fromUtf8(f.name.data(), static_cast<qsizetype>(f.name.size()));
    QStringList eintraege;
    for (int i = 0; i < faehigkeit->count(); ++i) eintraege << faehigkeit->itemText(i);
    EXPECT_EQ(eintraege, namen);
    for (TComboBox* box : {faehigkeit, wert1, wert2, wert3}) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_EQ(box->ItemIndex(), -1);
        EXPECT_EQ(box->Text(), "");
    }
    // Checking both ends shows that an entry's index equals its value: 100 entries, "0" at index 0
    // and "99" at index 99.
    for (TComboBox* box : {wert1, wert2, wert3}) {
        ASSERT_EQ(box->count(), 100);
        EXPECT_EQ(box->itemText(0), "0");
        EXPECT_EQ(box->itemText(99), "99");
    }
    EXPECT_EQ(Fertigkeiten(), QStringList(3, platzhalter));
    EXPECT_EQ(satz->text(), "");
    // The window names no control, so the first in its tab order has the focus.
    EXPECT_TRUE(wert1->hasFocus());
}

TEST_F(SpezialpruefungFenster, tab_runs_through_the_value_boxes_in_their_odd_order)
{
    Oeffne();
    wert1->setFocus();
    QStringList reihe{QApplication::focusWidget()->objectName()};
    // The window has five tab stops, so the fifth Tab must land on ComboBox2 again, which proves
    // that the order closes into a ring.
    for (int i = 0; i < 5; ++i) {
        DrueckeTaste(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* fokus = QApplication::focusWidget();
        // The line edit inside a drop-down box holds the focus on its behalf.
        if (qobject_cast<TComboBox*>(fokus) == nullptr && qobject_cast<TComboBox*>(fokus->parentWidget()))
            fokus = fokus->parentWidget();
        reihe << fokus->objectName();
    }
    EXPECT_EQ(reihe, QStringList({"ComboBox2", "ComboBox4", "ComboBox3", "ComboBox1", "Button1", "ComboBox2"}));
}

TEST_F(SpezialpruefungFenster, choosing_an_ability_names_its_skills_and_changes_nothing_else)
{
    Oeffne();
    // One point below the 70, 70, 70 of the reopening test, which already earns the better "könnte
    // in Kürze" sentence.
    WaehleWerte("70", "70", "69");
    WaehleText(faehigkeit, "Libero");
    Klicke(fertig);
    const QString vorher = satz->text();
    EXPECT_EQ(vorher, "Der Spieler muss noch viel lernen um ein Libero zu werden.");

    WaehleText(faehigkeit, "Kapitän");
    EXPECT_EQ(Fertigkeiten(), QStringList({QString::fromUtf8("Führungsqualität"), "Erfahrung", "Einstellung"}));
    // The sentence still names the Libero although the skills are now the captain's, because only
    // the button rates.
    EXPECT_EQ(satz->text(), vorher);
    EXPECT_EQ(wert1->Text(), "70");
    EXPECT_EQ(wert2->Text(), "70");
    EXPECT_EQ(wert3->Text(), "69");
    // Zustand already holds the new ability here, before the second click, and the three values
    // are untouched by the change.
    EXPECT_EQ(Spezialpruefung->Zustand.faehigkeit, 6);
    EXPECT_EQ(Spezialpruefung->Zustand.wert1, 70);
    EXPECT_EQ(Spezialpruefung->Zustand.wert2, 70);
    EXPECT_EQ(Spezialpruefung->Zustand.wert3, 69);

    Klicke(fertig);
    EXPECT_EQ(satz->text(), QString::fromUtf8("Der Spieler muss noch viel lernen um ein Kapitän zu werden."));
}

// Typing goes key by key, and text that equals an entry on the way selects it
// ("1" of "100"); these texts never pass through an entry.
// Only an entry of the list is a value: "+7" and " 7" would convert to 7,
// but select no entry, and the rating is not made with the earlier values.
TEST_F(SpezialpruefungFenster, typed_text_that_names_no_entry_is_refused)
{
    Oeffne();
    WaehleText(faehigkeit, "Libero");
    WaehleWerte("80", "80", "80");
    Klicke(fertig);
    // A finished rating must be on screen first, or the last check could not tell a refused click
    // from one that wrote nothing new.
    ASSERT_EQ(satz->text(), "Der Spieler ist ein guter Libero.");
    const struct {
        TComboBox* box;
        const char* text;
    } faelle[] = {{wert1, "abc"}, {wert2, "+7"}, {wert3, " 7"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.text);
        Leere(fall.box);
        Tippe(fall.box, fall.text);
        EXPECT_EQ(fall.box->Text(), fall.text);
        EXPECT_EQ(fall.box->ItemIndex(), -1);
        EXPECT_TRUE(fall.box->Ungueltig());
    }
    // All three value boxes are invalid now, yet the message names Deckung, the Libero's first
    // skill: the first value box is the one reported.
    ErwarteBox([&] { Klicke(fertig); }, Listenwahl("Deckung"));
    EXPECT_EQ(satz->text(), "Der Spieler ist ein guter Libero.");
}

TEST_F(SpezialpruefungFenster, everything_is_kept_across_closing_and_reopening)
{
    WaehrendModal(Spezialpruefung->Form(), [&] {
        WaehleText(faehigkeit, "Libero");
        WaehleWerte("70", "70", "70");
        Klicke(fertig);
    });
    EXPECT_FALSE(Spezialpruefung->Form()->isVisible());
    const QString erst = satz->text();
    EXPECT_EQ(erst, QString::fromUtf8("Der Spieler könnte in Kürze ein Libero werden."));

    // Filled while the window is open the second time and compared after it has closed. Nothing is
    // picked anew, so the second click can only rate the choices that were kept.
    QStringList gewaehlt;
    QStringList fertigkeiten;
    QString gezeigt;
    QString wieder;
    WaehrendModal(Spezialpruefung->Form(), [&] {
        for (TComboBox* box : {faehigkeit, wert1, wert2, wert3}) gewaehlt << box->GewaehlterEintrag();
        fertigkeiten = Fertigkeiten();
        gezeigt = satz->text();
        Klicke(fertig);
        wieder = satz->text();
    });
    EXPECT_EQ(gewaehlt, QStringList({"Libero", "70", "70", "70"}));
    EXPECT_EQ(fertigkeiten, QStringList({"Deckung", QString::fromUtf8("Übersicht"), "Zweikampf"}));
    EXPECT_EQ(gezeigt, erst);
    EXPECT_EQ(wieder, erst);
}

// The longest ability's rating: its name is wider than the designed box, so
// it is checked here rather than in a worked case, which looks for cut texts.
TEST_F(SpezialpruefungFenster, labels_keep_their_corner_and_grow_with_their_text)
{
    Oeffne();
    WaehleText(faehigkeit, "Freistoss-Spezialist");
    // The low rating has the longest wording of the three sentences these tests expect, which
    // helps to stretch the label.
    WaehleWerte("0", "99", "0");
    Klicke(fertig);
    EXPECT_EQ(satz->text(), "Der Spieler muss noch viel lernen um ein Freistoss-Spezialist zu werden.");
    EXPECT_EQ(satz->geometry().topLeft(), QPoint(14, 192));
    // Without word wrap the whole sentence stands on one line, so the label must be at least as
    // wide as its size hint.
    EXPECT_GE(satz->width(), satz->sizeHint().width());
    EXPECT_GT(satz->width(), 300);
    EXPECT_EQ(satz->wordWrap(), false);
    auto* kurz = Element<TLabel>(Spezialpruefung->Form(), "Label2");
    EXPECT_EQ(kurz->geometry().topLeft(), QPoint(14, 56));
    // The short skill name bounds the width from both sides: below 172, yet wide enough for its
    // text.
    EXPECT_LT(kurz->width(), 172);
    EXPECT_GE(kurz->width(), kurz->sizeHint().width());
    EXPECT_TRUE(satz->font().bold());
    EXPECT_EQ(satz->palette().color(QPalette::WindowText), QColor(Qt::cyan));
}

}  // namespace
