/*
 * Drives the program's controls and windows as a user would, by keys, mouse and screen reader
 * action, and checks selection, focus and the number of handler calls against what code alone
 * causes. The fixture gives each test a fresh TApplication; most tests then show a Probefenster,
 * whose signals are tied to counters, act on it and compare. Two helpers carry the radio button
 * tests: one chooses an item in a given way, the other lists what is checked. The last test
 * instead creates its windows through the application, to check who owns them.
 */
#include "Forms.h"
#include "support/Erwartungen.h"

#include <QAccessible>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A window built in code with one control of each kind.
class Probefenster final : public TForm {
public:
    // The order in which the controls are created matters: the tab order test expects its stops in
    // the same order.
    explicit Probefenster(bool mitStandardknopf)
    {
        resize(408, 334);
        edit = new TEdit(this);
        edit->setObjectName("Edit1");
        edit->setGeometry(8, 8, 100, 21);
        knopf = new TButton(this);
        knopf->setObjectName("Button1");
        knopf->setGeometry(120, 8, 100, 25);
        knopf->setDefault(mitStandardknopf);
        anderer = new TButton(this);
        anderer->setGeometry(230, 8, 100, 25);
        combo = new TComboBox(this);
        combo->setGeometry(8, 40, 100, 21);
        combo->addItems({"20", "60", "99", "Kapitän"});
        // These three have the window itself as parent and so exclude one another; `innen` below
        // sits in the group box and must stay out of it.
        for (int i = 0; i < 3; ++i) {
            radio[i] = new TRadioButton(this);
            radio[i]->setGeometry(8, 70 + 20 * i, 150, 17);
            radio[i]->setText(QStringLiteral("Radio %1").arg(i));
        }
        gruppe = new TGroupBox(this);
        gruppe->setGeometry(200, 70, 150, 80);
        innen = new TRadioButton(gruppe);
        innen->setGeometry(8, 20, 100, 17);
        rg = new TRadioGroup(this);
        rg->setGeometry(8, 160, 353, 65);
        rg->setTitle("Auslastung");
        rg->SetColumns(3);
        rg->SetItems({"75%", "50%", "25%"});
        // Item 0 starts out checked, so a first click on it is no change of item.
        rg->SetItemIndex(0);
        label = new TLabel(this);
        // At 3 pixels wide it is too narrow for any caption, so the label test can see it grow.
        label->setGeometry(8, 240, 3, 13);
        // Holds the object name given to the edit above, not its caption; renaming one without the
        // other loses the first focus.
        setProperty("activeControl", "Edit1");
        WendeEntwurfAn();
        // Connected after the controls are filled, so nothing done while building the window
        // reaches the counters.
        connect(knopf, &QPushButton::clicked, [this] { ++klicks; });
        connect(anderer, &QPushButton::clicked, [this] { ++andereKlicks; });
        connect(combo, &TComboBox::Change, [this] { ++aenderungen; });
        connect(rg, &TRadioGroup::Click, [this] { ++gruppenKlicks; });
        // `i` is captured by value, since the handlers run long after the loop has ended.
        for (int i = 0; i < 3; ++i) connect(radio[i], &QAbstractButton::clicked, [this, i] { ++radioKlicks[i]; });
    }

    TEdit* edit;
    TButton* knopf;
    TButton* anderer;
    TComboBox* combo;
    TRadioButton* radio[3];
    TGroupBox* gruppe;
    TRadioButton* innen;
    TRadioGroup* rg;
    TLabel* label;
    // The counters run on through a test; one that needs a count per step sets them back to 0
    // itself.
    int klicks = 0;
    int andereKlicks = 0;
    int aenderungen = 0;
    int gruppenKlicks = 0;
    int radioKlicks[3] = {0, 0, 0};
};

