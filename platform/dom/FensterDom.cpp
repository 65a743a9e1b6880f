/*
 * Ties the window layer to a web page: the C++ objects keep only integer numbers, and the text,
 * state and visibility behind those numbers are read from and written to the page's script on each
 * call. Calls go out through the EM_JS bridges and come back through the exported rz_ functions. A
 * window's layout is built when its TForm is constructed; controls are then looked up by name, and
 * their handlers are entered in one shared table whose index the script sends back when an event
 * occurs. Strings returned by the script are owned by this side and must be released once. Showing
 * a window does not block, whereas a message box suspends the calling handler until it is
 * answered.
 */
#include "FensterDom.h"

#include "Naht.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <stdexcept>

// The DOM side, the page's script in fenster/ (window.RZ). Texts pass as
// UTF-8. The bodies are JavaScript, which the C++ formatter would break.
// clang-format off
EM_JS(int, rz_js_baue, (const char* layout), { return RZ.baue(UTF8ToString(layout)); });
// A negative result means that no control was found; Fenster::Suche turns it into an exception.
EM_JS(int, rz_js_suche, (int fenster, const char* name, const char* art), { return RZ.suche(fenster, UTF8ToString(name), UTF8ToString(art)); });
EM_JS(void, rz_js_zeige, (int fenster, int haupt), { RZ.zeige(fenster, haupt); });
EM_JS(void, rz_js_verberge, (int fenster), { RZ.verberge(fenster); });
// This and the other bridges that return char* hand over allocated memory, so their results must
// go through Uebernimm, which frees it.
EM_JS(char*, rz_js_text, (int element), { return RZ.alsC(RZ.text(element)); });
EM_JS(char*, rz_js_frage, (int element), { return RZ.alsC(RZ.frage(element)); });
// The 1 or 0 decides whether the caller goes on to report the text through TextGeaendert, so the
// script's answer matters beyond success or failure.
EM_JS(int, rz_js_setze_text, (int element, const char* text), { return RZ.setzeText(element, UTF8ToString(text)) ? 1 : 0; });
EM_JS(int, rz_js_wert, (int element, const char* was), { return RZ.wert(element, UTF8ToString(was)); });
EM_JS(void, rz_js_setze_wert, (int element, const char* was, int wert), { RZ.setzeWert(element, UTF8ToString(was), wert); });
EM_JS(char*, rz_js_zelle, (int element, int zeile, int spalte), { return RZ.alsC(RZ.zelle(element, zeile, spalte)); });
EM_JS(int, rz_js_setze_zelle, (int element, int zeile, int spalte, const char* text), { return RZ.setzeZelle(element, zeile, spalte, UTF8ToString(text)) ? 1 : 0; });
EM_JS(void, rz_js_zeige_ergebnisse, (const char* elemente), { RZ.zeigeErgebnisse(UTF8ToString(elemente)); });
EM_JS(int, rz_js_hervorgehoben, (int element, int zeile, int spalte), { return RZ.hervorgehoben(element, zeile, spalte); });
EM_JS(void, rz_js_hebe_hervor, (int element, int zeile, int spalte, int an), { RZ.hebeHervor(element, zeile, spalte, an); });
EM_JS(void, rz_js_setze_liste, (int element, const char* liste), { RZ.setzeListe(element, UTF8ToString(liste)); });
EM_JS(void, rz_js_ereignis, (int element, int nummer), { RZ.ereignis(element, nummer); });
EM_JS(char*, rz_js_dezimaltrenner, (), { return RZ.alsC(RZ.dezimaltrenner()); });
EM_JS(void, rz_js_beende, (), { RZ.beende(); });
EM_JS(char*, rz_js_name, (int fenster), { return RZ.alsC(RZ.name(fenster)); });
EM_JS(void, rz_js_merkt, (int fenster), { RZ.merkt(fenster); });
EM_JS(void, rz_js_nimm, (const char* text), { RZ.nimm(UTF8ToString(text)); });
// EM_ASYNC_JS suspends the C++ stack until the promise settles while the browser goes on handling
// events. It needs a build with stack switching (Asyncify or JSPI), and other exported functions
// may be entered while a box is open.
EM_ASYNC_JS(void, rz_js_box, (const char* text, const char* caption, int fehler),
            { await RZ.box(UTF8ToString(text), UTF8ToString(caption), fehler !== 0); });
// clang-format on

