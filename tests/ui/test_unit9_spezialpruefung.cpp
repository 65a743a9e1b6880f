#include "support/ProgrammTest.h"

#include "core/Spezialpruefung.h"
#include "ui/Unit9.h"

#include <QTest>

namespace {

const QString platzhalter = QString::fromUtf8("Bitte erst Fähigkeit auswählen");

// Each test opens the window itself: one of them shows it modally only.
class SpezialpruefungFenster : public FensterTest {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        faehigkeit = Element<TComboBox>(Spezialpruefung->Form(), "ComboBox1");
        wert1 = Element<TComboBox>(Spezialpruefung->Form(), "ComboBox2");
        wert2 = Element<TComboBox>(Spezialpruefung->Form(), "ComboBox3");
        wert3 = Element<TComboBox>(Spezialpruefung->Form(), "ComboBox4");
        fertig = Element<TButton>(Spezialpruefung->Form(), "Button1");
        satz = Element<TLabel>(Spezialpruefung->Form(), "Label5");
    }

    void Oeffne() { FensterTest::Oeffne(Spezialpruefung->Form()); }

    // Entries are picked by their text so that a test reads like the window.
    void WaehleText(TComboBox* box, const char* text)
    {
        const int index = box->findText(QString::fromUtf8(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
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

TEST_F(SpezialpruefungFenster, enter_in_a_box_presses_no_button)
{
    Oeffne();
    WaehleText(wert1, "50");
    DrueckeTaste(wert1, Qt::Key_Return);
    DrueckeTaste(faehigkeit, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(satz->text(), "");
    EXPECT_TRUE(Spezialpruefung->Form()->isVisible());
}

TEST_F(SpezialpruefungFenster, fertig_before_any_choice_rates_the_first_ability_with_zeros)
{
    Oeffne();
    Klicke(fertig);
    EXPECT_EQ(satz->text(), "Der Spieler ist und wird nie ein Elfmeterkiller.");
    EXPECT_EQ(Fertigkeiten(), QStringList(3, platzhalter));
}

TEST_F(SpezialpruefungFenster, choosing_an_ability_names_its_skills_and_changes_nothing_else)
{
    Oeffne();
    WaehleWerte("70", "70", "69");
    WaehleText(faehigkeit, "Libero");
    Klicke(fertig);
    const QString vorher = satz->text();
    EXPECT_EQ(vorher, "Der Spieler muss noch viel lernen um ein Libero zu werden.");

    WaehleText(faehigkeit, "Kapitän");
    EXPECT_EQ(Fertigkeiten(), QStringList({QString::fromUtf8("Führungsqualität"), "Erfahrung", "Einstellung"}));
    EXPECT_EQ(satz->text(), vorher);
    EXPECT_EQ(wert1->Text(), "70");
    EXPECT_EQ(wert2->Text(), "70");
    EXPECT_EQ(wert3->Text(), "69");
    EXPECT_EQ(Spezialpruefung->Zustand.faehigkeit, 6);
    EXPECT_EQ(Spezialpruefung->Zustand.wert1, 70);
    EXPECT_EQ(Spezialpruefung->Zustand.wert2, 70);
    EXPECT_EQ(Spezialpruefung->Zustand.wert3, 69);

    Klicke(fertig);
    EXPECT_EQ(satz->text(), QString::fromUtf8("Der Spieler muss noch viel lernen um ein Kapitän zu werden."));
}

TEST_F(SpezialpruefungFenster, fertig_rates_the_picked_values_on_the_bounds)
{
    Oeffne();
    const struct {
        const char* faehigkeit;
        const char* werte[3];
        const char* satz;
    } faelle[] = {
        {"Torschütze", {"0", "0", "0"}, "Der Spieler ist und wird nie ein Torschütze."},
        {"Libero", {"70", "70", "70"}, "Der Spieler könnte in Kürze ein Libero werden."},
        {"Flankengott", {"95", "95", "94"}, "Der Spieler ist ein fast perfekter Flankengott."},
        {"Flankengott", {"95", "95", "95"}, "Der Spieler ist ein absolut perfekter Flankengott."},
        {"Dauerläufer", {"99", "99", "99"}, "Der Spieler ist ein absolut perfekter Dauerläufer."},
        {"Spielmacher", {"0", "0", "29"}, "Der Spieler ist und wird nie ein Spielmacher."},
        {"Spielmacher", {"0", "0", "30"}, "Der Spieler wird wahrscheinlin nie ein Spielmacher."},
        {"Freistoss-Spezialist",
         {"0", "99", "0"},
         "Der Spieler muss noch viel lernen um ein Freistoss-Spezialist zu werden."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.satz);
        WaehleText(faehigkeit, fall.faehigkeit);
        WaehleWerte(fall.werte[0], fall.werte[1], fall.werte[2]);
        Klicke(fertig);
        EXPECT_EQ(satz->text(), QString::fromUtf8(fall.satz));
    }
}

TEST_F(SpezialpruefungFenster, values_chosen_for_one_ability_count_for_the_next)
{
    Oeffne();
    WaehleText(faehigkeit, "Libero");
    WaehleWerte("90", "90", "90");
    WaehleText(faehigkeit, "Kapitän");
    Klicke(fertig);
    EXPECT_EQ(satz->text(), QString::fromUtf8("Der Spieler ist ein fast perfekter Kapitän."));
}

TEST_F(SpezialpruefungFenster, picking_a_value_alone_shows_no_sentence)
{
    Oeffne();
    WaehleText(faehigkeit, "Libero");
    WaehleWerte("90", "90", "90");
    EXPECT_EQ(satz->text(), "");
    EXPECT_EQ(Fertigkeiten(), QStringList({"Deckung", QString::fromUtf8("Übersicht"), "Zweikampf"}));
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
    ErwarteBox([&] { Klicke(fertig); }, Listenwahl("Deckung"));
    EXPECT_EQ(satz->text(), "Der Spieler ist ein guter Libero.");
}

TEST_F(SpezialpruefungFenster, typed_text_in_boxes_never_chosen_is_refused)
{
    // Text that names no entry is refused even where nothing was ever
    // picked: the first such box is named, the sentence is not written.
    Oeffne();
    WaehleText(wert1, "90");
    WaehleText(wert2, "90");
    Tippe(wert3, "x9");
    Tippe(faehigkeit, QString::fromUtf8("kapitän"));
    EXPECT_EQ(Fertigkeiten(), QStringList(3, platzhalter));
    ErwarteBox([&] { Klicke(fertig); }, Listenwahl(QString::fromUtf8("Wähle hier die zu prüfende Fähigkeit aus !")));
    EXPECT_EQ(satz->text(), "");
    ErwarteFokusMitAuswahl(faehigkeit);
}

TEST_F(SpezialpruefungFenster, typing_a_lists_own_text_counts_as_picking_it)
{
    Oeffne();
    Tippe(faehigkeit, "Torschütze");
    EXPECT_EQ(Fertigkeiten(), QStringList({"Schuss", "Kopfball", "Geschwindigkeit"}));
    Tippe(wert1, "75");
    Tippe(wert2, "75");
    Tippe(wert3, "77");
    Klicke(fertig);
    EXPECT_EQ(satz->text(), QString::fromUtf8("Der Spieler ist ein angehender Torschütze."));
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

TEST_F(SpezialpruefungFenster, labels_keep_their_corner_and_grow_with_their_text)
{
    Oeffne();
    WaehleText(faehigkeit, "Freistoss-Spezialist");
    WaehleWerte("0", "99", "0");
    Klicke(fertig);
    EXPECT_EQ(satz->geometry().topLeft(), QPoint(14, 192));
    EXPECT_GE(satz->width(), satz->sizeHint().width());
    EXPECT_GT(satz->width(), 300);
    EXPECT_EQ(satz->wordWrap(), false);
    auto* kurz = Element<TLabel>(Spezialpruefung->Form(), "Label2");
    EXPECT_EQ(kurz->geometry().topLeft(), QPoint(14, 56));
    EXPECT_LT(kurz->width(), 172);
    EXPECT_GE(kurz->width(), kurz->sizeHint().width());
    EXPECT_TRUE(satz->font().bold());
    EXPECT_EQ(satz->palette().color(QPalette::WindowText), QColor(Qt::cyan));
}

}  // namespace
