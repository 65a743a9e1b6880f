#pragma once

// Driving windows as a user would, without hanging on a modal box.

#include "Forms.h"

#include <QMessageBox>
#include <QString>

#include <chrono>
#include <functional>
#include <vector>

struct BoxInfo {
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;  // how many buttons the box offered
    bool ok = false;  // one of them was OK, which answered it
};

// The program's window `name` (its layout's name); a test failure and
// nullptr if there is none.
TForm* FensterNamens(const QString& name);

// Runs `action` and answers every message box that opens meanwhile with OK,
// recording each. A box is answered only once it is the active modal widget
// and the one that was active before the action is left alone.
std::vector<BoxInfo> AnswerBoxes(const std::function<void()>& action);

// A message box as the user must see it.
struct Meldung {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};
// The error box for a text that is no integer.
Meldung Konvertierungsfehler(const QString& text);
// The box asking for an entry of the list whose question is `frage`.
Meldung Listenwahl(const QString& frage);

// `gezeigt` is the box `erwartet`, answered with its one button, OK.
void ErwarteBox(const BoxInfo& gezeigt, const Meldung& erwartet);
// `action` shows exactly the box `erwartet`, answered with its one button, OK.
void ErwarteBox(const std::function<void()>& action, const Meldung& erwartet);
// `action` shows no message box at all.
void ErwarteKeineBox(const std::function<void()>& action);

// Runs `action`; once `form` is the active modal window (looked for every
// `takt` while `action` runs), runs `whileOpen` and then closes `form`
// through its title bar unless `whileOpen` has. Returns whether `form`
// became the active modal window.
bool BeiModal(TForm* form, const std::function<void()>& action, const std::function<void()>& whileOpen,
              std::chrono::milliseconds takt = std::chrono::milliseconds(5));

// Runs `action`, which shows `form` with ShowModal; runs `whileOpen` once it
// is the active modal window, then closes it through its title bar; returns
// when `action` has.
void WhenModal(TForm* form, const std::function<void()>& action, const std::function<void()>& whileOpen);
// The same with ShowModal itself as the action.
void WhileModal(TForm* form, const std::function<void()>& whileOpen);

// Notes what `lesen` returns at the moment a message box is shown, before it
// is answered.
class BeimZeigenEinerBox : public QObject {
public:
    explicit BeimZeigenEinerBox(std::function<QString()> lesen);
    ~BeimZeigenEinerBox() override;
    QStringList gelesen;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    std::function<QString()> lesen_;
};

// Typing, Enter and clicks as the user's keyboard and mouse would send them.
// Typing sends one key event per character, as a keyboard would, also for a
// character beyond 16 bits.
void Tippe(QWidget* target, const QString& text);
void Leere(QWidget* lineEditOrCombo);  // select all and delete
void DrueckeTaste(QWidget* target, Qt::Key key);
void Klicke(QWidget* button);
// Picks entry `index` of a combo box from its list, as a mouse would.
void Waehle(QWidget* combo, int index);
// Closes a window through its title bar.
void SchliesseFenster(QWidget* window);
