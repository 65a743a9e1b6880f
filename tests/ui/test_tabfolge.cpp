// The keyboard's way through every window: where the focus is at the first
// showing, and the tab stops from there, each radio group one stop.
#include "support/ProgrammTest.h"

#include "app/Unit1.h"
#include "ui/Unit10.h"
#include "ui/Unit2.h"
#include "ui/Unit6.h"

#include <QTest>
#include <QTimer>

namespace {

using Tabfolge = ProgrammTest;

// The control a focused widget stands for: a radio group for its items, a
// drop-down box for its edit part.
QString Bedienelement(QWidget* w)
{
    // Without a focused widget the list gets a readable entry instead of a crash on the null
    // pointer.
    if (w == nullptr) return QStringLiteral("(none)");
    QWidget* eltern = w->parentWidget();
    // Only the direct parent is looked at, so a widget nested deeper inside a group would be
    // listed under its own name.
    if (qobject_cast<TRadioGroup*>(eltern) != nullptr || qobject_cast<TComboBox*>(eltern) != nullptr)
        return eltern->objectName();
    return w->objectName();
}

// The focused control after the first showing, then each Tab until the
// focus is back there.
QStringList Tabstopps(TForm* fenster)
{
    fenster->show();
    QApplication::processEvents();
    QStringList stopps;
    QWidget* erster = QApplication::focusWidget();
    // A window in which no control takes the focus has no stops and gives an empty list, as the
    // table expects for "info".
    if (erster == nullptr || erster == fenster) return stopps;
    stopps << Bedienelement(erster);
    // The limit ends the walk if the focus never comes back to the first widget. The list then
    // holds 31 entries, more than the longest expected one with 16, so the comparison fails
    // instead of hanging.
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The widgets are compared, not their names: a radio group with two stops would put its
        // name into the list twice and so be noticed.
        if (QApplication::focusWidget() == erster) break;
        stopps << Bedienelement(QApplication::focusWidget());
    }
    fenster->hide();
    return stopps;
}

TEST_F(Tabfolge, every_window_starts_at_its_first_control_and_follows_the_tab_order)
{
    const std::map<QString, QStringList> erwartet = {
        {"Hauptprogramm",
         {"Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7", "Button8", "Button9",
          "Button10"}},
        {"NMR_Strafe", {"Edit1", "Button1"}},
        {"Physiotherapie", {"Edit1", "Button1"}},
        {"Eingespieltheit", {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Button1"}},
        {"Erfahrung", {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Button1"}},
        {"Spielpraxis", {"Button1", "Edit1"}},
        {"info", {}},
        {"Training", {"ComboBox1", "ComboBox3", "Edit1", "ComboBox2", "Button1", "RadioButton1"}},
        {"Spezialpruefung", {"ComboBox2", "ComboBox4", "ComboBox3", "ComboBox1", "Button1"}},
        {"Werbevertrag",
         {"RGLigazugehorigkeit", "RGTeamanzahl", "RGWerbevertragswahl", "EHeimpunkte", "EHeimtore", "EAuspunkte",
          "EAustore", "EStadiongroesse", "RGStadionauslastung", "CBFairTeam", "CBTorschuetze", "CBVorlagen",
          "CoBTabellenplatz", "CoBErfolg", "BAuswertung", "BVergleich"}},
        {"Vertragsvergleich", {"TabUebersicht", "TabVergleich"}},
    };
    // Equal sizes together with at() below, which throws for an unknown name, make sure that no
    // window goes without an expected list.
    ASSERT_EQ(Dialoge().size(), erwartet.size());
    for (TForm* fenster : Dialoge()) {
        SCOPED_TRACE(fenster->objectName().toStdString());
        EXPECT_EQ(Tabstopps(fenster), erwartet.at(fenster->objectName()));
    }
}

TEST_F(Tabfolge, the_radio_groups_enter_on_their_checked_item)
{
    auto* liga = Element<TRadioGroup>(Werbevertrag->Form(), "RGLigazugehorigkeit");
    auto* auslastung = Element<TRadioGroup>(Werbevertrag->Form(), "RGStadionauslastung");
    // Items other than the first are checked, so that a group which entered at its first item
    // would fail.
    liga->SetItemIndex(2);
    auslastung->SetItemIndex(1);
    Werbevertrag->Form()->show();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), liga->Button(2));
    // This field stands right before RGStadionauslastung in the tab order, so a single Tab enters
    // the group.
    Element<TEdit>(Werbevertrag->Form(), "EStadiongroesse")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), auslastung->Button(1));
    Werbevertrag->Form()->hide();

    // The match-practice choices in the stepping mode: one stop, then the button.
    Spielpraxis->Form()->show();
    QApplication::processEvents();
    // The entry and the click on Button1 lead to the stepping mode, where the choices and Button2
    // are used.
    Element<TEdit>(Spielpraxis->Form(), "Edit1")->setText("5");
    Klicke(Element<TButton>(Spielpraxis->Form(), "Button1"));
    Klicke(Element<TRadioButton>(Spielpraxis->Form(), "RadioButton3"));
    // From Button2 one Tab must reach the checked choice and the next must be back on Button2;
    // unchecked choices with a stop of their own would come in between.
    Element<TButton>(Spielpraxis->Form(), "Button2")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "RadioButton3");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Button2");
    Spielpraxis->Form()->close();
}

TEST_F(Tabfolge, enter_and_space_in_the_fresh_main_menu_open_the_nmr_window)
{
    Hauptprogramm->Form()->show();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), Element<TButton>(Hauptprogramm->Form(), "Button1"));
    for (const Qt::Key taste : {Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(taste == Qt::Key_Return ? "Enter" : "Space");
        bool geoeffnet = false;
        QTimer waechter;
        waechter.setInterval(5);
        // The key press does not return while the opened window is modal, so the check has to run
        // from a timer inside that wait. The timer repeats, so a tick before the window is up just
        // returns and the next one tries again.
        QObject::connect(&waechter, &QTimer::timeout, [&] {
            if (QApplication::activeModalWidget() != NMR_Strafe->Form()) return;
            geoeffnet = true;
            // Closing the window ends the modal wait and lets the key press below return.
            NMR_Strafe->Form()->close();
        });
        waechter.start();
        QApplication::processEvents();
        // The window's own focusWidget() is asked because it also remembers the control while the
        // window is not the active one, as may be the case just after the first round closed the
        // other window.
        ASSERT_EQ(Hauptprogramm->Form()->focusWidget(), Element<TButton>(Hauptprogramm->Form(), "Button1"));
        QTest::keyClick(Hauptprogramm->Form()->focusWidget(), taste);
        waechter.stop();
        EXPECT_TRUE(geoeffnet);
    }
    Hauptprogramm->Form()->hide();
}

}  // namespace
