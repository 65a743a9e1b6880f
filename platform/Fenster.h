#pragma once

// The window layer as the windows see it. Nothing here names a type of a
// window toolkit: texts are UTF-8 std::string, a control is a handle found by
// its layout name, and an event handler is a member function of the window.
// Two back ends implement it, each in a folder of its own: Qt Widgets
// (platform/qt/) for the desktop and the browser's DOM (platform/dom/) for
// the page. The build links one of them; the windows' code in ui/ and app/
// uses only this header and compiles unchanged for both.

#include "platform/Anwendung.h"
#include "platform/Ausnahmen.h"
#include "platform/Umwandlungen.h"
#include "platform/Verlauf.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// The back end's window: a dialog on the desktop, a <dialog> in the page.
class TForm;

namespace rz {

class Fenster;
// The back end's control behind a handle.
struct Element;
// A window's layout, generated from its .ui file for the back end
// (Formular_<Unit>.h declares it).
struct Formular;

// The kinds of control a handle may stand for; the back end checks that the
// named control is of that kind.
enum class Art { Label, Edit, Button, CheckBox, RadioButton, RadioGroup, ComboBox, Tabelle };

// A control of a window, found by its name in the window's layout. A name
// the layout lacks, or a control of another kind, is a programming error and
// throws std::logic_error when the window is built.
class Steuerelement {
public:
    bool Visible() const;
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const;
    void SetEnabled(bool enabled);
    void SetFocus();
    // Whether a user could operate it: shown and enabled within its window,
    // whether or not the window itself is open.
    bool Bedienbar() const;
    // Puts the focus into the control with its whole text selected, so that
    // typing replaces it.
    void FokussiereMitAuswahl() const;
    // The caption of the label that names this control, "" when none does.
    std::string Frage() const;

    Element* Ziel() const { return element_; }
    const char* Name() const { return name_; }
    Art Typ() const { return art_; }
    // The control's event as a user's input fires it: its window notes the
    // step, then the handler runs. Not through the layer's dispatch.
    void Ereignis();
    bool HatEreignis() const { return ereignis_ >= 0; }

protected:
    Steuerelement(Fenster& fenster, const char* name, Art art);
    // Runs `handler` through the layer's dispatch on the control's event
    // (click, or change for a combo box).
    void BeiEreignis(std::function<void()> handler);

private:
    // The back end's part: runs `lauf` through FuehreAus on the native event.
    void VerbindeEreignis(std::function<void()> lauf);

    Element* element_;
    Fenster* fenster_;
    const char* name_;
    Art art_;
    int ereignis_ = -1;  // the handler's place in the layer's table, if it has one
};

// Wires an event of `control` to a handler of `form`.
#define RZ_EREIGNIS(Name)                                                                                              \
    template <class Form>                                                                                              \
    void Name(Form* form, void (Form::*handler)())                                                                     \
    {                                                                                                                  \
        BeiEreignis([form, handler] { (form->*handler)(); });                                                          \
    }

class Label : public Steuerelement {
public:
    Label(Fenster& fenster, const char* name) : Steuerelement(fenster, name, Art::Label) {}
    std::string Caption() const;
    // With auto-size on, the label then fits the text.
    void SetCaption(const std::string& caption);
};

class Edit : public Steuerelement {
public:
    Edit(Fenster& fenster, const char* name) : Steuerelement(fenster, name, Art::Edit) {}
    std::string Text() const;
    void SetText(const std::string& text);
};

class Button : public Steuerelement {
public:
    Button(Fenster& fenster, const char* name) : Steuerelement(fenster, name, Art::Button) {}
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    RZ_EREIGNIS(OnClick)
};

class CheckBox : public Steuerelement {
public:
    CheckBox(Fenster& fenster, const char* name) : Steuerelement(fenster, name, Art::CheckBox) {}
    bool Checked() const;
    void SetChecked(bool checked);
};

// Checking one clears its siblings on the same parent; code may uncheck all.
class RadioButton : public Steuerelement {
public:
    RadioButton(Fenster& fenster, const char* name) : Steuerelement(fenster, name, Art::RadioButton) {}
    bool Checked() const;
    void SetChecked(bool checked);
    RZ_EREIGNIS(OnClick)
};

// OnClick fires when the user selects a different item.
class RadioGroup : public Steuerelement {
public:
    RadioGroup(Fenster& fenster, const char* name) : Steuerelement(fenster, name, Art::RadioGroup) {}
    int ItemIndex() const;
    void SetItemIndex(int index);
    int Anzahl() const;  // items
    RZ_EREIGNIS(OnClick)
};

#undef RZ_EREIGNIS

// A drop-down box that takes typed text: text equal to an entry selects it,
// any other text selects none. OnChange fires once per pick or edit.
//
// The box holds no valid choice when its text names no entry of its list
// (typed text, ever), or when it is empty after an entry had been selected
// (the text emptied, the list refilled); only an empty box never chosen
// since start counts as the box did at start. It shows that at once, as a
// mark and as the accessible "invalid" state, until an entry is selected.
class ComboBox : public Steuerelement {
public:
    ComboBox(Fenster& fenster, const char* name);
    ComboBox(const ComboBox&) = delete;
    ComboBox& operator=(const ComboBox&) = delete;