class Fensterschicht : public testing::Test {
protected:
    // The application comes first, as windows and boxes work through it. Its title is the caption
    // that the error box test expects.
    void SetUp() override
    {
        anwendung = std::make_unique<TApplication>();
        Application->SetTitle("RI-Razave");
    }
    // Call it once per test: `fenster` holds one window, and that is the one TearDown deletes. The
    // events are processed so that the window is active and its focus set when the test goes on.
    Probefenster* Zeige(bool mitStandardknopf, bool mitFokusfeld = true)
    {
        fenster = new Probefenster(mitStandardknopf);
        // An invalid QVariant removes the dynamic property. This must come before show(), because
        // the focus is chosen at the first showing.
        if (!mitFokusfeld) fenster->setProperty("activeControl", QVariant());
        fenster->show();
        QApplication::processEvents();
        return fenster;
    }
    // The window goes before the application it works with. A test that never called Zeige leaves
    // the pointer null, and deleting null does nothing.
    void TearDown() override
    {
        if (fenster != nullptr) fenster->close();
        delete fenster;
        anwendung.reset();
    }
    std::unique_ptr<TApplication> anwendung;
    Probefenster* fenster = nullptr;
};

// Return and the keypad's Enter are different keys to Qt; each has to click once, which makes two.
TEST_F(Fensterschicht, enter_in_an_edit_clicks_the_default_button_and_keeps_the_focus)
{
    auto* f = Zeige(true);
    EXPECT_EQ(QApplication::focusWidget(), f->edit);
    DrueckeTaste(f->edit, Qt::Key_Return);
    DrueckeTaste(f->edit, Qt::Key_Enter);
    EXPECT_EQ(f->klicks, 2);
    EXPECT_EQ(QApplication::focusWidget(), f->edit);
}

// In a QDialog an auto-default push button becomes the default while it has the focus. Moving the
// focus through `knopf` and back to the edit checks that nothing of this remains. A button that
// has the focus itself is still clicked by Return.
TEST_F(Fensterschicht, enter_clicks_nothing_without_a_default_button_even_after_a_button_had_the_focus)
{
    auto* f = Zeige(false);
    f->knopf->setFocus();
    f->edit->setFocus();
    DrueckeTaste(f->edit, Qt::Key_Return);
    EXPECT_EQ(f->klicks, 0);
    f->anderer->setFocus();
    DrueckeTaste(f->anderer, Qt::Key_Return);
    EXPECT_EQ(f->andereKlicks, 1);
    EXPECT_EQ(f->klicks, 0);
}

TEST_F(Fensterschicht, escape_closes_nothing_but_the_title_bar_close_hides_the_window)
{
    auto* f = Zeige(true);
    // A plain QDialog takes Escape as reject() and hides itself; this window has to stay.
    DrueckeTaste(f->edit, Qt::Key_Escape);
    EXPECT_TRUE(f->isVisible());
    SchliesseFenster(f);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->edit->parent(), f);  // hidden, not destroyed
}

// The match is looked up again at every keystroke: "600" passes through "60", which is entry 1,
// and ends at -1. Case and a trailing blank count as differences.
TEST_F(Fensterschicht, typed_text_selects_only_the_entry_it_equals_exactly)
{
    auto* f = Zeige(false);
    const struct {
        const char* text;
        int index;
    } faelle[] = {{"6", -1}, {"60", 1}, {"600", -1}, {"kapitän", -1}, {"Kapitän", 3}, {"99 ", -1}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.text);
        // Emptied before the counter is reset, so that a change caused by the emptying is not
        // counted.
        Leere(f->combo);
        f->aenderungen = 0;
        Tippe(f->combo, QString::fromUtf8(fall.text));
        EXPECT_EQ(f->combo->ItemIndex(), fall.index);
        EXPECT_EQ(f->combo->Text(), QString::fromUtf8(fall.text));
        EXPECT_EQ(f->combo->GewaehlterEintrag(), fall.index >= 0 ? QString::fromUtf8(fall.text) : QString());
        // One change per typed character, counted in UTF-16 units: "Kapitän" gives 7, although it
        // has 8 bytes in UTF-8.
        EXPECT_EQ(f->aenderungen, QString::fromUtf8(fall.text).size());
    }
    // Leaving the box or pressing Enter rewrites nothing.
    Leere(f->combo);
    // Differs from entry 3 only in case, the kind of near match a combo box might complete or
    // correct.
    Tippe(f->combo, "kapitän");
    DrueckeTaste(f->combo, Qt::Key_Return);
    f->edit->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f->combo->Text(), "kapitän");
    EXPECT_EQ(f->combo->ItemIndex(), -1);
    // An editable QComboBox by default adds the typed text as a new entry on Return; the count
    // shows that none was added.
    EXPECT_EQ(f->combo->count(), 4);
}

