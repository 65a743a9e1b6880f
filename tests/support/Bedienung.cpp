/*
 * Drives the program's windows with synthetic Qt key and mouse events and deals with the modal
 * windows that open meanwhile. Bediene reads one JSON step and hands it to the smaller helpers for
 * clicking, picking, pressing keys and typing. A step that cannot be done goes to one handler
 * shared by the whole program; that handler may return, so the code after a Fehlschlag still has
 * to leave or give back a fallback. An action that opens a modal window may not come back until
 * the window is closed, so BeiModal and Boxantworter start a repeating timer beforehand and work
 * from its ticks.
 */
#include "support/Bedienung.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// Returned by reference so that BeiFehlschlag can replace the handler in place; the static is
// built on the first call, whichever function makes it.
std::function<void(const std::string&)>& Melder()
{
    static std::function<void(const std::string&)> melder = [](const std::string& was) {
        std::fprintf(stderr, "%s\n", was.c_str());
        std::exit(1);
    };
    return melder;
}

}  // namespace

void Fehlschlag(const std::string& was)
{
    Melder()(was);
}

void BeiFehlschlag(std::function<void(const std::string&)> melde)
{
    // `melde` must hold a function: calling an empty std::function throws std::bad_function_call
    // at the next Fehlschlag.
    Melder() = std::move(melde);
}

TForm* FensterNamens(const QString& name)
{
    for (TForm* f : Dialoge())
        if (f->objectName() == name) return f;
    Fehlschlag("no window " + name.toStdString());
    return nullptr;
}

void Tippe(QWidget* ziel, const QString& text)
{
    // toUcs4 joins surrogate pairs, so U+1F600, two QChars in `text`, is one round and one key
    // event.
    for (const char32_t zeichen : text.toUcs4()) {
        // Printable ASCII goes out with its real key code; anything else, such as "ü" (U+00FC), is
        // sent as an unknown key that carries the character as its text.
        if (zeichen < 0x80 && QChar(zeichen).isPrint())
            QTest::keyClick(ziel, static_cast<char>(zeichen));
        else
            QTest::sendKeyEvent(QTest::Click, ziel, Qt::Key_unknown, QString::fromUcs4(&zeichen, 1), Qt::NoModifier);
    }
}

void Leere(QWidget* feldOderBox)
{
    QTest::keyClick(feldOderBox, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(feldOderBox, Qt::Key_Delete);
}

void DrueckeTaste(QWidget* ziel, Qt::Key taste)
{
    QTest::keyClick(ziel, taste);
}

void Klicke(QWidget* knopf)
{
    QTest::mouseClick(knopf, Qt::LeftButton, Qt::NoModifier, knopf->rect().center());
}

void Waehle(QWidget* ziel, int index)
{
    auto* box = qobject_cast<QComboBox*>(ziel);
    if (box == nullptr) return Fehlschlag("no drop-down box to pick from");
    box->showPopup();
    QAbstractItemView* liste = box->view();
    // An `index` outside the list gives an invalid QModelIndex with an empty rectangle, so it ends
    // in the Fehlschlag below and not in a click.
    const QModelIndex eintrag = liste->model()->index(index, box->modelColumn(), liste->rootIndex());
    liste->setCurrentIndex(eintrag);
    // The user clicks on the part of the item in view: a long list shows part
    // of its items, and on Windows the list is as narrow as the box, which
    // cuts off long items.
    liste->scrollTo(eintrag);
    // An item 300 pixels wide in a viewport of 100 has its centre near x = 150, outside the list;
    // cut to the viewport, the centre is x = 49.
    const QRect ort = liste->visualRect(eintrag).intersected(liste->viewport()->rect());
    if (ort.isEmpty()) return Fehlschlag("item " + std::to_string(index) + " not in view");
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, ort.center());
    QApplication::processEvents();
    // The offscreen platform makes the list the active window and leaves it
    // so once it is closed; a window system keeps the box's window active.
    if (QApplication::activeWindow() != box->window()) {
        box->window()->activateWindow();
        QApplication::processEvents();
    }
}

void SchliesseFenster(QWidget* fenster)
{
    fenster->close();
    // Handles what closing has queued before the caller looks at the result.
    QApplication::processEvents();
}

Qt::Key Taste(const QString& name)
{
    static const std::pair<const char*, Qt::Key> tasten[] = {
        {"Enter", Qt::Key_Return}, {"Space", Qt::Key_Space}, {"Up", Qt::Key_Up},   {"Down", Qt::Key_Down},
        {"Left", Qt::Key_Left},    {"Right", Qt::Key_Right}, {"Tab", Qt::Key_Tab},
    };
    // The comparison is exact, so "enter" is no key; "Enter" is the Return key of the main block,
    // not the keypad's Qt::Key_Enter.
    for (const auto& [n, taste] : tasten)
        if (name == QLatin1String(n)) return taste;
    Fehlschlag("no key " + name.toStdString());
    return Qt::Key_unknown;
}