    int ItemIndex() const;
    void SetItemIndex(int index);
    int Anzahl() const;  // entries of the list
    // The selected entry's text, "" when none is selected; typed text that
    // selects no entry is not read this way.
    std::string GewaehlterEintrag() const;
    std::string Text() const;
    // Text as typed: selects the entry it names, or none; no OnChange.
    void SetText(const std::string& text);
    // Replaces the list: no entry selected, empty text, no OnChange.
    void SetItems(const std::vector<std::string>& items);
    // Empties both the text and the list.
    void Clear();
    // No entry is selected, and the box is not empty or was chosen before.
    bool OhneGueltigeWahl() const { return ItemIndex() < 0 && (gewaehlt_ || !Text().empty()); }

    template <class Form>
    void OnChange(Form* form, void (Form::*handler)())
    {
        onChange_ = [form, handler] { (form->*handler)(); };
    }

private:
    // After every pick, edit and refill: notes a selection and shows the mark.
    void Pruefe();
    // The back end's part.
    void SetzeIndex(int index);
    void SetzeText(const std::string& text);
    void FuelleListe(const std::vector<std::string>& items);
    void ZeigeUngueltig(bool ungueltig);

    bool gewaehlt_ = false;
    std::function<void()> onChange_;
};

// A table of texts under column headings, each row led by its own heading,
// as the layout names them; a screen reader reads each cell with both. The
// cells are read-only to the user.
class Tabelle : public Steuerelement {
public:
    Tabelle(Fenster& fenster, const char* name) : Steuerelement(fenster, name, Art::Tabelle) {}
    std::string Zelle(int zeile, int spalte) const;
    void SetzeZelle(int zeile, int spalte, const std::string& text);
    // A cell set off by its look (bold on a light ground), for a choice the
    // table recommends; its words must say so too, never the look alone.
    void SetzeHervorgehoben(int zeile, int spalte, bool hervorgehoben);
    bool Hervorgehoben(int zeile, int spalte) const;
};

// Before a calculation reads `boxen`: for the first one that holds no valid
// choice, a box asks for an entry of its list and the focus goes into it, text
// selected; then false, and the calculation must compute nothing.
bool AuswahlGueltig(std::initializer_list<const ComboBox*> boxen);

// The conversion error of a field's text. After its box the focus goes into
// the field, its text selected, so the manager sees which one it was.
class EFeldfehler : public EConvertError {
public:
    EFeldfehler(const EConvertError& fehler, const Edit& feld) : EConvertError(fehler), feld_(&feld) {}
    void NachDerMeldung() const override;

private:
    const Edit* feld_;
};

// The field's number (StrToInt, so the empty text raises the conversion
// error too, as an EFeldfehler).
std::int32_t Zahl(const Edit& feld);
// As Zahl, but an empty field counts 0.
std::int32_t ZahlOderNull(const Edit& feld);

// Ends the program at once: no window is closed and no close handler runs.
// The page, which cannot close its browser tab, is emptied instead.
void Beende();

// The address of the page that links lead to, set by the build.
std::string LinkAdresse();

// A window built from its layout (Formular_<Unit>.h). Created once, hidden on
// close; FormCreate runs when the application creates it, FormClose on every
// close.
class Fenster {
public:
    Fenster(TApplication* owner, const Formular& formular);
    virtual ~Fenster();
    Fenster(const Fenster&) = delete;
    Fenster& operator=(const Fenster&) = delete;