TEST_F(Fensterschicht, picking_an_entry_fires_one_change_and_refilling_leaves_none_selected)
{
    auto* f = Zeige(false);
    Waehle(f->combo, 2);
    EXPECT_EQ(f->aenderungen, 1);
    EXPECT_EQ(f->combo->GewaehlterEintrag(), "99");
    // Refilling drops the selection and the text without a change signal, so the counter stays at
    // the 1 from the pick.
    f->combo->SetItems({"a", "b"});
    EXPECT_EQ(f->combo->ItemIndex(), -1);
    EXPECT_EQ(f->combo->Text(), "");
    EXPECT_EQ(f->aenderungen, 1);
    f->combo->Clear();
    EXPECT_EQ(f->combo->count(), 0);
    EXPECT_EQ(f->combo->Text(), "");
}

TEST_F(Fensterschicht, radio_buttons_exclude_their_siblings_only_and_can_all_be_unchecked_by_code)
{
    auto* f = Zeige(false);
    // Checked first, so that the clicks on the loose buttons would show if they reached into the
    // group box.
    f->innen->SetChecked(true);
    Klicke(f->radio[0]);
    Klicke(f->radio[2]);
    EXPECT_FALSE(f->radio[0]->Checked());
    EXPECT_TRUE(f->radio[2]->Checked());
    EXPECT_TRUE(f->innen->Checked());  // another parent
    Klicke(f->radio[2]);
    EXPECT_TRUE(f->radio[2]->Checked());  // a click never unchecks
    // Qt itself refuses to uncheck the checked button of an exclusive group through
    // setChecked(false), so SetChecked needs a way round that.
    f->radio[2]->SetChecked(false);
    for (auto* r : f->radio) EXPECT_FALSE(r->Checked());
    // The whole rectangle takes the click, not only the indicator and text.
    QTest::mouseClick(f->radio[1], Qt::LeftButton, Qt::NoModifier, QPoint(f->radio[1]->width() - 2, 8));
    // With the width of 150 set above, the click was at x = 148, two pixels from the right edge.
    EXPECT_TRUE(f->radio[1]->Checked());
}

TEST_F(Fensterschicht, a_radio_group_reports_only_a_change_of_item_and_lays_out_its_columns)
{
    auto* f = Zeige(false);
    // Item 0 is already checked, so the click reports nothing; item 2 is then the first change.
    Klicke(f->rg->Button(0));
    EXPECT_EQ(f->gruppenKlicks, 0);
    Klicke(f->rg->Button(2));
    EXPECT_EQ(f->rg->ItemIndex(), 2);
    EXPECT_EQ(f->gruppenKlicks, 1);
    EXPECT_FALSE(f->rg->Button(0)->Checked());
    // Three items in three columns make one row: equal y, growing x.
    EXPECT_EQ(f->rg->Button(0)->y(), f->rg->Button(2)->y());
    EXPECT_LT(f->rg->Button(0)->x(), f->rg->Button(1)->x());
    EXPECT_LT(f->rg->Button(1)->x(), f->rg->Button(2)->x());
    f->rg->SetItemIndex(-1);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(f->rg->Button(i)->Checked());
}

