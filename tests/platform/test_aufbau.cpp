// What a window defers or builds more cheaply must look and behave the same:
// drop-down boxes against a combo box made editable the usual way, labels
// fitted before anything of them is drawn.
#include "Forms.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QPaintEvent>

#include <gtest/gtest.h>

#include <memory>

namespace {

class Aufbaufenster final : public TForm {
public:
    Aufbaufenster()
    {
        resize(300, 200);
        // First in the tab order, so the first focus lands here and neither
        // box is drawn focused.
        auto* feld = new TEdit(this);
        feld->setGeometry(8, 120, 60, 21);
        combo = new TComboBox(this);
        combo->setGeometry(8, 8, 120, 21);
        vergleich = new QComboBox(this);
        vergleich->setEditable(true);
        vergleich->setInsertPolicy(QComboBox::NoInsert);
        vergleich->setCompleter(nullptr);
        vergleich->setGeometry(150, 8, 120, 21);
        const QStringList eintraege = {"20", "60", "99", "Kapitän"};
        combo->SetItems(eintraege);
        vergleich->addItems(eintraege);
        vergleich->setCurrentIndex(-1);
        vergleich->setEditText(QString());
        label = new TLabel(this);
        label->setText(QStringLiteral("Stadion zu groß"));
        label->setGeometry(8, 60, 3, 13);
        WendeEntwurfAn();
    }
    TComboBox* combo;
    QComboBox* vergleich;
    TLabel* label;
};

// The size of a widget at its first paint.
class ErsteMalung : public QObject {
public:
    QSize groesse;
    QPoint ecke;

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !groesse.isValid()) {
            groesse = static_cast<QWidget*>(objekt)->size();
            ecke = static_cast<QWidget*>(objekt)->pos();
        }
        return false;
    }
};

class Aufbau : public testing::Test {
protected:
    void SetUp() override { anwendung = std::make_unique<TApplication>(); }
    void TearDown() override { anwendung.reset(); }
    std::unique_ptr<TApplication> anwendung;
};

TEST_F(Aufbau, a_drop_down_box_is_an_editable_combo_box_without_completer_as_made_the_usual_way)
{
    auto* f = new Aufbaufenster();
    f->show();
    QApplication::processEvents();
    TComboBox* box = f->combo;
    QComboBox* ref = f->vergleich;
    ASSERT_TRUE(box->isEditable());
    EXPECT_EQ(box->completer(), nullptr);
    EXPECT_EQ(box->lineEdit()->completer(), nullptr);
    EXPECT_EQ(box->lineEdit()->focusProxy(), box);
    EXPECT_EQ(box->nextInFocusChain(), box->lineEdit());  // the edit follows its box, as with setEditable
    EXPECT_EQ(box->focusPolicy(), ref->focusPolicy());
    EXPECT_EQ(box->insertPolicy(), ref->insertPolicy());
    EXPECT_EQ(box->sizeHint(), ref->sizeHint());
    EXPECT_EQ(box->minimumSizeHint(), ref->minimumSizeHint());
    EXPECT_EQ(box->lineEdit()->geometry(), ref->lineEdit()->geometry());
    EXPECT_EQ(box->lineEdit()->hasFrame(), ref->lineEdit()->hasFrame());
    EXPECT_TRUE(box->grab().toImage() == ref->grab().toImage()) << "the boxes are drawn differently";

    // The list, made when first needed, as the usual way makes it at once.
    // One open list at a time: opening another closes the first.
    const auto offeneListe = [](QComboBox* c) {
        c->showPopup();
        QApplication::processEvents();
        const QImage bild = c->view()->window()->grab().toImage();
        c->hidePopup();
        QApplication::processEvents();
        return bild;
    };
    const QImage liste = offeneListe(box);
    const QImage refListe = offeneListe(ref);
    EXPECT_EQ(box->view()->verticalScrollBarPolicy(), ref->view()->verticalScrollBarPolicy());
    EXPECT_STREQ(box->itemDelegate()->metaObject()->className(), ref->itemDelegate()->metaObject()->className());
    EXPECT_EQ(liste.size(), refListe.size());
    EXPECT_TRUE(liste == refListe) << "the open lists differ";
    f->hide();
    delete f;
}

TEST_F(Aufbau, labels_are_fitted_to_their_text_before_they_are_first_drawn)
{
    auto* f = new Aufbaufenster();
    ErsteMalung erste;
    f->label->installEventFilter(&erste);
    f->show();
    QApplication::processEvents();
    ASSERT_TRUE(erste.groesse.isValid()) << "the label was never drawn";
    EXPECT_EQ(erste.ecke, QPoint(8, 60));
    EXPECT_EQ(erste.groesse.width(), f->label->sizeHint().width());
    EXPECT_EQ(erste.groesse, f->label->size());
    f->label->removeEventFilter(&erste);
    f->hide();
    delete f;
}

}  // namespace