namespace {

// What RZ.wert and RZ.setzeWert read and write, by name.
namespace was = rz::naht::wert;

// The control class a kind stands for in the layout data.
const char* Klasse(rz::Art art)
{
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when a kind is added. The strings must match the class names the script compares in its
    // search.
    switch (art) {
    case rz::Art::Label: return "TLabel";
    case rz::Art::Edit: return "TEdit";
    case rz::Art::Button: return "TButton";
    case rz::Art::CheckBox: return "TCheckBox";
    case rz::Art::RadioButton: return "TRadioButton";
    case rz::Art::RadioGroup: return "TRadioGroup";
    case rz::Art::ComboBox: return "TComboBox";
    case rz::Art::Tabelle: return "TTabelle";
    }
    return "";
}

// A handler's index is the number the script holds for it. Entries are only appended, never
// removed or reordered, since any shift would make the script's numbers call the wrong handler.
std::vector<std::function<void()>>& Behandler()
{
    static std::vector<std::function<void()>> handler;
    return handler;
}

// Copies the text before freeing it, and turns null into an empty string. The pointer must come
// from malloc's heap and must not be used or freed again by the caller.
std::string Uebernimm(char* text)
{
    std::string s = text != nullptr ? text : "";
    std::free(text);
    return s;
}

}  // namespace

// Called by the page's script for a control's event and for a window's close.
extern "C" EMSCRIPTEN_KEEPALIVE void rz_ereignis(int nummer)
{
    // The sign is tested before the cast, because -1 would otherwise become a huge unsigned value.
    // A number outside the table is ignored.
    if (nummer >= 0 && static_cast<std::size_t>(nummer) < Behandler().size()) FuehreAus(Behandler()[nummer]);
}

extern "C" EMSCRIPTEN_KEEPALIVE void rz_schliessen(int fenster)
{
    for (rz::Fenster* form : Application->Forms())
        if (form->Form()->Nummer() == fenster) form->Close();
}

// Hands the script (RZ.nimm) the steps of window `fenster` as text, or for a
// link when `adresse` is given ("" for the build's address): "" for a
// window that keeps none. For a link that would not open, the line that
// says why, after a "!".
extern "C" EMSCRIPTEN_KEEPALIVE void rz_verlauf(int fenster, char* adresse)
{
    // Null and "" both leave `an` empty, so the branches below test the pointer itself: null asks
    // for the bare steps, "" for a link to the default address.
    const std::string an = adresse != nullptr ? Uebernimm(adresse) : std::string();
    std::string text;
    for (rz::Fenster* form : Application->Forms()) {
        if (form->Form()->Nummer() != fenster || !form->MerktEingaben()) continue;
        if (adresse == nullptr)
            text = rz::SchreibeVerlauf(form->Name(), form->Schritte());
        else if (const std::string fehler = form->LinkFehler(); !fehler.empty())
            text = "!" + fehler;
        else
            text = an.empty() ? form->Link() : form->Link(an);
    }
    // Called once on every path, even when no window matched, so the script gets an answer for
    // each request.
    rz_js_nimm(text.c_str());
}

// Plays a text of steps, from the browser's storage or (`link`) from a
// link, on its window, which must be as it was at start; hands the script
// the line that refuses it, "" when it was played.
extern "C" EMSCRIPTEN_KEEPALIVE void rz_spiele(char* text, int link)
{
    // The temporary string from Uebernimm lives until the end of this full expression, which
    // covers the whole of LiesVerlauf. The result holds strings of its own, so nothing refers to
    // the freed text afterwards.
    const rz::GelesenerVerlauf verlauf =
        rz::LiesVerlauf(Uebernimm(text), link != 0 ? rz::LinkGrenzen : rz::SpeicherGrenzen);
    std::string fehler = verlauf.fehler;
    if (fehler.empty()) {
        // Set in advance as the answer for the case that no window matches. A matching window
        // overwrites it with the result of Spiele, which is empty on success.
        fehler = "Der Link nennt kein Fenster von RI-Razave, das sich so öffnen lässt.";
        for (rz::Fenster* form : Application->Forms())
            if (form->MerktEingaben() && form->Name() == verlauf.fenster) fehler = form->Spiele(verlauf.schritte);
    }
    rz_js_nimm(fehler.c_str());
}

void TApplication::Initialize()
{
    FormatSettings.DecimalSeparator = Uebernimm(rz_js_dezimaltrenner());
}