TEST_F(Fensterschicht, an_auto_size_label_grows_with_its_text_from_its_corner)
{
    auto* f = Zeige(false);
    // The size is checked with no events processed in between, so the label has to fit itself
    // within SetCaption.
    f->label->SetCaption("Stadion zu groß");
    EXPECT_EQ(f->label->pos(), QPoint(8, 240));
    EXPECT_GE(f->label->width(), f->label->fontMetrics().horizontalAdvance("Stadion zu groß"));
}

TEST_F(Fensterschicht, an_exception_in_a_handler_is_shown_and_the_loop_goes_on)
{
    auto* f = Zeige(false);
    int danach = 0;
    QObject::connect(f->anderer, &QPushButton::clicked, f, [&] {
        // FuehreAus has to stop the exception, as Qt does not support one passing through its
        // signal delivery. What ran before the throw stays done ("vorher"), and the handler goes
        // on after the call, so `danach` becomes 1.
        FuehreAus([&] {
            f->label->SetCaption("vorher");
            throw EConvertError("'x' ist kein gültiger Integerwert");
        });
        ++danach;
    });
    ErwarteBox([&] { Klicke(f->anderer); }, Konvertierungsfehler("x"));
    EXPECT_EQ(f->label->text(), "vorher");
    EXPECT_EQ(danach, 1);

    // An exception of the standard library is shown in the same way, with the application's title
    // as caption and a full stop added to its text.
    ErwarteBox([&] { FuehreAus([] { throw std::runtime_error("kaputt"); }); },
               {"RI-Razave", "kaputt.", QMessageBox::Critical});
}

TEST_F(Fensterschicht, the_message_box_has_no_icon_one_button_and_shows_markup_as_plain_text)
{
    Zeige(false);
    // QMessageBox by default takes a text with tags for rich text, hence the tags in this one.
    ErwarteBox([] { Application->MessageBox("<b>fett</b>", "Titel", MB_OK); },
               {"Titel", "<b>fett</b>", QMessageBox::NoIcon});
}

// The ways a user chooses a radio item; each must act as a mouse click.
enum class Weg { Maus, Leertaste, PfeilAbwaerts, PfeilAufwaerts, Vorleser };

struct Wahl {
    Weg weg;
    const char* name;
};

const Wahl Wege[] = {{Weg::Maus, "mouse"},
                     {Weg::Leertaste, "space"},
                     {Weg::PfeilAbwaerts, "down arrow from the item before"},
                     {Weg::PfeilAufwaerts, "up arrow from the item after"},
                     {Weg::Vorleser, "screen reader's action"}};

