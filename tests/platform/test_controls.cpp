#include "platform/Forms.h"
#include "support/ModalHelper.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A window built in code with one control of each kind.
class Probefenster final : public TForm {
public:
    explicit Probefenster(TApplication* owner, bool mitStandardknopf) : TForm(owner)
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
        rg->SetColumns(3);
        rg->SetItems({"75%", "50%", "25%"});
        rg->SetItemIndex(0);
        label = new TLabel(this);
        label->setGeometry(8, 240, 3, 13);
        setProperty("activeControl", "Edit1");
        ApplyDesign();
        connect(knopf, &QPushButton::clicked, [this] { ++klicks; });
        connect(anderer, &QPushButton::clicked, [this] { ++andereKlicks; });
        connect(combo, &TComboBox::Change, [this] { ++aenderungen; });
        connect(rg, &TRadioGroup::Click, [this] { ++gruppenKlicks; });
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
    int klicks = 0;
    int andereKlicks = 0;
    int aenderungen = 0;
    int gruppenKlicks = 0;
};

class Fensterschicht : public testing::Test {
protected:
    void SetUp() override
    {
        anwendung = std::make_unique<TApplication>();
        Application->SetTitle("RI-Razave");
    }
    Probefenster* Zeige(bool mitStandardknopf)
    {
        fenster = new Probefenster(anwendung.get(), mitStandardknopf);
        fenster->show();
        QApplication::processEvents();
        return fenster;
    }
    void TearDown() override
    {
        if (fenster != nullptr) fenster->close();
        delete fenster;
        anwendung.reset();
    }
    std::unique_ptr<TApplication> anwendung;
    Probefenster* fenster = nullptr;
};

TEST_F(Fensterschicht, enter_in_an_edit_clicks_the_default_button_and_keeps_the_focus)
{
    auto* f = Zeige(true);
    EXPECT_EQ(QApplication::focusWidget(), f->edit);
    DrueckeTaste(f->edit, Qt::Key_Return);
    DrueckeTaste(f->edit, Qt::Key_Enter);
    EXPECT_EQ(f->klicks, 2);
    EXPECT_EQ(QApplication::focusWidget(), f->edit);
}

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
    DrueckeTaste(f->edit, Qt::Key_Escape);
    EXPECT_TRUE(f->isVisible());
    SchliesseFenster(f);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->edit->parent(), f);  // hidden, not destroyed
}

TEST_F(Fensterschicht, typed_text_selects_only_the_entry_it_equals_exactly)
{
    auto* f = Zeige(false);
    const struct {
        const char* text;
        int index;
    } faelle[] = {{"6", -1}, {"60", 1}, {"600", -1}, {"kapitän", -1}, {"Kapitän", 3}, {"99 ", -1}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.text);
        Leere(f->combo);
        f->aenderungen = 0;
        Tippe(f->combo, QString::fromUtf8(fall.text));
        EXPECT_EQ(f->combo->ItemIndex(), fall.index);
        EXPECT_EQ(f->combo->Text(), QString::fromUtf8(fall.text));
        EXPECT_EQ(f->combo->SelectedText(), fall.index >= 0 ? QString::fromUtf8(fall.text) : QString());
        EXPECT_EQ(f->aenderungen, QString::fromUtf8(fall.text).size());
    }
    // Leaving the box or pressing Enter rewrites nothing.
    Leere(f->combo);
    Tippe(f->combo, "kapitän");
    DrueckeTaste(f->combo, Qt::Key_Return);
    f->edit->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f->combo->Text(), "kapitän");
    EXPECT_EQ(f->combo->ItemIndex(), -1);
    EXPECT_EQ(f->combo->count(), 4);
}

TEST_F(Fensterschicht, picking_an_entry_fires_one_change_and_refilling_leaves_none_selected)
{
    auto* f = Zeige(false);
    Waehle(f->combo, 2);
    EXPECT_EQ(f->aenderungen, 1);
    EXPECT_EQ(f->combo->SelectedText(), "99");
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
    f->innen->SetChecked(true);
    Klicke(f->radio[0]);
    Klicke(f->radio[2]);
    EXPECT_FALSE(f->radio[0]->Checked());
    EXPECT_TRUE(f->radio[2]->Checked());
    EXPECT_TRUE(f->innen->Checked());  // another parent
    Klicke(f->radio[2]);
    EXPECT_TRUE(f->radio[2]->Checked());  // a click never unchecks
    f->radio[2]->SetChecked(false);
    for (auto* r : f->radio) EXPECT_FALSE(r->Checked());
    // The whole rectangle takes the click, not only the indicator and text.
    QTest::mouseClick(f->radio[1], Qt::LeftButton, Qt::NoModifier, QPoint(f->radio[1]->width() - 2, 8));
    EXPECT_TRUE(f->radio[1]->Checked());
}

TEST_F(Fensterschicht, a_radio_group_reports_only_a_change_of_item_and_lays_out_its_columns)
{
    auto* f = Zeige(false);
    Klicke(f->rg->Button(0));
    EXPECT_EQ(f->gruppenKlicks, 0);
    Klicke(f->rg->Button(2));
    EXPECT_EQ(f->rg->ItemIndex(), 2);
    EXPECT_EQ(f->gruppenKlicks, 1);
    EXPECT_FALSE(f->rg->Button(0)->Checked());
    EXPECT_EQ(f->rg->Button(0)->y(), f->rg->Button(2)->y());
    EXPECT_LT(f->rg->Button(0)->x(), f->rg->Button(1)->x());
    EXPECT_LT(f->rg->Button(1)->x(), f->rg->Button(2)->x());
    f->rg->SetItemIndex(-1);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(f->rg->Button(i)->Checked());
}

TEST_F(Fensterschicht, an_auto_size_label_grows_with_its_text_from_its_corner)
{
    auto* f = Zeige(false);
    f->label->SetCaption("Stadion zu groß");
    EXPECT_EQ(f->label->pos(), QPoint(8, 240));
    EXPECT_GE(f->label->width(), f->label->fontMetrics().horizontalAdvance("Stadion zu groß"));
}

TEST_F(Fensterschicht, an_exception_in_a_handler_is_shown_and_the_loop_goes_on)
{
    auto* f = Zeige(false);
    int danach = 0;
    QObject::connect(f->anderer, &QPushButton::clicked, f, [&] {
        Dispatch([&] {
            f->label->SetCaption("vorher");
            throw EConvertError("'x' ist kein gültiger Integerwert");
        });
        ++danach;
    });
    auto boxen = AnswerBoxes([&] { Klicke(f->anderer); });
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text, "'x' ist kein gültiger Integerwert.");
    EXPECT_EQ(boxen[0].caption, "RI-Razave");
    EXPECT_EQ(boxen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(f->label->text(), "vorher");
    EXPECT_EQ(danach, 1);

    boxen = AnswerBoxes([&] { Dispatch([] { throw std::runtime_error("kaputt"); }); });
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text, "kaputt.");
}

TEST_F(Fensterschicht, the_message_box_has_no_icon_one_button_and_shows_markup_as_plain_text)
{
    Zeige(false);
    const auto boxen = AnswerBoxes([] { Application->MessageBox("<b>fett</b>", "Titel", MB_OK); });
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text, "<b>fett</b>");
    EXPECT_EQ(boxen[0].caption, "Titel");
    EXPECT_EQ(boxen[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(boxen[0].buttons, 1);
}

}  // namespace
