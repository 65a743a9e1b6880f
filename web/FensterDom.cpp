/*
 * Connects the C++ window classes to the DOM through integer handles. Calls go out through the
 * rz_js_ functions, with a window or element number in place of a pointer; events come back
 * through rz_ereignis, which looks up a handler by number, and rz_schliessen, which looks up a
 * form. A window must be built by Baue before its controls can be found, and a control must be
 * found before it can be read, set or given a handler.
 */
#include "platform/Fenster.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <stdexcept>

// The DOM side, in web/fenster.js (window.RZ). Texts pass as UTF-8. The
// bodies are JavaScript, which the C++ formatter would break.
// clang-format off
EM_JS(int, rz_js_baue, (const char* layout), { return RZ.baue(UTF8ToString(layout)); });
EM_JS(int, rz_js_suche, (int fenster, const char* name, int art), { return RZ.suche(fenster, UTF8ToString(name), art); });
EM_JS(void, rz_js_zeige, (int fenster, int haupt), { RZ.zeige(fenster, haupt); });
EM_JS(void, rz_js_verberge, (int fenster), { RZ.verberge(fenster); });
// The char* results in this list are heap memory that the C++ side has to free, so they go
// straight into Uebernimm.
EM_JS(char*, rz_js_text, (int element), { return RZ.alsC(RZ.text(element)); });
EM_JS(char*, rz_js_frage, (int element), { return RZ.alsC(RZ.frage(element)); });
EM_JS(void, rz_js_setze_text, (int element, const char* text), { RZ.setzeText(element, UTF8ToString(text)); });
// The second argument is a value of Was below. Its numbers cross into JavaScript, so the enum and
// fenster.js must change together.
EM_JS(int, rz_js_wert, (int element, int was), { return RZ.wert(element, was); });
EM_JS(void, rz_js_setze_wert, (int element, int was, int wert), { RZ.setzeWert(element, was, wert); });
EM_JS(char*, rz_js_zelle, (int element, int zeile, int spalte), { return RZ.alsC(RZ.zelle(element, zeile, spalte)); });
EM_JS(void, rz_js_setze_zelle, (int element, int zeile, int spalte, const char* text), { RZ.setzeZelle(element, zeile, spalte, UTF8ToString(text)); });
EM_JS(int, rz_js_hervorgehoben, (int element, int zeile, int spalte), { return RZ.hervorgehoben(element, zeile, spalte); });
EM_JS(void, rz_js_hebe_hervor, (int element, int zeile, int spalte, int an), { RZ.hebeHervor(element, zeile, spalte, an); });
EM_JS(void, rz_js_setze_liste, (int element, const char* liste), { RZ.setzeListe(element, UTF8ToString(liste)); });
EM_JS(void, rz_js_ereignis, (int element, int nummer), { RZ.ereignis(element, nummer); });
EM_JS(char*, rz_js_dezimaltrenner, (), { return RZ.alsC(RZ.dezimaltrenner()); });
EM_JS(void, rz_js_beende, (), { RZ.beende(); });
// The await suspends the calling C++ code until the box is closed, so statements after a message
// box run only then, while the browser itself stays responsive.
EM_ASYNC_JS(void, rz_js_box, (const char* text, const char* caption, int fehler),
            { await RZ.box(UTF8ToString(text), UTF8ToString(caption), fehler !== 0); });
// clang-format on

TApplication* Application = nullptr;

namespace {

// What RZ.wert and RZ.setzeWert read and write.
enum Was { sichtbar = 0, aktiv = 1, markiert = 2, eintrag = 3, fokus = 4, fokusMitAuswahl = 5, ungueltig = 6 };

// An entry's index is the event number given to JavaScript. Entries are only appended, never
// removed or reordered, so a number once handed out keeps meaning the same handler.
std::vector<std::function<void()>>& Handler()
{
    static std::vector<std::function<void()>> handler;
    return handler;
}

// Holds the forms that currently exist: the TForm constructor adds one and the destructor takes it
// out.
std::vector<TForm*>& Fensterliste()
{
    static std::vector<TForm*> fenster;
    return fenster;
}

// Takes ownership of a string from JavaScript: copies it, then frees the buffer, so the pointer
// must not be used afterwards. Null gives an empty string.
std::string Uebernimm(char* text)
{
    std::string s = text != nullptr ? text : "";
    std::free(text);
    return s;
}

}  // namespace