// Chooses item `i` of `knoepfe` the way `weg` says.
void Waehle(Weg weg, const QList<TRadioButton*>& knoepfe, int i)
{
    // Must not be 0, as the arrow cases divide by it to wrap around.
    const auto n = knoepfe.size();
    switch (weg) {
    case Weg::Maus: Klicke(knoepfe[i]); break;
    case Weg::Leertaste:
        knoepfe[i]->setFocus();
        QTest::keyClick(knoepfe[i], Qt::Key_Space);
        break;
    case Weg::PfeilAbwaerts: {
        // Adding `n` keeps the sum from going negative: for item 0 of 3 this is (0 + 3 - 1) % 3 =
        // 2, the last one. The focus alone chooses nothing; the key press has to move it and check
        // the item.
        TRadioButton* vorher = knoepfe[(i + n - 1) % n];
        vorher->setFocus();
        QTest::keyClick(vorher, Qt::Key_Down);
        break;
    }
    case Weg::PfeilAufwaerts: {
        // The mirror case: for item 2 of 3 this is (2 + 1) % 3 = 0, so Up has to wrap from the
        // first item to the last.
        TRadioButton* danach = knoepfe[(i + 1) % n];
        danach->setFocus();
        QTest::keyClick(danach, Qt::Key_Up);
        break;
    }
    case Weg::Vorleser: {
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(knoepfe[i]);
        // A failed ASSERT leaves only this function; the calling test goes on and fails at its own
        // checks.
        ASSERT_NE(zugang, nullptr);
        ASSERT_NE(zugang->actionInterface(), nullptr);
        ASSERT_TRUE(zugang->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        zugang->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        break;
    }
    }
    QApplication::processEvents();
}

// Returns every checked index in ascending order, so comparing with {1} catches no checked button
// as well as two.
QList<int> Gewaehlt(const QList<TRadioButton*>& knoepfe)
{
    QList<int> an;
    for (int i = 0; i < knoepfe.size(); ++i)
        if (knoepfe[i]->Checked()) an << i;
    return an;
}

TEST_F(Fensterschicht, every_way_of_choosing_a_loose_radio_button_acts_as_a_click)
{
    auto* f = Zeige(false);
    const QList<TRadioButton*> knoepfe(std::begin(f->radio), std::end(f->radio));
    for (const Wahl& wahl : Wege) {
        SCOPED_TRACE(wahl.name);
        // Each way starts from item 0, so choosing item 1 is a real change. The counters are
        // cleared only afterwards.
        f->radio[0]->SetChecked(true);
        std::fill(std::begin(f->radioKlicks), std::end(f->radioKlicks), 0);
        Waehle(wahl.weg, knoepfe, 1);
        EXPECT_EQ(Gewaehlt(knoepfe), QList<int>{1});
        EXPECT_EQ(f->radioKlicks[1], 1) << "the chosen button's click handler runs once";
        // The arrow ways first focus a neighbour, 0 or 2, whose handler must not run for that.
        EXPECT_EQ(f->radioKlicks[0] + f->radioKlicks[2], 0);
        // Choosing the checked item again never leaves the group empty.
        Waehle(wahl.weg, knoepfe, 1);
        EXPECT_EQ(Gewaehlt(knoepfe), QList<int>{1});
        if (wahl.weg == Weg::PfeilAbwaerts || wahl.weg == Weg::PfeilAufwaerts) {
            EXPECT_EQ(QApplication::focusWidget(), f->radio[1]);
        }
    }
}

TEST_F(Fensterschicht, every_way_of_choosing_a_radio_group_item_reports_one_change)
{
    auto* f = Zeige(false);
    QList<TRadioButton*> knoepfe;
    // Button() gives null past the last item, which ends the loop.
    for (int i = 0; f->rg->Button(i) != nullptr; ++i) knoepfe << f->rg->Button(i);
    f->innen->SetChecked(true);
    f->radio[2]->SetChecked(true);
    for (const Wahl& wahl : Wege) {
        SCOPED_TRACE(wahl.name);
        // Back to item 0 with a clean counter for each way. The steps then go 0 to 1 (one change),
        // 1 to 1 (none), 1 to 2 and 2 to 0, three in all.
        f->rg->SetItemIndex(0);
        f->gruppenKlicks = 0;
        Waehle(wahl.weg, knoepfe, 1);
        EXPECT_EQ(f->rg->ItemIndex(), 1);
        EXPECT_EQ(Gewaehlt(knoepfe), QList<int>{1});
        EXPECT_EQ(f->gruppenKlicks, 1);
        Waehle(wahl.weg, knoepfe, 1);
        EXPECT_EQ(f->rg->ItemIndex(), 1);
        EXPECT_EQ(Gewaehlt(knoepfe), QList<int>{1});
        EXPECT_EQ(f->gruppenKlicks, 1) << "the same item again is no change";
        // The wrap-around: from the last item down to the first.
        Waehle(wahl.weg, knoepfe, 2);
        Waehle(wahl.weg, knoepfe, 0);
        EXPECT_EQ(f->rg->ItemIndex(), 0);
        EXPECT_EQ(f->gruppenKlicks, 3);
        // Other groups are untouched.
        EXPECT_TRUE(f->innen->Checked());
        EXPECT_EQ(Gewaehlt({std::begin(f->radio), std::end(f->radio)}), QList<int>{2});
    }
}

TEST_F(Fensterschicht, radio_buttons_are_radio_buttons_to_a_screen_reader)
{
    auto* f = Zeige(false);
    QList<TRadioButton*> alle = f->findChildren<TRadioButton*>();
    // Three loose buttons, one in the group box and three items of the radio group; findChildren
    // looks through all levels.
    ASSERT_EQ(alle.size(), 7);
    // With an item checked, both checked and unchecked states are compared below.
    f->rg->SetItemIndex(2);
    for (TRadioButton* knopf : alle) {
        SCOPED_TRACE(knopf->text().toStdString());
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(knopf);
        ASSERT_NE(zugang, nullptr);
        EXPECT_EQ(zugang->role(), QAccessible::RadioButton);
        EXPECT_EQ(zugang->text(QAccessible::Name), knopf->text());
        EXPECT_TRUE(zugang->state().checkable);
        EXPECT_EQ(bool(zugang->state().checked), knopf->Checked());
    }
}

TEST_F(Fensterschicht, each_radio_group_is_one_tab_stop_entered_on_its_checked_item)
{
    auto* f = Zeige(false);
    // Collects the stops from the edit round to the edit again, which is itself left out. There
    // are six others, so 12 steps are enough for a full round and still end the loop if the focus
    // never comes back.
    auto tabfolge = [&](Qt::Key taste) {
        f->edit->setFocus();
        QList<QWidget*> folge;
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(QApplication::focusWidget(), taste,
                            taste == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            if (QApplication::focusWidget() == f->edit) break;
            folge << QApplication::focusWidget();
        }
        return folge;
    };
    // None checked: the first; checked: that one.
    f->radio[0]->SetChecked(false);
    f->rg->SetItemIndex(-1);
    EXPECT_EQ(tabfolge(Qt::Key_Tab),
              QList<QWidget*>({f->knopf, f->anderer, f->combo, f->radio[0], f->innen, f->rg->Button(0)}));
    f->radio[2]->SetChecked(true);
    f->rg->SetItemIndex(1);
    EXPECT_EQ(tabfolge(Qt::Key_Tab),
              QList<QWidget*>({f->knopf, f->anderer, f->combo, f->radio[2], f->innen, f->rg->Button(1)}));
    // Backwards gives the exact reverse: a group is entered on its checked item from this side
    // too, not on its last.
    EXPECT_EQ(tabfolge(Qt::Key_Backtab),
              QList<QWidget*>({f->rg->Button(1), f->innen, f->radio[2], f->combo, f->anderer, f->knopf}));
    // A hidden first item is passed over while nothing is checked.
    f->radio[2]->SetChecked(false);
    f->radio[0]->hide();
    // Index 3 is the stop after the two buttons and the combo box. value() gives null for a list
    // that is too short, so the check fails without a crash.
    EXPECT_EQ(tabfolge(Qt::Key_Tab).value(3), f->radio[1]);
    // The arrows skip it too.
    f->radio[1]->setFocus();
    // Up from item 1 would reach item 0, which is hidden, so it wraps on to item 2 and checks it.
    QTest::keyClick(f->radio[1], Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), f->radio[2]);
    EXPECT_EQ(Gewaehlt({std::begin(f->radio), std::end(f->radio)}), QList<int>{2});
}

