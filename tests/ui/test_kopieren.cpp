// What a manager copies out of the windows: a calculator's link (its context
// menu's "Link kopieren", Ctrl+Shift+C anywhere in it), a text he selects
// with the mouse, and the comparison's tables as rows of text with their
// headings.
#include "support/ProgrammTest.h"

#include "ui/Unit10.h"
#include "ui/Unit11.h"
#include "ui/Unit2.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QTest>

#include <functional>
#include <map>

namespace {

// What the clipboard holds before a copy: a copy that does nothing leaves it.
const QString Vorher = QStringLiteral("vorher");

QString Ablage()
{
    return QGuiApplication::clipboard()->text();
}

void LeereAblage()
{
    QGuiApplication::clipboard()->setText(Vorher);
}

void KopiereLink(QWidget* fenster)
{
    QWidget* fokus = QApplication::focusWidget();
    QTest::keyClick(fokus != nullptr && fokus->window() == fenster ? fokus : fenster, Qt::Key_C,
                    Qt::ControlModifier | Qt::ShiftModifier);
}

// The context menu open now, or none.
QMenu* OffenesMenue()
{
    QApplication::processEvents();
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QAction* Eintrag(const QMenu* menu, const QString& text)
{
    for (QAction* aktion : menu->actions())
        if (aktion->text() == text) return aktion;
    return nullptr;
}

QStringList Eintraege(const QMenu* menu)
{
    QStringList texte;
    for (const QAction* aktion : menu->actions())
        if (!aktion->isSeparator()) texte << aktion->text();
    return texte;
}

// A field's own edit menu has its paste entry, whatever its language: the
// entry's text ends in the shortcut.
bool HatEinfuegen(const QMenu* menu)
{
    const QString einfuegen = u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (const QAction* aktion : menu->actions())
        if (aktion->text().endsWith(einfuegen)) return true;
    return false;
}

// Closes the menu; its window is active again, as a window system leaves it
// (offscreen, the closed menu would stay the active window).
void Schliesse(QMenu* menu)
{
    QWidget* fenster = menu->parentWidget() != nullptr ? menu->parentWidget()->window() : nullptr;
    menu->close();
    if (fenster != nullptr) fenster->activateWindow();
    QApplication::processEvents();
}

// A right click at `ort` of `w`, as the window system reports it.
void Rechtsklick(QWidget* w, const QPoint& ort)
{
    QContextMenuEvent ereignis(QContextMenuEvent::Mouse, ort, w->mapToGlobal(ort));
    QApplication::sendEvent(w, &ereignis);
}

// A point of the window's ground, where no control is.
QPoint Grund(const QWidget* fenster)
{
    for (int y = 2; y < fenster->height(); y += 3)
        for (int x = 2; x < fenster->width(); x += 3)
            if (fenster->childAt(x, y) == nullptr) return {x, y};
    return {-1, -1};
}

// A drag with the left button held from `von` to `bis` over `w`.
void Ziehe(QWidget* w, const QPoint& von, const QPoint& bis)
{
    const auto sende = [w](QEvent::Type art, const QPoint& ort, Qt::MouseButtons gedrueckt) {
        QMouseEvent ereignis(art, ort, w->mapToGlobal(ort), Qt::LeftButton, gedrueckt, Qt::NoModifier);
        QApplication::sendEvent(w, &ereignis);
    };
    sende(QEvent::MouseButtonPress, von, Qt::LeftButton);
    sende(QEvent::MouseMove, (von + bis) / 2, Qt::LeftButton);
    sende(QEvent::MouseMove, bis, Qt::LeftButton);
    sende(QEvent::MouseButtonRelease, bis, Qt::NoButton);
}

class Kopieren : public FensterTest {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        LeereAblage();
    }
};

// The link of the window as the user left it, with the size he typed and
// the click that computed, wherever the focus is in the window.
TEST_F(Kopieren, ctrl_shift_c_puts_the_calculators_link_on_the_clipboard_wherever_the_focus_is)
{
    Oeffne(NMR_Strafe->Form());
    auto* feld = Element<TEdit>(fenster, "Edit1");
    auto* knopf = Element<TButton>(fenster, "Button1");
    Leere(feld);
    Tippe(feld, QStringLiteral("12345"));
    Klicke(knopf);
    const QString link = QString::fromStdString(NMR_Strafe->Link());
    EXPECT_TRUE(link.startsWith(QString::fromStdString(rz::LinkAdresse()) + u'#')) << link.toStdString();
    EXPECT_TRUE(link.contains(QStringLiteral("12345"))) << link.toStdString();
    EXPECT_TRUE(link.contains(QStringLiteral("Button1"))) << link.toStdString();
    for (QWidget* fokus : std::initializer_list<QWidget*>{feld, knopf, nullptr}) {
        SCOPED_TRACE(fokus != nullptr ? fokus->objectName().toStdString() : "the window");
        if (fokus != nullptr) {
            fokus->setFocus(Qt::TabFocusReason);
        } else if (QWidget* jetzt = QApplication::focusWidget()) {
            jetzt->clearFocus();
        }
        LeereAblage();
        KopiereLink(fenster);
        EXPECT_EQ(Ablage(), link);
    }
}

// A link the page would refuse is not handed out: the clipboard keeps what
// it held, and a box says why. The window goes on as it was. (The length is
// looked at first, so the second case's line is about the length although
// the first case's markup is still among the steps.)
TEST_F(Kopieren, a_link_that_would_not_open_is_not_copied_and_a_box_says_why)
{
    struct Fall {
        const char* name;
        QStringList texte;  // each pasted into the field and computed
        QString zeile;
    };
    // A field holds at most 32,767 characters.
    const Fall faelle[] = {
        {"a field holding markup",
         {QStringLiteral("<b>12</b>")},
         QStringLiteral("Der Link enthält „<“ oder „>“, die ein Link von RI-Razave nicht weitergibt.")},
        {"two long pastes, more than a link carries",
         {QString(32767, u'7'), QString(32767, u'8')},
         QStringLiteral("Der Link ist zu lang: höchstens 65.536 Zeichen.")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Oeffne(NMR_Strafe->Form());
        auto* feld = Element<TEdit>(fenster, "Edit1");
        for (const QString& text : fall.texte) {
            Leere(feld);
            feld->insert(text);
            BeantworteBoxen([&] { Klicke(Element<TButton>(fenster, "Button1")); });
        }
        LeereAblage();
        // From the context menu's entry: the calculation's box took the
        // window's activation, which the offscreen platform does not give back.
        QAction* kopiere = NMR_Strafe->Form()->LinkKopieren();
        const std::vector<Meldung> boxen = BeantworteBoxen([&] { kopiere->trigger(); });
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_EQ(boxen[0].caption, QStringLiteral("Link kopieren"));
        EXPECT_EQ(boxen[0].text, fall.zeile);
        EXPECT_EQ(Ablage(), Vorher);
        EXPECT_EQ(feld->text(), fall.texte.back());
    }
}

// The calculators the menu opens offer their link; the menu, the info and
// the comparison, which keep nothing, neither copy one nor have the entry.
TEST_F(Kopieren, only_a_window_that_keeps_its_input_offers_its_link)
{
    int mitLink = 0, ohne = 0;
    for (rz::Fenster* programmfenster : Application->Forms()) {
        TForm* form = programmfenster->Form();
        SCOPED_TRACE(form->objectName().toStdString());
        Oeffne(form);
        LeereAblage();
        KopiereLink(form);
        Rechtsklick(form, Grund(form));
        QMenu* menu = OffenesMenue();
        if (programmfenster->MerktEingaben()) {
            ++mitLink;
            EXPECT_EQ(Ablage(), QString::fromStdString(programmfenster->Link()));
            ASSERT_NE(menu, nullptr);
            QAction* eintrag = Eintrag(menu, QStringLiteral("Link kopieren"));
            ASSERT_NE(eintrag, nullptr);
            EXPECT_EQ(eintrag, form->LinkKopieren());
            EXPECT_EQ(eintrag->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
        } else {
            ++ohne;
            EXPECT_EQ(Ablage(), Vorher);
            EXPECT_EQ(form->LinkKopieren(), nullptr);
            EXPECT_EQ(menu, nullptr);
        }
        if (menu != nullptr) Schliesse(menu);
        form->close();
        fenster = nullptr;
    }
    EXPECT_EQ(mitLink, 8);
    EXPECT_EQ(ohne, 3);
}

// The entry is in every context menu of the window: its ground's, a text's,
// a field's and a drop-down box's own edit menu, by the mouse or from the
// keyboard (Shift+F10) wherever the focus is; chosen, it copies the link.
TEST_F(Kopieren, every_context_menu_of_a_calculator_has_link_kopieren)
{
    Oeffne(Werbevertrag->Form());
    struct Weg {
        const char* name;
        std::function<void()> oeffne;
        QStringList auch;  // entries that must be there besides
        bool feld;         // a field's own edit menu
    };
    const auto perTastatur = [this](const char* name) {
        return [this, name] {
            QWidget* w = Element<QWidget>(fenster, name);
            w->setFocus(Qt::TabFocusReason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
        };
    };
    const Weg wege[] = {
        {"the ground", [this] { Rechtsklick(fenster, Grund(fenster)); }, {}, false},
        {"a question",
         [this] {
             auto* label = Element<TLabel>(fenster, "LHeimpunkte");
             Rechtsklick(label, label->rect().center());
         },
         {QStringLiteral("Kopieren")},
         false},
        {"a field",
         [this] {
             Rechtsklick(Element<TEdit>(fenster, "EHeimpunkte"), {4, 4});
         },
         {},
         true},
        {"a field by keyboard", perTastatur("EHeimtore"), {}, true},
        {"a drop-down box by keyboard", perTastatur("CoBTabellenplatz"), {}, true},
        {"a button by keyboard", perTastatur("BVergleich"), {}, false},
        {"a check box by keyboard", perTastatur("CBFairTeam"), {}, false},
    };
    for (const Weg& weg : wege) {
        SCOPED_TRACE(weg.name);
        weg.oeffne();
        QMenu* menu = OffenesMenue();
        ASSERT_NE(menu, nullptr);
        const QStringList eintraege = Eintraege(menu);
        for (const QString& auch : weg.auch)
            EXPECT_TRUE(eintraege.contains(auch)) << eintraege.join(u',').toStdString();
        EXPECT_EQ(HatEinfuegen(menu), weg.feld) << eintraege.join(u',').toStdString();
        QAction* eintrag = Eintrag(menu, QStringLiteral("Link kopieren"));
        ASSERT_NE(eintrag, nullptr) << eintraege.join(u',').toStdString();
        LeereAblage();
        eintrag->trigger();
        Schliesse(menu);
        EXPECT_EQ(Ablage(), QString::fromStdString(Werbevertrag->Link()));
    }
}

// A result dragged over is selected and copied as text; the click that
// selects leaves the focus in the field where it was. A plain click on a
// question still takes the focus into its field.
TEST_F(Kopieren, a_text_is_selected_with_the_mouse_and_copied)
{
    Oeffne(NMR_Strafe->Form());
    auto* feld = Element<TEdit>(fenster, "Edit1");
    Leere(feld);
    Tippe(feld, QStringLiteral("500000"));
    QTest::keyClick(feld, Qt::Key_Return);
    auto* ergebnis = Element<TLabel>(fenster, "Label20");
    ASSERT_EQ(ergebnis->text(), QStringLiteral("4000000"));
    ASSERT_EQ(QApplication::focusWidget(), feld);

    Ziehe(ergebnis, {1, ergebnis->height() / 2}, {ergebnis->width() - 1, ergebnis->height() / 2});
    EXPECT_EQ(ergebnis->selectedText(), ergebnis->text());
    EXPECT_EQ(QApplication::focusWidget(), feld);
    Rechtsklick(ergebnis, ergebnis->rect().center());
    QMenu* menu = OffenesMenue();
    ASSERT_NE(menu, nullptr);
    QAction* kopieren = Eintrag(menu, QStringLiteral("Kopieren"));
    ASSERT_NE(kopieren, nullptr);
    kopieren->trigger();
    Schliesse(menu);
    EXPECT_EQ(Ablage(), QStringLiteral("4000000"));

    // Part of a text: the characters dragged over.
    auto* satz = Element<TLabel>(fenster, "Label3");
    const QString anfang = QStringLiteral("Die Strafe");
    Ziehe(satz, {0, satz->height() / 2}, {satz->fontMetrics().horizontalAdvance(anfang), satz->height() / 2});
    EXPECT_EQ(satz->selectedText(), anfang);
    EXPECT_EQ(QApplication::focusWidget(), feld);

    auto* frage = Element<TLabel>(fenster, "Label2");
    Element<TButton>(fenster, "Button1")->setFocus(Qt::TabFocusReason);
    Klicke(frage);
    EXPECT_EQ(QApplication::focusWidget(), feld);
    EXPECT_FALSE(frage->hasSelectedText());
}

// The worked case that compares five contracts (tests/faelle/fenster.json),
// played up to the click that opens the comparison, and what the case
// expects the comparison to show, by "table/row/column".
class TabelleKopieren : public Kopieren {
protected:
    void SetUp() override
    {
        Kopieren::SetUp();
        QFile datei(QStringLiteral(RAZAVE_FAELLE));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        QJsonObject fall;
        for (const QJsonValue f :
             QJsonDocument::fromJson(datei.readAll()).object().value(QStringLiteral("faelle")).toArray())
            if (f[QStringLiteral("name")].toString() == QLatin1String("werbevertrag_compare_five_contracts"))
                fall = f.toObject();
        ASSERT_FALSE(fall.isEmpty());
        FormatSettings.DecimalSeparator = fall[QStringLiteral("trenner")].toString().toStdString();
        Oeffne(Werbevertrag->Form());
        const QJsonArray schritte = fall[QStringLiteral("schritte")].toArray();
        qsizetype i = 0;
        for (; !schritte[i].toObject().contains(QStringLiteral("oeffnet")); ++i) {
            const QJsonObject schritt = schritte[i].toObject();
            QString name;
            for (const char* art : {"klicke", "tippe", "waehle"})
                if (schritt.contains(QLatin1String(art))) name = schritt[QLatin1String(art)].toString();
            Bediene(Element<QWidget>(fenster, name.toLatin1().constData()), schritt);
        }
        const QJsonObject erwartet = schritte[i + 1].toObject()[QStringLiteral("erwarte")].toObject();
        const QString vorne = QStringLiteral("Vertragsvergleich/");
        for (auto it = erwartet.begin(); it != erwartet.end(); ++it)
            if (it.key().count(u'/') == 3) zellen[it.key().mid(vorne.size())] = it.value().toString();
        ASSERT_GT(zellen.size(), 10U);
    }

    // Runs `pruefe` with the comparison open, on its table `name`.
    void MitVergleich(const char* name, const std::function<void(TTabelle*)>& pruefe)
    {
        ErwarteModal(
            Vertragsvergleich->Form(), [&] { Klicke(Element<TButton>(fenster, "BVergleich")); },
            [&] {
                // Active, as a window system makes the window it shows on top.
                Vertragsvergleich->Form()->activateWindow();
                QApplication::processEvents();
                pruefe(Element<TTabelle>(Vertragsvergleich->Form(), name));
            });
    }

    // Clicks the cell, with Shift to extend the selection to it.
    static void KlickeZelle(TTabelle* tabelle, int zeile, int spalte, Qt::KeyboardModifiers tasten = {})
    {
        tabelle->scrollTo(tabelle->model()->index(zeile, spalte));
        const QRect ort = tabelle->visualRect(tabelle->model()->index(zeile, spalte));
        QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, tasten, ort.center());
    }

    // The copy as rows of its fields.
    static std::vector<QStringList> Zeilen(const QString& text)
    {
        std::vector<QStringList> zeilen;
        for (const QString& zeile : text.split(u'\n')) zeilen.push_back(zeile.split(u'\t'));
        return zeilen;
    }

    std::map<QString, QString> zellen;
};

// Ctrl+A, Ctrl+C: the whole table, its column headings first, every row led
// by its heading, the cells as the comparison shows them.
TEST_F(TabelleKopieren, ctrl_a_then_ctrl_c_copies_the_whole_table_with_its_headings)
{
    MitVergleich("TabVergleich", [&](TTabelle* tabelle) {
        tabelle->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tabelle, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(tabelle, Qt::Key_C, Qt::ControlModifier);
        const std::vector<QStringList> zeilen = Zeilen(Ablage());
        ASSERT_EQ(zeilen.size(), 11U) << Ablage().toStdString();
        EXPECT_EQ(zeilen[0],
                  QStringList({QString(), QStringLiteral("Vertrag 1"), QStringLiteral("Vertrag 2"),
                               QStringLiteral("Vertrag 3"), QStringLiteral("Vertrag 4"), QStringLiteral("Vertrag 5")}));
        EXPECT_EQ(zeilen[1][0], QStringLiteral("Erfolgsprämie"));
        EXPECT_EQ(zeilen[9][0], QStringLiteral("Gesamteinnahmen (Saison)"));
        EXPECT_EQ(zeilen[10][0], QStringLiteral("Empfehlung"));
        for (std::size_t z = 1; z < zeilen.size(); ++z) EXPECT_EQ(zeilen[z].size(), 6) << z;
        int verglichen = 0;
        for (const auto& [wo, text] : zellen) {
            const QStringList teile = wo.split(u'/');
            if (teile[0] != QLatin1String("TabVergleich")) continue;
            EXPECT_EQ(zeilen[teile[1].toUInt() + 1].value(teile[2].toInt() + 1), text) << wo.toStdString();
            ++verglichen;
        }
        EXPECT_GT(verglichen, 10);
    });
}

// A rectangle dragged or shift-clicked: those cells under their column
// headings and beside their row headings, by Ctrl+C and by the context menu.
TEST_F(TabelleKopieren, a_selected_rectangle_copies_with_its_headings)
{
    MitVergleich("TabVergleich", [&](TTabelle* tabelle) {
        KlickeZelle(tabelle, 5, 4);
        KlickeZelle(tabelle, 8, 4, Qt::ShiftModifier);
        const QString erwartet =
            QStringLiteral("\tVertrag 5\n") + QStringLiteral("Punkteprämie\t") +
            zellen.at(QStringLiteral("TabVergleich/5/4")) + QStringLiteral("\nToreprämie\t") +
            zellen.at(QStringLiteral("TabVergleich/6/4")) + QStringLiteral("\nStadionauslastungsprämie\t") +
            zellen.at(QStringLiteral("TabVergleich/7/4")) + QStringLiteral("\nGesamteinnahmen (Saison)\t") +
            zellen.at(QStringLiteral("TabVergleich/8/4"));
        QTest::keyClick(tabelle, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(Ablage(), erwartet);

        LeereAblage();
        Rechtsklick(tabelle->viewport(), tabelle->visualRect(tabelle->model()->index(6, 4)).center());
        QMenu* menu = OffenesMenue();
        ASSERT_NE(menu, nullptr);
        // The comparison keeps nothing: no link to offer.
        EXPECT_EQ(Eintraege(menu), QStringList({QStringLiteral("Kopieren"), QStringLiteral("Alles auswählen")}));
        Eintrag(menu, QStringLiteral("Kopieren"))->trigger();
        Schliesse(menu);
        EXPECT_EQ(Ablage(), erwartet);
    });
}

// The overview, nothing selected: all of it.
TEST_F(TabelleKopieren, with_nothing_selected_the_whole_overview_is_copied)
{
    MitVergleich("TabUebersicht", [&](TTabelle* tabelle) {
        tabelle->setFocus(Qt::TabFocusReason);
        tabelle->clearSelection();
        QTest::keyClick(tabelle, Qt::Key_C, Qt::ControlModifier);
        const std::vector<QStringList> zeilen = Zeilen(Ablage());
        ASSERT_EQ(zeilen.size(), 6U) << Ablage().toStdString();
        EXPECT_EQ(zeilen[0],
                  QStringList({QString(), QStringLiteral("Einnahmen (Saison)"), QStringLiteral("Empfehlung")}));
        EXPECT_EQ(zeilen[5], QStringList({QStringLiteral("Vertrag 5"), zellen.at(QStringLiteral("TabUebersicht/4/0")),
                                          zellen.at(QStringLiteral("TabUebersicht/4/1"))}));
        EXPECT_EQ(zeilen[4], QStringList({QStringLiteral("Vertrag 4"), zellen.at(QStringLiteral("TabUebersicht/3/0")),
                                          zellen.at(QStringLiteral("TabUebersicht/3/1"))}));
        EXPECT_EQ(zeilen[1].value(1), zellen.at(QStringLiteral("TabUebersicht/0/0")));
    });
}

}  // namespace
