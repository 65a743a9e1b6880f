#pragma once

// The application object and the window base. Every window is a top-level
// dialog created once and only hidden when closed; ShowModal disables all
// others until it is closed. Every event handler runs through Dispatch, so an
// exception is shown in an error box and never reaches Qt's event loop.

#include "platform/Anwendung.h"
#include "platform/Controls.h"
#include "platform/Exceptions.h"

#include <QApplication>
#include <QDialog>

#include <functional>
#include <vector>

class QScrollArea;

// Connects a control's signal to a handler `void Handler(TObject* Sender)` of
// a window, through Dispatch.
template <class Control, class Signal, class Form>
void Connect(Control* sender, Signal signal, Form* form, void (Form::*handler)(TObject*))
{
    QObject::connect(sender, signal, form, [sender, form, handler] { Dispatch([&] { (form->*handler)(sender); }); });
}

// QApplication that shows, rather than passes on, an exception escaping an
// event (a last line of defence behind Dispatch).
class TQtApplication : public QApplication {
public:
    TQtApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

class TApplication : public QObject {
    Q_OBJECT
public:
    TApplication();
    ~TApplication() override;
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Fonts, style and the decimal separator from the user's locale.
    void Initialize();
    QString Title() const { return title_; }
    void SetTitle(const QString& title) { title_ = title; }

    // Constructs a window owned by the application and runs its create
    // handler; the first window created is the main window, and every later
    // one is a dialog owned by it (one task-bar entry for the program).
    template <class Form>
    void CreateForm(Form*& reference)
    {
        reference = new Form(this);
        Register(reference);
    }

    TForm* MainForm() const { return mainForm_; }
    const std::vector<TForm*>& Forms() const { return forms_; }

    // Shows the main window and runs the event loop until it is closed.
    int Run();

    // A box with no icon and one OK button; returns when it is closed.
    int MessageBox(const QString& text, const QString& caption, int flags = MB_OK);
    // The exception's message with "." appended, captioned with the title.
    void ShowException(const Exception& exception);

private:
    void Register(TForm* form);
    // A box belongs to the modal window on top, else to the active window,
    // else to the last window shown; it gives that one the keyboard back.
    QWidget* BoxOwner() const;

    QString title_;
    TForm* mainForm_ = nullptr;
    std::vector<TForm*> forms_;
};

class TForm : public QDialog {
    Q_OBJECT
public:
    explicit TForm(TApplication* owner);

    // Shows the window application-modal and returns when it is closed; the
    // window active before is active again.
    int ShowModal();
    // The size of the window's frame as designed; the client area is a
    // frame's border and title smaller.
    QSize DesignSize() const { return designSize_; }
    // The client area as designed, which the controls are laid out on.
    QSize Klientengroesse() const;
    // The scroll area the controls were moved into when the window did not
    // fit, else none.
    QScrollArea* Rollbereich() const { return rollbereich_; }

    virtual void FormCreate() {}
    virtual void FormClose() {}

protected:
    // Builds the controls from a generated layout (in the common look, set
    // before) and applies the controls' fonts and colours. Auto-size labels
    // are fitted to their texts when the window is first shown.
    template <class Layout>
    void Gestalte(Layout& layout)
    {
        layout.setupUi(this);
        ApplyDesign();
    }
    void ApplyDesign();

    void setVisible(bool visible) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void GibFensterAussehen();
    void OrdneTabfolge();
    QWidget* ErsterTabstopp() const;
    void PasseInFreienBereich(const QRect& frei);
    void BetteInRollbereich();

    QSize designSize_;
    QScrollArea* rollbereich_ = nullptr;
    bool shownBefore_ = false;
    QPoint lastPosition_;
};

// Maps a colour name of the layouts (clNavy, clAqua, ...) to its colour.
QColor FarbeNachName(const QString& name);