TEST_F(Fensterschicht, code_may_uncheck_every_radio_button_and_check_any_without_a_click)
{
    auto* f = Zeige(false);
    Klicke(f->radio[1]);
    std::fill(std::begin(f->radioKlicks), std::end(f->radioKlicks), 0);
    f->radio[1]->SetChecked(false);
    EXPECT_EQ(Gewaehlt({std::begin(f->radio), std::end(f->radio)}), QList<int>{});
    f->radio[2]->SetChecked(true);
    // Checking by code still excludes the siblings: item 2, checked just before, goes off again.
    f->radio[0]->SetChecked(true);
    EXPECT_EQ(Gewaehlt({std::begin(f->radio), std::end(f->radio)}), QList<int>{0});
    EXPECT_EQ(f->radioKlicks[0] + f->radioKlicks[1] + f->radioKlicks[2], 0) << "code runs no click handler";
    f->gruppenKlicks = 0;
    f->rg->SetItemIndex(-1);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(f->rg->Button(i)->Checked());
    f->rg->SetItemIndex(2);
    EXPECT_TRUE(f->rg->Button(2)->Checked());
    EXPECT_EQ(f->gruppenKlicks, 0);
}

TEST_F(Fensterschicht, a_window_naming_no_control_focuses_the_first_tab_stop_when_first_shown)
{
    auto* f = Zeige(false, false);
    EXPECT_EQ(QApplication::focusWidget(), f->edit);
    f->anderer->setFocus();
    f->hide();
    f->show();
    QApplication::processEvents();
    // Asks the window for its own focus widget, which it remembers while hidden; a second choice
    // at showing would have put it back on the edit.
    EXPECT_EQ(f->focusWidget(), f->anderer) << "only the first showing chooses";
}