// Called by fenster.js for a control's event and for a window's close.
extern "C" EMSCRIPTEN_KEEPALIVE void rz_ereignis(int nummer)
{
    if (nummer >= 0 && static_cast<std::size_t>(nummer) < Handler().size()) Dispatch(Handler()[nummer]);
}

extern "C" EMSCRIPTEN_KEEPALIVE void rz_schliessen(int fenster)
{
    for (TForm* form : Fensterliste())
        if (form->Nummer() == fenster) form->Close();
}

TApplication::TApplication()
{
    Application = this;
}

TApplication::~TApplication()
{
    // Each form's destructor erases it from Fensterliste, not from forms_, so this loop's own list
    // stays unchanged. Application is cleared last and is still set while the forms are destroyed.
    for (TForm* form : forms_) delete form;
    Application = nullptr;
}

void TApplication::Initialize()
{
    // main calls this before the windows are created, so the separator is already in place when
    // their FormCreate runs.
    FormatSettings.DecimalSeparator = Uebernimm(rz_js_dezimaltrenner());
}

void TApplication::Register(TForm* form)
{
    // The first form registered becomes the main window, so the order of creation matters.
    // CreateForm has already assigned the form's pointer, so FormCreate runs on a fully
    // constructed object that can be reached through it.
    if (mainForm_ == nullptr) mainForm_ = form;
    forms_.push_back(form);
    form->FormCreate();
}

int TApplication::Run()
{
    if (mainForm_ != nullptr) rz_js_zeige(mainForm_->Nummer(), 1);
    return 0;
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, int /*flags*/)
{
    rz_js_box(text.c_str(), caption.c_str(), 0);
    // The box has a single button, so there is one possible answer; the flags have no influence on
    // it.
    return 1;
}

void TApplication::ShowException(const Exception& exception)
{
    std::string text = exception.Message();
    // "Fehler" becomes "Fehler." while "Fehler." stays as it is. An empty message gets no lone
    // full stop.
    if (!text.empty() && text.back() != '.') text += '.';
    rz_js_box(text.c_str(), title_.c_str(), 1);
}

TForm::TForm(TApplication* /*owner*/)
{
    Fensterliste().push_back(this);
}

TForm::~TForm()
{
    std::erase(Fensterliste(), this);
}

void TForm::Baue(const char* layout)
{
    nummer_ = rz_js_baue(layout);
}

int TForm::ShowModal()
{
    rz_js_zeige(nummer_, 0);
    return 0;
}

void TForm::Close()
{
    // The window is hidden before FormClose runs, so controls that FormClose resets change out of
    // sight.
    rz_js_verberge(nummer_);
    Dispatch([this] { FormClose(); });
}