int TApplication::Run()
{
    // The script is told which windows keep their steps before the main window is shown. Run then
    // returns at once instead of looping: later work starts from the browser's events, so the
    // windows must outlive this call.
    for (rz::Fenster* form : forms_)
        if (form->MerktEingaben()) rz_js_merkt(form->Form()->Nummer());
    if (mainForm_ != nullptr) rz_js_zeige(mainForm_->Form()->Nummer(), 1);
    return 0;
}

void TApplication::ZeigeBox(const std::string& text, const std::string& caption, bool fehler)
{
    rz_js_box(text.c_str(), caption.c_str(), fehler ? 1 : 0);
}

TForm::TForm(const rz::Formular& formular) : nummer_(rz_js_baue(formular.layout))
{
}

TForm::~TForm() = default;

// Each element has its own allocation, so the returned pointer stays valid when the vector grows.
// The form owns it: callers must not delete it or use it after the window is gone. Asking twice
// for one number gives two separate handles.
rz::Element* TForm::Griff(int nummer)
{
    elemente_.push_back(std::make_unique<rz::Element>(rz::Element{nummer}));
    return elemente_.back().get();
}

namespace rz {

// Nothing to make: the page is the toolkit.
struct Sitzung::Unterbau {};

Sitzung::Sitzung(int& /*argc*/, char** /*argv*/, const char* /*desktopEintrag*/)
{
}

Sitzung::~Sitzung() = default;

void Beende()
{
    rz_js_beende();
}

// Passes the numbers as one comma-separated string: elements 4 and 9 become "4,9", and an empty
// list becomes "".
void ZeigeErgebnisse(const std::vector<Element*>& geaendert)
{
    std::string nummern;
    for (const Element* e : geaendert) nummern += (nummern.empty() ? "" : ",") + std::to_string(e->nummer);
    rz_js_zeige_ergebnisse(nummern.c_str());
}

Fenster::Fenster(TApplication* /*owner*/, const Formular& formular) : form_(new TForm(formular))
{
}

Fenster::~Fenster()
{
    delete form_;
}

// Returns as soon as the window is shown, not when it is closed, so code after the call runs while
// the window is still open. The result is always 0 and says nothing about the user's choice.
// During a replay (SpieltNach) neither the page nor VorDemZeigen is touched.
int Fenster::ShowModal()
{
    if (SpieltNach()) return 0;
    rz_js_zeige(form_->Nummer(), 0);
    VorDemZeigen();
    return 0;
}

// Both the script's close request, through rz_schliessen, and direct calls end here; the window is
// hidden before Geschlossen runs.
void Fenster::Close()
{
    rz_js_verberge(form_->Nummer());
    Geschlossen();
}

std::string Fenster::Name() const
{
    return Uebernimm(rz_js_name(form_->Nummer()));
}

// The kind is part of the search, so a name that exists with another class fails too. Failure
// throws instead of returning null, which means callers need no check.
Element* Fenster::Suche(const char* name, Art art)
{
    const int nummer = rz_js_suche(form_->Nummer(), name, Klasse(art));
    if (nummer < 0) throw std::logic_error(std::string("no control ") + name + " of that kind");
    return form_->Griff(nummer);
}

bool Steuerelement::Visible() const
{
    return rz_js_wert(element_->nummer, was::sichtbar) != 0;
}
void Steuerelement::SetVisible(bool visible)
{
    rz_js_setze_wert(element_->nummer, was::sichtbar, visible);
}
bool Steuerelement::Bedienbar() const
{
    return rz_js_wert(element_->nummer, was::bedienbar) != 0;
}
bool Steuerelement::Enabled() const
{
    return rz_js_wert(element_->nummer, was::aktiv) != 0;
}
void Steuerelement::SetEnabled(bool enabled)
{
    rz_js_setze_wert(element_->nummer, was::aktiv, enabled);
}
void Steuerelement::SetFocus()
{
    rz_js_setze_wert(element_->nummer, was::fokus, 1);
}
void Steuerelement::FokussiereMitAuswahl() const
{
    rz_js_setze_wert(element_->nummer, was::fokusMitAuswahl, 1);
}
std::string Steuerelement::Frage() const
{
    return Uebernimm(rz_js_frage(element_->nummer));
}

void Steuerelement::VerbindeEreignis(std::function<void()> handler)
{
    // The handler is stored before the script learns its number, so an event can never name an
    // entry that is not there yet. The first handler gets 0, the second 1.
    Behandler().push_back(std::move(handler));
    rz_js_ereignis(element_->nummer, static_cast<int>(Behandler().size() - 1));
}

std::string Label::Caption() const
{
    return Uebernimm(rz_js_text(Ziel()->nummer));
}
void Label::SetCaption(const std::string& caption)
{
    if (rz_js_setze_text(Ziel()->nummer, caption.c_str()) != 0) TextGeaendert(Ziel());
}
std::string Edit::Text() const
{
    return Uebernimm(rz_js_text(Ziel()->nummer));
}
void Edit::SetText(const std::string& text)
{
    if (rz_js_setze_text(Ziel()->nummer, text.c_str()) != 0) TextGeaendert(Ziel());
}
std::string Button::Caption() const
{
    return Uebernimm(rz_js_text(Ziel()->nummer));
}
void Button::SetCaption(const std::string& caption)
{
    // Unlike Label and Edit, a button drops the script's answer and reports no changed text.
    rz_js_setze_text(Ziel()->nummer, caption.c_str());
}

bool CheckBox::Checked() const
{
    return rz_js_wert(Ziel()->nummer, was::markiert) != 0;
}
void CheckBox::SetChecked(bool checked)
{
    rz_js_setze_wert(Ziel()->nummer, was::markiert, checked);
}
bool RadioButton::Checked() const
{
    return rz_js_wert(Ziel()->nummer, was::markiert) != 0;
}
void RadioButton::SetChecked(bool checked)
{
    rz_js_setze_wert(Ziel()->nummer, was::markiert, checked);
}

int RadioGroup::ItemIndex() const
{
    return rz_js_wert(Ziel()->nummer, was::eintrag);
}
void RadioGroup::SetItemIndex(int index)
{
    rz_js_setze_wert(Ziel()->nummer, was::eintrag, index);
}
int RadioGroup::Anzahl() const
{
    return rz_js_wert(Ziel()->nummer, was::anzahl);
}

int ComboBox::ItemIndex() const
{
    return rz_js_wert(Ziel()->nummer, was::eintrag);
}
void ComboBox::SetzeIndex(int index)
{
    rz_js_setze_wert(Ziel()->nummer, was::eintrag, index);
}
void ComboBox::SetzeText(const std::string& text)
{
    rz_js_setze_text(Ziel()->nummer, text.c_str());
}
int ComboBox::Anzahl() const
{
    return rz_js_wert(Ziel()->nummer, was::anzahl);
}
void ComboBox::ZeigeUngueltig(bool ungueltig)
{
    rz_js_setze_wert(Ziel()->nummer, was::ungueltig, ungueltig);
}
std::string ComboBox::Text() const
{
    return Uebernimm(rz_js_text(Ziel()->nummer));
}

std::string ComboBox::GewaehlterEintrag() const
{
    // The entry at ItemIndex, read back from the list the box shows.
    const int index = ItemIndex();
    // Without a selected entry the box may still show typed text, which must not pass for a
    // choice; hence the empty string instead of Text().
    return index < 0 ? std::string() : Text();
}

void ComboBox::FuelleListe(const std::vector<std::string>& items)
{
    // One entry a line: no entry of ours holds a line break.
    std::string liste;
    // Every entry is terminated, not merely separated: "A" and "B" give "A\nB\n". That keeps an
    // empty list ("") distinct from a list with one empty entry ("\n").
    for (const std::string& item : items) liste += item + '\n';
    rz_js_setze_liste(Ziel()->nummer, liste.c_str());
}

std::string Tabelle::Zelle(int zeile, int spalte) const
{
    return Uebernimm(rz_js_zelle(Ziel()->nummer, zeile, spalte));
}
void Tabelle::SetzeZelle(int zeile, int spalte, const std::string& text)
{
    // A changed cell is reported as a change of the whole table, because cells have no element
    // number of their own.
    if (rz_js_setze_zelle(Ziel()->nummer, zeile, spalte, text.c_str()) != 0) TextGeaendert(Ziel());
}
bool Tabelle::Hervorgehoben(int zeile, int spalte) const
{
    return rz_js_hervorgehoben(Ziel()->nummer, zeile, spalte) != 0;
}
void Tabelle::SetzeHervorgehoben(int zeile, int spalte, bool hervorgehoben)
{
    rz_js_hebe_hervor(Ziel()->nummer, zeile, spalte, hervorgehoben);
}

}  // namespace rz
