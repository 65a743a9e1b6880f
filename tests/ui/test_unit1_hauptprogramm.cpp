/*
 * Checks the main menu and how it opens the other windows: their order and captions, which button
 * leads where, that an open window locks the menu, and where windows appear. The table from
 * Fensterliste supplies the pairs of button and window, so the button test follows it. An opening
 * click returns only after the modal window is closed, so the checks and the closing run in
 * callbacks while the click is still waiting. The remaining tests compare layout, fonts, colours
 * and pictures with fixed values.
 */
#include "support/Fensterliste.h"
#include "support/ProgrammTest.h"

#include <QTest>
#include <QTimer>

namespace {

using Hauptmenue = FensterTest;

TEST_F(Hauptmenue, creates_its_windows_in_their_order_with_names_and_captions)
{
    // Object name and caption of each window in the order of creation; the loop below compares by
    // index, so a new window has to be entered at its place.
    const std::vector<std::pair<const char*, const char*>> erwartet = {
        {"Hauptprogramm", "Kickvista :: RI Razave"},
        {"NMR_Strafe", "Kickvista :: NMR-Strafe"},
        {"Physiotherapie", "Kickvista :: Physiotherapie"},
        {"Eingespieltheit", "Kickvista :: Eingespieltheit"},
        {"Erfahrung", "Kickvista :: Erfahrung"},
        {"Spielpraxis", "Kickvista :: Spielpraxis"},
        {"info", "Kickvista :: Info's zum Programm & Autor"},
        {"Training", "Kickvista :: Training"},
        {"Spezialpruefung", "Kickvista :: Spezialprüfung"},
        {"Werbevertrag", "Kickvista :: Werbevertrag"},
        {"Vertragsvergleich", "Kickvista :: Vertragsvergleich"},
    };
    const auto& fenster = Dialoge();
    ASSERT_EQ(fenster.size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        EXPECT_EQ(fenster[i]->objectName(), erwartet[i].first);
        // The captions contain umlauts, so the literal is read explicitly as UTF-8.
        EXPECT_EQ(fenster[i]->windowTitle(), QString::fromUtf8(erwartet[i].second));
        EXPECT_FALSE(fenster[i]->isVisible());
    }
    EXPECT_EQ(Application->MainForm(), Hauptprogramm);
    EXPECT_EQ(Application->Title(), "RI-Razave");
}

// The table of the windows says which button opens which window; the menu
// has no button besides these but "Beenden", and every window but the menu
// itself and the comparison, which the advertising window opens, has one.
TEST_F(Hauptmenue, every_button_opens_its_window_modally_and_the_menu_reacts_again_after)
{
    // "Beenden" opens no window and so has no row in the table; it is entered beforehand for the
    // comparison at the end.
    QStringList knoepfe = {"Button6"};
    QStringList ohneKnopf;
    Oeffne(Hauptprogramm->Form());
    for (const Fensterzeile& zeile : Fensterliste()) {
        // An empty button name marks a window that the menu does not open.
        if (*zeile.knopf == '\0') {
            ohneKnopf << zeile.name;
            continue;
        }
        const char* name = zeile.knopf;
        rz::Fenster* fenster = zeile.fenster;
        knoepfe << name;
        SCOPED_TRACE(name);
        TForm* offen = nullptr;
        bool menueGesperrt = false;
        // The timer is set before the click, because the click waits until the opened window is
        // closed. The callback runs within that wait, notes the active window and closes it.
        QTimer::singleShot(0, [&] {
            offen = qobject_cast<TForm*>(QApplication::activeModalWidget());
            menueGesperrt =
                QApplication::activeModalWidget() != Hauptprogramm->Form() && offen != nullptr && offen->isModal();
            if (offen != nullptr) offen->close();
        });
        Klicke(Element<TButton>(Hauptprogramm->Form(), name));
        EXPECT_EQ(offen, fenster->Form());
        EXPECT_TRUE(menueGesperrt);
        EXPECT_FALSE(fenster->Form()->isVisible());
    }
    EXPECT_EQ(ohneKnopf, QStringList({"Hauptprogramm", "Vertragsvergleich"}));
    EXPECT_EQ(Element<TButton>(Hauptprogramm->Form(), "Button6")->text(), "Beenden");
    QStringList imMenue;
    for (const TButton* knopf : Hauptprogramm->Form()->findChildren<TButton*>())
        if (knopf->window() == Hauptprogramm->Form()) imMenue << knopf->objectName();  // not the owned windows'
    // The buttons come in the order of the object tree and the names in that of the table, so both
    // are sorted. That the text order puts "Button10" before "Button2" does not matter, as it
    // holds for both lists.
    imMenue.sort();
    knoepfe.sort();
    EXPECT_EQ(imMenue, knoepfe);
}

TEST_F(Hauptmenue, clicks_on_the_menu_do_nothing_while_a_window_is_open)
{
    Oeffne(Hauptprogramm->Form());
    auto* knopf = Element<TButton>(Hauptprogramm->Form(), "Button8");
    // Through the window system, as a real click arrives, so modality applies.
    // The window system hands it over at once: a click that got through would
    // have opened the training window before the click returns, and it is
    // closed again as soon as it is open.
    const auto klickeTraining = [&] {
        // The event goes to the whole window, so the centre of the button is converted into the
        // window's coordinates.
        QTest::mouseClick(Hauptprogramm->Form()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          knopf->mapTo(Hauptprogramm->Form(), knopf->rect().center()));
        QApplication::processEvents();
    };
    bool trainingGeoeffnet = false;
    // The attempt is made while the NMR window is open, and the result tells whether the training
    // window came up all the same.
    WaehrendModal(NMR_Strafe->Form(), [&] { trainingGeoeffnet = BeiModal(Training->Form(), klickeTraining, [] {}); });
    EXPECT_FALSE(trainingGeoeffnet);
    // With no window open the same click opens it: it does reach the button.
    EXPECT_TRUE(BeiModal(Training->Form(), klickeTraining, [] {}));
}

TEST_F(Hauptmenue, a_window_is_centred_at_first_and_reappears_where_it_was_moved)
{
    QPoint erst;
    WaehrendModal(info->Form(), [&] {
        erst = info->Form()->pos();
        // The window is moved off the centre by uneven amounts, so that centring it again at the
        // second opening would be noticed.
        info->Form()->move(erst + QPoint(37, 21));
    });
    QPoint danach;
    WaehrendModal(info->Form(), [&] { danach = info->Form()->pos(); });
    EXPECT_EQ(danach, erst + QPoint(37, 21));
    const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
    // Half of the free width, but never less than 0: a design 480 wide starts at 160 on a screen
    // of 800, and at 0 on one of 400, where the formula alone would give -40.
    EXPECT_EQ(erst.x(), std::max(0, (schirm.width() - info->Form()->Entwurfsgroesse().width()) / 2));
}

TEST_F(Hauptmenue, the_menu_has_its_layout_fonts_tab_order_and_no_maximise_button)
{
    EXPECT_EQ(Element<TButton>(Hauptprogramm->Form(), "Button10")->geometry(), QRect(120, 104, 105, 25));
    EXPECT_EQ(Element<TButton>(Hauptprogramm->Form(), "Button6")->geometry(), QRect(120, 264, 217, 25));
    EXPECT_EQ(Element<TButton>(Hauptprogramm->Form(), "Button7")->geometry(), QRect(440, 64, 25, 25));
    auto* kopf = Element<TLabel>(Hauptprogramm->Form(), "Label1");
    EXPECT_EQ(kopf->text(), "Hauptmenü:");
    EXPECT_TRUE(kopf->font().bold());
    EXPECT_EQ(kopf->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_FALSE(Hauptprogramm->Form()->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(Hauptprogramm->Form()->windowFlags() & Qt::WindowMinimizeButtonHint);
    // The other window does have the button, which shows that its absence is particular to the
    // menu.
    EXPECT_TRUE(NMR_Strafe->Form()->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(Hauptprogramm->Form()->palette().color(QPalette::Window), QColor(0, 0, 0x80));

    QWidget* w = Element<TButton>(Hauptprogramm->Form(), "Button1");
    QStringList reihenfolge;
    // The focus chain is a ring that also holds labels and other widgets, so everything that is
    // not a button is skipped. Ten steps from Button1 must give the ten buttons in order.
    for (int i = 0; i < 10; ++i) {
        reihenfolge << w->objectName();
        w = w->nextInFocusChain();
        while (qobject_cast<TButton*>(w) == nullptr) w = w->nextInFocusChain();
    }
    EXPECT_EQ(reihenfolge, QStringList({"Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7",
                                        "Button8", "Button9", "Button10"}));

    auto* banner = Element<TImage>(Hauptprogramm->Form(), "Banner");
    // The picture keeps its own 468 by 60 although its control measures 465 by 65, so it is not
    // scaled to fit.
    EXPECT_EQ(banner->pixmap().size(), QSize(468, 60));
    EXPECT_EQ(banner->geometry(), QRect(0, 0, 465, 65));
}

TEST_F(Hauptmenue, the_information_window_shows_its_version_underlined_in_aqua_and_its_own_icon)
{
    auto* version = Element<TLabel>(info->Form(), "Label2");
    EXPECT_EQ(version->text(), "Version: 0.11 Beta");
    EXPECT_TRUE(version->font().underline());
    EXPECT_EQ(version->palette().color(QPalette::WindowText), QColor(0, 0xFF, 0xFF));
    EXPECT_FALSE(info->Form()->windowIcon().isNull());
    // A window without an icon of its own reports that of the application, so a check for null
    // alone would not do. The icons are compared as images, pixel by pixel.
    EXPECT_NE(info->Form()->windowIcon().pixmap(32).toImage(), QApplication::windowIcon().pixmap(32).toImage());
    EXPECT_EQ(Element<TImage>(info->Form(), "Autorfoto")->pixmap().size(), QSize(128, 127));
}

}  // namespace
