#pragma once

// The browser back end of platform/Fenster.h: a window is a <dialog> built
// from its layout data, a control handle holds the number of its DOM element,
// and a message box is an alertdialog the handler waits for. The DOM work is
// done by web/fenster.js; the program's behaviour stays in C++.

#include "platform/Anwendung.h"
#include "platform/Exceptions.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rz {

class Fenster;

// A control of the page: its number in fenster.js's table.
struct Element {
    int nummer;
};

// A window's layout as data, generated from its .ui file.
struct Formular {
    const char* layout;
};

}  // namespace rz

class TApplication {
public:
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // The decimal separator from the browser's language.
    void Initialize();
    std::string Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }

    template <class Form>
    void CreateForm(Form*& reference)
    {
        reference = new Form(this);
        Register(reference);
    }

    TForm* MainForm() const { return mainForm_; }
    const std::vector<TForm*>& Forms() const { return forms_; }

    // Shows the main window as the page; the browser's event loop runs on.
    int Run();

    // A modal box with no icon and one OK button; returns when it is closed.
    int MessageBox(const std::string& text, const std::string& caption, int flags = MB_OK);
    // The exception's message with "." appended, captioned with the title.
    void ShowException(const Exception& exception);

private:
    void Register(TForm* form);

    std::string title_;
    TForm* mainForm_ = nullptr;
    std::vector<TForm*> forms_;
};

class TForm {
public:
    explicit TForm(TApplication* owner);
    virtual ~TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    // Shows the window as a modal dialog over the page. Unlike the desktop it
    // returns at once: the page cannot wait inside a handler for a window
    // that runs handlers of its own, and no handler does anything after it.
    int ShowModal();
    // Hides the window and runs FormClose, as the title bar's close does.
    void Close();
    int Nummer() const { return nummer_; }

    virtual void FormCreate() {}
    virtual void FormClose() {}

protected:
    void Baue(const char* layout);

private:
    int nummer_ = -1;
    std::vector<std::unique_ptr<rz::Element>> elemente_;

    friend class rz::Fenster;
};
