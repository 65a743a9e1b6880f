#pragma once

// The one application object, as the windows and both back ends see it.
// Texts are UTF-8 std::string. What the object does is the same on the
// desktop and in the page; how it shows a window or a box is the back end's.

#include "platform/Ausnahmen.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rz {

class Fenster;
struct Element;

// Called by a back end's setter when a control's shown text changed: the
// control is a result of the handler that runs.
void TextGeaendert(Element* element);
// The back end's part, after a handler that ran through and changed texts:
// in each shown window among them, the first of them in the window (the
// topmost) is scrolled whole into view where the window scrolls, with a
// little of what stands above it. The focus stays where it is.
void ZeigeErgebnisse(const std::vector<Element*>& geaendert);

// The back end's toolkit for one run of the program, made first in main. On
// the desktop: the toolkit's own application object, once a screen was found
// (without one, one line says so and the session is not ready). In the page
// there is nothing to make.
class Sitzung {
public:
    // `desktopEintrag` ties the windows to the program's desktop entry.
    Sitzung(int& argc, char** argv, const char* desktopEintrag);
    ~Sitzung();
    Sitzung(const Sitzung&) = delete;
    Sitzung& operator=(const Sitzung&) = delete;
    bool Bereit() const { return bereit_; }

private:
    struct Unterbau;
    std::unique_ptr<Unterbau> unterbau_;
    bool bereit_ = true;
};

}  // namespace rz

inline constexpr int MB_OK = 0x0;

class TApplication {
public:
    TApplication();
    // Deletes the windows, the last created first.
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // The decimal separator from the user's language, and on the desktop the
    // fonts, style and the program's pictures.
    void Initialize();
    std::string Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }

    // Constructs a window owned by the application and runs its create
    // handler; the first window created is the main window.
    template <class Form>
    void CreateForm(Form*& reference)
    {
        reference = new Form(this);
        Registriere(reference);
    }

    rz::Fenster* MainForm() const { return mainForm_; }
    const std::vector<rz::Fenster*>& Forms() const { return forms_; }

    // Shows the main window. The desktop runs its event loop until the main
    // window is closed; the page returns and the browser's loop runs on.
    int Run();

    // A modal box with no icon and one OK button; returns when it is closed.
    int MessageBox(const std::string& text, const std::string& caption, int flags = MB_OK);
    // The exception's message followed by ".", captioned with the title, with
    // the error icon.
    void ShowException(const Exception& exception);

private:
    void Registriere(rz::Fenster* form);
    // The back end's box: with the error icon or none.
    void ZeigeBox(const std::string& text, const std::string& caption, bool fehler);

    std::string title_;
    rz::Fenster* mainForm_ = nullptr;
    std::vector<rz::Fenster*> forms_;
};

extern TApplication* Application;

// Runs one event handler; Exception and anything else thrown is shown with
// Application->ShowException and goes no further (the event loop goes on).
// A handler that ran through has the first result it changed brought into
// view (rz::ZeigeErgebnisse), after any box it showed was answered.
void FuehreAus(const std::function<void()>& handler) noexcept;
