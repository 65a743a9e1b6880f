#pragma once

// The Qt Widgets back end of the window layer. A window is a top-level
// dialog created once and only hidden when closed; ShowModal disables all
// others until it is closed. Every event handler runs through FuehreAus, so an
// exception is shown in an error box and never reaches Qt's event loop.

#include "Controls.h"
#include "platform/Fenster.h"

#include <QApplication>
#include <QDialog>

#include <memory>
#include <vector>

class QAction;
class QScrollArea;

namespace rz {

// A control handle's widget.
struct Element {
    QWidget* widget;
};

// Builds a window's controls into the dialog (uic's setupUi).
struct Formular {
    void (*baue)(QDialog* dialog);
};

}  // namespace rz

// QApplication that shows, rather than passes on, an exception escaping an
// event (a last line of defence behind FuehreAus).
class TQtAnwendung : public QApplication {
public:
    TQtAnwendung(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

class TForm : public QDialog {
    Q_OBJECT
public:
    // Builds the window of `fenster` from its layout, in the common look, and
    // applies the controls' fonts and colours. A window after the first is
    // owned by the main window (one task-bar entry for the program).
    TForm(rz::Fenster& fenster, const rz::Formular& formular);
    ~TForm() override;

    // A handle to the control `w`, kept as long as the window.
    rz::Element* Griff(QWidget* w);

    // Shows the window application-modal and returns when it is closed; the
    // window active before is active again.
    int ShowModal();
    // The size of the window's frame as designed; the client area is a
    // frame's border and title smaller.
    QSize Entwurfsgroesse() const { return entwurfsgroesse_; }
    // The client area as designed, which the controls are laid out on.
    QSize Klientengroesse() const;
    // The scroll area the controls were moved into when the window did not
    // fit, else none.
    QScrollArea* Rollbereich() const { return rollbereich_; }
    // Scrolls the result `w` whole into view, with a little of what stands
    // above it, where the window scrolls and `w` is not all in view.
    void ZeigeErgebnis(const QWidget* w);
    // A window that keeps its user's input offers its link: "Link kopieren"
    // in its context menu and Ctrl+Shift+C wherever the focus is in it put
    // the link that opens it in the page, as it is now, on the clipboard.
    // None in another window.
    QAction* LinkKopieren() const { return linkKopieren_; }

protected:
    // A window whose controls are made in code rather than by a layout (the
    // layer's own tests); the subclass calls WendeEntwurfAn once they are made.
    TForm();
    // Applies the controls' fonts and colours and the window's flags. Auto-size
    // labels are fitted to their texts when the window is first shown.
    void WendeEntwurfAn();

    void setVisible(bool visible) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void BieteLinkAn();
    void KopiereLink();
    void GibFensterAussehen();
    void OrdneTabfolge();
    QWidget* ErsterTabstopp() const;
    void PasseInFreienBereich(const QRect& frei);
    void BetteInRollbereich();

    // The window's code, none for a window made in code.
    rz::Fenster* fenster_ = nullptr;
    std::vector<std::unique_ptr<rz::Element>> elemente_;
    QSize entwurfsgroesse_;
    QScrollArea* rollbereich_ = nullptr;
    bool schonGezeigt_ = false;
    QPoint letzteLage_;
    QAction* linkKopieren_ = nullptr;
};

// The application's windows as dialogs, in their creation order.
std::vector<TForm*> Dialoge();

// Maps a colour name of the layouts (clNavy, clAqua, ...) to its colour.
QColor FarbeNachName(const QString& name);
