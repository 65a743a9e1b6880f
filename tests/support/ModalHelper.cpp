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

#include <string>

TForm* FensterNamens(const QString& name)
{
    for (TForm* f : Dialoge())
        if (f->objectName() == name) return f;
    ADD_FAILURE() << "no window " << name.toStdString();
    return nullptr;
}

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
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        info.ok = ok != nullptr;
        boxes.push_back(info);
        if (ok != nullptr)
            ok->click();
        else
            box->reject();
    });
    waechter.start();
    action();
    waechter.stop();
    return boxes;
}

Meldung Konvertierungsfehler(const QString& text)
{
    return {QStringLiteral("RI-Razave"), QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(text),
            QMessageBox::Critical};
}

Meldung Listenwahl(const QString& frage)
{
    return {QStringLiteral("Eingabefehler"),
            QStringLiteral("Bitte wähle bei „%1“ einen Wert aus der Liste.").arg(frage), QMessageBox::NoIcon};
}

void ErwarteBox(const BoxInfo& gezeigt, const Meldung& erwartet)
{
    EXPECT_EQ(gezeigt.caption.toStdString(), erwartet.caption.toStdString());
    EXPECT_EQ(gezeigt.text.toStdString(), erwartet.text.toStdString());
    EXPECT_EQ(gezeigt.icon, erwartet.icon);
    EXPECT_EQ(gezeigt.buttons, 1);
    EXPECT_TRUE(gezeigt.ok) << "the box has no OK button";
}

namespace {

std::string Texte(const std::vector<BoxInfo>& boxen)
{
    std::string texte;
    for (const BoxInfo& box : boxen) texte += "\n  \"" + box.text.toStdString() + "\"";
    return texte;
}

}  // namespace

void ErwarteBox(const std::function<void()>& action, const Meldung& erwartet)
{
    const std::vector<BoxInfo> boxen = AnswerBoxes(action);
    ASSERT_EQ(boxen.size(), 1u) << "boxes shown:" << Texte(boxen);
    ErwarteBox(boxen[0], erwartet);
}

void ErwarteKeineBox(const std::function<void()>& action)
{
    const std::vector<BoxInfo> boxen = AnswerBoxes(action);
    EXPECT_TRUE(boxen.empty()) << "boxes shown:" << Texte(boxen);
}

bool BeiModal(TForm* form, const std::function<void()>& action, const std::function<void()>& whileOpen,
              std::chrono::milliseconds takt)
{
    bool gelaufen = false;
    QTimer waechter;
    waechter.setInterval(takt);
    QObject::connect(&waechter, &QTimer::timeout, [&] {
        if (gelaufen || QApplication::activeModalWidget() != form) return;
        gelaufen = true;
        waechter.stop();
        whileOpen();
        // A close event reaches even a hidden window: only an open one is closed.
        if (form->isVisible()) form->close();
    });
    waechter.start();
    action();
    waechter.stop();
    return gelaufen;
}

void WhenModal(TForm* form, const std::function<void()>& action, const std::function<void()>& whileOpen)
{
    EXPECT_TRUE(BeiModal(form, action, whileOpen)) << "the window never became the active modal window";
}

void WhileModal(TForm* form, const std::function<void()>& whileOpen)
{
    WhenModal(
        form, [form] { form->ShowModal(); }, whileOpen);
}

void Tippe(QWidget* target, const QString& text)
{
    for (const char32_t zeichen : text.toUcs4()) {
        if (zeichen < 0x80 && QChar(zeichen).isPrint())
            QTest::keyClick(target, static_cast<char>(zeichen));
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString::fromUcs4(&zeichen, 1), Qt::NoModifier);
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