    // Shows the window modal over the others. The desktop returns when it is
    // closed; the page at once (no handler does anything after it).
    int ShowModal();
    // Hides the window and runs FormClose, as the title bar's close does.
    void Close();

    virtual void FormCreate() {}
    virtual void FormClose() {}

    // The window's layout name ("Werbevertrag").
    std::string Name() const;

    // A calculator window keeps the steps of its user's input since the
    // start (Verlauf.h): the page stores them and both front ends make
    // links of them. Set at start; off, nothing is noted.
    void MerkeEingaben(bool an = true) { merkt_ = an; }
    bool MerktEingaben() const { return merkt_; }
    // The steps so far, with what the user typed or chose since the last
    // event noted at the end.
    const std::vector<Schritt>& Schritte();
    // The link that opens this window in the page as it is now, to the
    // page at `adresse`, by default the one the build set (LinkAdresse).
    std::string Link(const std::string& adresse = LinkAdresse());
    // Why the page would refuse this window's link (too long, too many
    // steps, a text it does not take), the line it would show; empty when
    // the link opens. A link that would not open is not handed out.
    std::string LinkFehler();
    // Plays `schritte` on the window, fresh from its start, through its
    // handlers as the user's input would run them, showing no box and no
    // window. A step naming a control the window lacks, or one of another
    // kind, refuses them all before any is played: the line that says so is
    // returned, else "". A step a user could not do at that moment (its
    // control hidden or disabled, an entry past the list's end) is left out,
    // as it would have come to nothing.
    std::string Spiele(const std::vector<Schritt>& schritte);

    // The back ends' part of a close: notes it and runs FormClose through
    // the layer's dispatch.
    void Geschlossen();
    // The back ends' part before the window is shown: until then the user
    // cannot have changed anything, so what it shows is where the noting
    // starts from.
    void VorDemZeigen();
    // Called by each control as it is made.
    void Registriere(Steuerelement* steuerelement) { steuerelemente_.push_back(steuerelement); }

    // The control `name`, of kind `art`; throws std::logic_error otherwise.
    Element* Suche(const char* name, Art art);
    // The back end's window, for the back end and its tests.
    TForm* Form() const { return form_; }

private:
    friend class Steuerelement;
    // Notes the user's changes since the last step (but for `ausser`,
    // whose event follows), then the step `schritt`, if any.
    void Notiere(const Steuerelement* ausser, const Schritt* schritt);
    // What a user can change, as it is now; after a handler ran, its own
    // changes are not the user's.
    void MerkeStand();
    void Haenge(Schritt schritt);

    TForm* form_;
    bool merkt_ = false;
    std::vector<Steuerelement*> steuerelemente_;
    std::vector<std::string> stand_;
    std::vector<Schritt> schritte_;
};

// Whether steps are being played (Fenster::Spiele): no box and no window is
// shown meanwhile, and nothing is noted.
bool SpieltNach();

}  // namespace rz