// A plain window as the program's windows are made: from a layout.
const rz::Formular Leer{[](QDialog* dialog) {
    dialog->resize(300, 200);
    dialog->setWindowTitle("Kickvista :: Leer");
}};

// Both windows of the next test are of this one type, so whatever differs between them comes from
// the order of their creation.
class Leerfenster final : public rz::Fenster {
public:
    explicit Leerfenster(TApplication* owner) : rz::Fenster(owner, Leer) {}
};

TEST_F(Fensterschicht, later_windows_are_owned_by_the_main_window_and_keep_their_captions)
{
    Leerfenster* haupt = nullptr;
    Leerfenster* rechner = nullptr;
    // The first window created becomes the main window; the next one gets it as parent.
    Application->CreateForm(haupt);
    Application->CreateForm(rechner);
    TForm* const hauptfenster = haupt->Form();
    TForm* const rechnerfenster = rechner->Form();
    EXPECT_EQ(hauptfenster->parentWidget(), nullptr);
    EXPECT_EQ(hauptfenster->windowType(), Qt::Window);
    EXPECT_EQ(rechnerfenster->parentWidget(), hauptfenster);
    // Despite its parent it has to be a window of its own, not a child drawn inside the main
    // window.
    EXPECT_TRUE(rechnerfenster->isWindow());
    EXPECT_EQ(rechnerfenster->windowType(), Qt::Dialog);
    EXPECT_TRUE(rechnerfenster->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(rechnerfenster->windowTitle(), "Kickvista :: Leer");
    hauptfenster->show();
    rechnerfenster->show();
    QApplication::processEvents();
    // The native handle exists only once the window has been shown, so the transient parent can't
    // be checked earlier.
    ASSERT_NE(rechnerfenster->windowHandle(), nullptr);
    EXPECT_EQ(rechnerfenster->windowHandle()->transientParent(), hauptfenster->windowHandle());
    // A box belongs to the active window, else to the main window.
    rechnerfenster->hide();
    // With both windows hidden none is active, which leaves the main window as the box's owner.
    hauptfenster->hide();
    // The name is how the reader below reports the owner.
    hauptfenster->setObjectName("Haupt");
    BeimZeigenEinerBox eigner([] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(w) != nullptr)
                return w->parentWidget() ? w->parentWidget()->objectName() : QStringLiteral("none");
        return QString();
    });
    BeantworteBoxen([] { Application->MessageBox("Text", "Titel", MB_OK); });
    // Comparing the whole list also requires that just one reading was taken.
    EXPECT_EQ(eigner.gelesen, QStringList{"Haupt"});
}

}  // namespace
