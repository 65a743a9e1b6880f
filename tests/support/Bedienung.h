#pragma once

// Driving the program's windows as a user would, for the tests, the pictures
// and the benchmarks alike: controls found by name, typing, keys, clicks and
// picks, a window shown modally, and the message boxes answered. It needs no
// test framework; a step it cannot do is reported through Fehlschlag.

#include "Forms.h"

#include <QJsonObject>
#include <QMessageBox>
#include <QString>
#include <QTimer>

#include <array>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Reports a step that cannot be done as asked. Until BeiFehlschlag says
// otherwise it is said on stderr and the program ends with status 1; the
// test programs make it a failure of the running test.
void Fehlschlag(const std::string& was);
void BeiFehlschlag(std::function<void(const std::string&)> melde);

// The control `name` of `form`; a Fehlschlag and nullptr if there is none.
template <class Control>
Control* Element(QWidget* form, const char* name)
{
    auto* control = form->findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr) Fehlschlag(std::string("no control ") + name + " in " + form->objectName().toStdString());
    return control;
}

// The numbered controls `name`1 to `name`N of `form`.
template <class Control, std::size_t N>
std::array<Control*, N> Elemente(QWidget* form, const char* name)
{
    std::array<Control*, N> controls{};
    for (std::size_t i = 0; i < N; ++i) controls[i] = Element<Control>(form, (name + std::to_string(i + 1)).c_str());
    return controls;
}

// The program's window `name` (its layout's name); a Fehlschlag and nullptr
// if there is none.
TForm* FensterNamens(const QString& name);

// Typing, Enter and clicks as the user's keyboard and mouse would send them.
// Typing sends one key event per character, as a keyboard would, also for a
// character beyond 16 bits.
void Tippe(QWidget* ziel, const QString& text);
void Leere(QWidget* feldOderBox);  // select all and delete
void DrueckeTaste(QWidget* ziel, Qt::Key taste);
void Klicke(QWidget* knopf);
// Picks entry `index` of a combo box from its list, as a mouse would.
void Waehle(QWidget* box, int index);
// Closes a window through its title bar.
void SchliesseFenster(QWidget* fenster);

// The key a step names: Enter, Space, Up, Down, Left, Right or Tab.
Qt::Key Taste(const QString& name);

// The user's input of one step of a worked case or a differential run on its
// control `w`: klicke clicks it; tippe clicks into the field, selects all,
// deletes and types the text ("anhaengen": types at its end instead); fuege
// clicks into it, selects all and pastes the text ("mal" times over); waehle
// picks entry "eintrag" of a drop-down box from its list, or clicks that item
// of a radio group; taste (with "in") gives the control the focus as Tab
// would, then presses the key. A step `w` cannot take is a Fehlschlag.
void Bediene(QWidget* w, const QJsonObject& schritt);

// Runs `aktion`; once `form` is the active modal window (looked for every
// `takt` while `aktion` runs), runs `waehrendOffen` and then closes `form`
// through its title bar unless `waehrendOffen` has. Returns whether `form`
// became the active modal window.
bool BeiModal(TForm* form, const std::function<void()>& aktion, const std::function<void()>& waehrendOffen,
              std::chrono::milliseconds takt = std::chrono::milliseconds(5));

// A message box: as it was shown, or as the user must see it, with its one
// button, OK.
struct Meldung {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 1;  // how many buttons the box offers
    bool ok = true;   // one of them is OK, which answers it
};

// While it lives, answers every message box that becomes the active modal
// window (looked for every `takt`) with OK, or closes a box that has none,
// and notes each in `boxen`; `beimAntworten` sees each box just before it is
// answered. A box that was the active modal window when it began is left
// alone.
class Boxantworter {
public:
    explicit Boxantworter(std::function<void(const Meldung&)> beimAntworten = {},
                          std::chrono::milliseconds takt = std::chrono::milliseconds(5));
    Boxantworter(const Boxantworter&) = delete;
    Boxantworter& operator=(const Boxantworter&) = delete;

    std::vector<Meldung> boxen;

private:
    QTimer waechter_;
};

// Runs `aktion` and answers every message box that opens meanwhile with OK
// (a Boxantworter), returning them in the order they were shown.
std::vector<Meldung> BeantworteBoxen(const std::function<void()>& aktion);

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
