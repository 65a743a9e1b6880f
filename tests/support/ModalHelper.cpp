#include "support/ModalHelper.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

std::vector<BoxInfo> AnswerBoxes(const std::function<void()>& action)
{
    std::vector<BoxInfo> boxes;
    const QPointer<QWidget> vorher = QApplication::activeModalWidget();
    QTimer waechter;
    waechter.setInterval(5);
    QObject::connect(&waechter, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr || modal == vorher || !box->isVisible()) return;
        BoxInfo info;
        info.text = box->text();
        info.caption = box->windowTitle();
        info.icon = box->icon();
        info.buttons = static_cast<int>(box->buttons().size());
        boxes.push_back(info);
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    });
    waechter.start();
    action();
    waechter.stop();
    return boxes;
}

void WhenModal(TForm* form, const std::function<void()>& action, const std::function<void()>& whileOpen)
{
    bool gelaufen = false;
    QTimer waechter;
    waechter.setInterval(5);
    QObject::connect(&waechter, &QTimer::timeout, [&] {
        if (gelaufen || QApplication::activeModalWidget() != form) return;
        gelaufen = true;
        waechter.stop();
        whileOpen();
        form->close();
    });
    waechter.start();
    action();
    waechter.stop();
    EXPECT_TRUE(gelaufen) << "the window never became the active modal window";
}

void WhileModal(TForm* form, const std::function<void()>& whileOpen)
{
    WhenModal(
        form, [form] { form->ShowModal(); }, whileOpen);
}

void Tippe(QWidget* target, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80 && c.isPrint()) {
            QTest::keyClick(target, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

void Leere(QWidget* target)
{
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Delete);
}

void DrueckeTaste(QWidget* target, Qt::Key key)
{
    QTest::keyClick(target, key);
}

void Klicke(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

void Waehle(QWidget* widget, int index)
{
    auto* combo = qobject_cast<QComboBox*>(widget);
    ASSERT_NE(combo, nullptr);
    combo->showPopup();
    QAbstractItemView* liste = combo->view();
    const QModelIndex eintrag = liste->model()->index(index, combo->modelColumn(), liste->rootIndex());
    liste->setCurrentIndex(eintrag);
    // The user clicks on the part of the item in view: a long list shows part
    // of its items, and on Windows the list is as narrow as the box, which
    // cuts off long items.
    liste->scrollTo(eintrag);
    const QRect ort = liste->visualRect(eintrag).intersected(liste->viewport()->rect());
    ASSERT_FALSE(ort.isEmpty()) << "item " << index << " not in view";
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, ort.center());
    QApplication::processEvents();
    // The offscreen platform makes the list the active window and leaves it
    // so once it is closed; a window system keeps the box's window active.
    if (QApplication::activeWindow() != combo->window()) {
        combo->window()->activateWindow();
        QApplication::processEvents();
    }
}

void SchliesseFenster(QWidget* window)
{
    window->close();
    QApplication::processEvents();
}

BeimZeigenEinerBox::BeimZeigenEinerBox(std::function<QString()> lesen) : lesen_(std::move(lesen))
{
    qApp->installEventFilter(this);
}

BeimZeigenEinerBox::~BeimZeigenEinerBox()
{
    qApp->removeEventFilter(this);
}

bool BeimZeigenEinerBox::eventFilter(QObject* ziel, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::Show && qobject_cast<QMessageBox*>(ziel) != nullptr) gelesen << lesen_();
    return false;
}