namespace rz {

void Beende()
{
    rz_js_beende();
}

Fenster::Fenster(TApplication* owner, const Formular& formular) : TForm(owner)
{
    // This has to happen in the base constructor: the controls are members of the derived window,
    // are constructed after it, and look themselves up by the window number that Baue sets.
    Baue(formular.layout);
}

Element* Fenster::Suche(const char* name, Art art)
{
    const int nummer = rz_js_suche(Nummer(), name, static_cast<int>(art));
    if (nummer < 0) throw std::logic_error(std::string("no control ") + name + " of that kind");
    // Each Element is allocated separately, so the pointer handed out stays valid when elemente_
    // grows. The form owns it; the control only borrows it.
    elemente_.push_back(std::make_unique<Element>(Element{nummer}));
    return elemente_.back().get();
}

// The lookup happens at construction, so a name or kind missing from the layout throws while the
// window is being created, not at first use.
Steuerelement::Steuerelement(Fenster& fenster, const char* name, Art art) : element_(fenster.Suche(name, art))
{
}

bool Steuerelement::Visible() const
{
    return rz_js_wert(element_->nummer, sichtbar) != 0;
}
void Steuerelement::SetVisible(bool visible)
{
    rz_js_setze_wert(element_->nummer, sichtbar, visible);
}
bool Steuerelement::Enabled() const
{
    return rz_js_wert(element_->nummer, aktiv) != 0;
}
void Steuerelement::SetEnabled(bool enabled)
{
    rz_js_setze_wert(element_->nummer, aktiv, enabled);
}
void Steuerelement::SetFocus()
{
    rz_js_setze_wert(element_->nummer, fokus, 1);
}
void Steuerelement::SetFocusMitAuswahl() const
{
    rz_js_setze_wert(element_->nummer, fokusMitAuswahl, 1);
}
std::string Steuerelement::Frage() const
{
    return Uebernimm(rz_js_frage(element_->nummer));
}

void Steuerelement::BeiEreignis(std::function<void()> handler)
{
    Handler().push_back(std::move(handler));
    // The handler is stored first, so its number is the new last index: with five handlers already
    // present, the sixth gets 5.
    rz_js_ereignis(element_->nummer, static_cast<int>(Handler().size() - 1));
}

std::string Label::Caption() const
{
    return Uebernimm(rz_js_text(Ziel()->nummer));
}
void Label::SetCaption(const std::string& caption)
{
    rz_js_setze_text(Ziel()->nummer, caption.c_str());
}
std::string Edit::Text() const
{
    return Uebernimm(rz_js_text(Ziel()->nummer));
}
void Edit::SetText(const std::string& text)
{
    rz_js_setze_text(Ziel()->nummer, text.c_str());
}
std::string Button::Caption() const
{
    return Uebernimm(rz_js_text(Ziel()->nummer));
}
void Button::SetCaption(const std::string& caption)
{
    rz_js_setze_text(Ziel()->nummer, caption.c_str());
}

bool CheckBox::Checked() const
{
    return rz_js_wert(Ziel()->nummer, markiert) != 0;
}
void CheckBox::SetChecked(bool checked)
{
    rz_js_setze_wert(Ziel()->nummer, markiert, checked);
}
bool RadioButton::Checked() const
{
    return rz_js_wert(Ziel()->nummer, markiert) != 0;
}
void RadioButton::SetChecked(bool checked)
{
    rz_js_setze_wert(Ziel()->nummer, markiert, checked);
}

int RadioGroup::ItemIndex() const
{
    return rz_js_wert(Ziel()->nummer, eintrag);
}
void RadioGroup::SetItemIndex(int index)
{
    rz_js_setze_wert(Ziel()->nummer, eintrag, index);
}

int ComboBox::ItemIndex() const
{
    return rz_js_wert(Ziel()->nummer, eintrag);
}
void ComboBox::SetzeIndex(int index)
{
    rz_js_setze_wert(Ziel()->nummer, eintrag, index);
}
void ComboBox::ZeigeUngueltig(bool ungueltig)
{
    // The qualifier is needed because the parameter of the same name hides the enumerator.
    rz_js_setze_wert(Ziel()->nummer, Was::ungueltig, ungueltig);
}
std::string ComboBox::Text() const
{
    return Uebernimm(rz_js_text(Ziel()->nummer));
}

std::string ComboBox::SelectedText() const
{
    // The entry at ItemIndex, read back from the list the box shows.
    const int index = ItemIndex();
    // A negative index means no entry is selected. Text() may then hold something typed, which
    // must not pass for a selection.
    return index < 0 ? std::string() : Text();
}

void ComboBox::FuelleListe(const std::vector<std::string>& items)
{
    // One entry a line: no entry of ours holds a line break.
    std::string liste;
    // The entries "1" and "2" travel as "1\n2\n": the last one ends with a line break too.
    for (const std::string& item : items) liste += item + '\n';
    rz_js_setze_liste(Ziel()->nummer, liste.c_str());
}

std::string Tabelle::Zelle(int zeile, int spalte) const
{
    return Uebernimm(rz_js_zelle(Ziel()->nummer, zeile, spalte));
}
void Tabelle::SetZelle(int zeile, int spalte, const std::string& text)
{
    rz_js_setze_zelle(Ziel()->nummer, zeile, spalte, text.c_str());
}
bool Tabelle::Hervorgehoben(int zeile, int spalte) const
{
    return rz_js_hervorgehoben(Ziel()->nummer, zeile, spalte) != 0;
}
void Tabelle::SetHervorgehoben(int zeile, int spalte, bool hervorgehoben)
{
    rz_js_hebe_hervor(Ziel()->nummer, zeile, spalte, hervorgehoben);
}

}  // namespace rz