void Bediene(QWidget* w, const QJsonObject& schritt)
{
    // The first of klicke, taste and waehle found in the step decides; any other step is taken as
    // text for a field.
    if (schritt.contains(QStringLiteral("klicke"))) {
        Klicke(w);
    } else if (schritt.contains(QStringLiteral("taste"))) {
        // The focus reason matters: a QLineEdit gaining the focus by Tab selects its whole text,
        // and the key then acts on that selection.
        w->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w, Taste(schritt[QStringLiteral("taste")].toString()));
    } else if (schritt.contains(QStringLiteral("waehle"))) {
        // A missing or non-numeric "eintrag" becomes 0.
        const int eintrag = schritt[QStringLiteral("eintrag")].toInt();
        if (auto* gruppe = qobject_cast<TRadioGroup*>(w)) {
            TRadioButton* knopf = gruppe->Button(eintrag);
            if (knopf == nullptr) return Fehlschlag("no item " + std::to_string(eintrag) + " in the group");
            return Klicke(knopf);
        }
        auto* box = qobject_cast<QComboBox*>(w);
        // Only the upper bound is checked here; a negative entry is refused in Waehle, where it
        // has no visible rectangle.
        if (box == nullptr || eintrag >= box->count())
            return Fehlschlag("no entry " + std::to_string(eintrag) + " to pick in " + w->objectName().toStdString());
        // The press on its arrow gives the box the focus and opens the list.
        box->setFocus(Qt::MouseFocusReason);
        Waehle(box, eintrag);
    } else {
        auto* box = qobject_cast<QComboBox*>(w);
        // A box that is not editable has no line edit, so it ends in the Fehlschlag below just as
        // a control of another kind does.
        QLineEdit* feld = box != nullptr ? box->lineEdit() : qobject_cast<QLineEdit*>(w);
        if (feld == nullptr) return Fehlschlag("no field to type into: " + w->objectName().toStdString());
        // The click into the field, then all of it selected and replaced.
        Klicke(feld);
        if (schritt[QStringLiteral("anhaengen")].toBool()) {
            QTest::keyClick(w, Qt::Key_End);
        } else {
            QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
            // Typing an empty text sends no key, so without this Delete the old text would stay; a
            // paste replaces the selection itself.
            if (schritt.contains(QStringLiteral("tippe"))) QTest::keyClick(w, Qt::Key_Delete);
        }
        const QString text = schritt[QStringLiteral("text")].toString();
        if (schritt.contains(QStringLiteral("fuege"))) {
            // "12" with "mal" 3 puts "121212" on the clipboard, replacing what was there; without
            // "mal" the text goes in once.
            QGuiApplication::clipboard()->setText(text.repeated(schritt[QStringLiteral("mal")].toInt(1)));
            QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        } else {
            Tippe(w, text);
        }
    }
}

bool BeiModal(TForm* form, const std::function<void()>& aktion, const std::function<void()>& waehrendOffen,
              std::chrono::milliseconds takt)
{
    bool gelaufen = false;
    QTimer waechter;
    waechter.setInterval(takt);
    QObject::connect(&waechter, &QTimer::timeout, [&] {
        if (gelaufen || QApplication::activeModalWidget() != form) return;
        // Set and stopped before `waehrendOffen` runs, because that may process events itself and
        // a further tick must not start it again.
        gelaufen = true;
        waechter.stop();
        waehrendOffen();
        // A close event reaches even a hidden window: only an open one is closed.
        if (form->isVisible()) form->close();
    });
    // The ticks arrive only while `aktion` processes events, as a modal window's loop does; if it
    // never does, the result is false.
    waechter.start();
    aktion();
    waechter.stop();
    return gelaufen;
}

Boxantworter::Boxantworter(std::function<void(const Meldung&)> beimAntworten, std::chrono::milliseconds takt)
{
    // A QPointer turns null when its widget is destroyed, so a later box at the same address is
    // not mistaken for the earlier one.
    const QPointer<QWidget> vorher = QApplication::activeModalWidget();
    waechter_.setInterval(takt);
    QObject::connect(&waechter_, &QTimer::timeout, [this, vorher, beimAntworten = std::move(beimAntworten)] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr || modal == vorher || !box->isVisible()) return;
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        // Noted before the answer, since answering may close and destroy the box. The timer runs
        // on, so boxes shown one after another are each noted.
        boxen.push_back(
            {box->windowTitle(), box->text(), box->icon(), static_cast<int>(box->buttons().size()), ok != nullptr});
        if (beimAntworten) beimAntworten(boxen.back());
        if (ok != nullptr)
            ok->click();
        else
            box->reject();
    });
    waechter_.start();
}

std::vector<Meldung> BeantworteBoxen(const std::function<void()>& aktion)
{
    Boxantworter antworter;
    aktion();
    // A member is not moved implicitly on return; without std::move the list would be copied. The
    // timer ends with `antworter`.
    return std::move(antworter.boxen);
}

BeimZeigenEinerBox::BeimZeigenEinerBox(std::function<QString()> lesen) : lesen_(std::move(lesen))
{
    // A filter on the application object sees the events of the objects in its thread, so the box
    // need not be known beforehand; the QApplication must already exist.
    qApp->installEventFilter(this);
}

BeimZeigenEinerBox::~BeimZeigenEinerBox()
{
    qApp->removeEventFilter(this);
}

bool BeimZeigenEinerBox::eventFilter(QObject* ziel, QEvent* ereignis)
{
    // The filter runs before the box handles its Show event. Returning false lets the event go on
    // to the box, and a box shown twice is read twice.
    if (ereignis->type() == QEvent::Show && qobject_cast<QMessageBox*>(ziel) != nullptr) gelesen << lesen_();
    return false;
}
