// What both back ends share: the application object's bookkeeping, the one
// dispatch and error-box path, and the drop-down boxes' and fields' checks.
#include "platform/Fenster.h"

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

TApplication* Application = nullptr;

TApplication::TApplication()
{
    Application = this;
}

TApplication::~TApplication()
{
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) delete *it;
    if (Application == this) Application = nullptr;
}

void TApplication::Registriere(rz::Fenster* form)
{
    if (mainForm_ == nullptr) mainForm_ = form;
    forms_.push_back(form);
    form->FormCreate();
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, int /*flags*/)
{
    // Steps played again were answered when they were first done.
    if (!rz::SpieltNach()) ZeigeBox(text, caption, false);
    return 1;  // IDOK
}

void TApplication::ShowException(const Exception& exception)
{
    if (!rz::SpieltNach()) ZeigeBox(exception.Message() + '.', title_, true);
}

namespace {

// The controls whose texts each running handler changed: one list a handler,
// as a handler may open a window whose handlers run meanwhile.
std::vector<std::vector<rz::Element*>>& Geaendert()
{
    static std::vector<std::vector<rz::Element*>> geaendert;
    return geaendert;
}

}  // namespace

void rz::TextGeaendert(Element* element)
{
    if (!Geaendert().empty()) Geaendert().back().push_back(element);
}

void FuehreAus(const std::function<void()>& handler) noexcept
{
    // Nothing more can be shown when the box itself fails; the event loop
    // must go on regardless.
    const auto zeige = [](const Exception& fehler) noexcept {
        try {
            if (Application != nullptr) Application->ShowException(fehler);
            fehler.NachDerMeldung();
        } catch (...) {
        }
    };
    Geaendert().emplace_back();
    bool durch = false;
    try {
        handler();
        durch = true;
    } catch (const Exception& e) {
        zeige(e);
    } catch (const std::exception& e) {
        zeige(Exception(e.what()));
    } catch (...) {
        zeige(Exception("Unbekannter Fehler"));
    }
    const std::vector<rz::Element*> geaendert = std::move(Geaendert().back());
    Geaendert().pop_back();
    // After an error box the focus shows the field that failed instead.
    if (!durch || geaendert.empty() || rz::SpieltNach()) return;
    try {
        rz::ZeigeErgebnisse(geaendert);
    } catch (...) {
    }
}

namespace rz {

namespace {

std::int32_t Feldwert(const Edit& feld, const std::string& text)
{
    try {
        return StrToInt(text);
    } catch (const EConvertError& fehler) {
        throw EFeldfehler(fehler, feld);
    }
}

// A question as a message quotes it: without the colon that leads to the
// field ("Trainer-Skill :" is asked as „Trainer-Skill“).
std::string_view OhneDoppelpunkt(std::string_view frage)
{
    while (!frage.empty() && (frage.back() == ' ' || frage.back() == ':')) frage.remove_suffix(1);
    return frage;
}

}  // namespace

std::int32_t Zahl(const Edit& feld)
{
    return Feldwert(feld, feld.Text());
}

std::int32_t ZahlOderNull(const Edit& feld)
{
    const std::string text = feld.Text();
    return text.empty() ? 0 : Feldwert(feld, text);
}

Steuerelement::Steuerelement(Fenster& fenster, const char* name, Art art)
    : element_(fenster.Suche(name, art)), fenster_(&fenster), name_(name), art_(art)
{
    fenster.Registriere(this);
}

namespace {

int nachspielen = 0;

// The controls' handlers, kept here rather than in each control.
std::vector<std::function<void()>>& Ereignisse()
{
    static std::vector<std::function<void()>> ereignisse;
    return ereignisse;
}

// The step a user's event on `s` is: the click, or the pick or text of a
// drop-down box or radio group as the event left it.
Schritt Ereignisschritt(const Steuerelement& s)
{
    switch (s.Typ()) {
    case Art::RadioGroup: return {Schritt::Art::Waehle, s.Name(), {}, static_cast<const RadioGroup&>(s).ItemIndex()};
    case Art::ComboBox: {
        const auto& box = static_cast<const ComboBox&>(s);
        const int index = box.ItemIndex();
        if (index >= 0) return {Schritt::Art::Waehle, s.Name(), {}, index};
        return {Schritt::Art::Tippe, s.Name(), box.Text(), -1};
    }
    default: return {Schritt::Art::Klicke, s.Name(), {}, -1};
    }
}

// What a user can change on `s`, as one comparable text; "" for what only
// shows or only fires.
std::string Wert(const Steuerelement& s)
{
    switch (s.Typ()) {
    case Art::Edit: return static_cast<const Edit&>(s).Text();
    case Art::CheckBox: return static_cast<const CheckBox&>(s).Checked() ? "1" : "0";
    case Art::RadioButton: return static_cast<const RadioButton&>(s).Checked() ? "1" : "0";
    case Art::RadioGroup: return std::to_string(static_cast<const RadioGroup&>(s).ItemIndex());
    case Art::ComboBox: {
        const auto& box = static_cast<const ComboBox&>(s);
        return std::to_string(box.ItemIndex()) + '\n' + box.Text();
    }
    case Art::Label:
    case Art::Button:
    case Art::Tabelle: break;
    }
    return {};
}

// Which steps a control of kind `art` takes.
bool Nimmt(Art art, Schritt::Art schritt)
{
    switch (schritt) {
    case Schritt::Art::Tippe: return art == Art::Edit || art == Art::ComboBox;
    case Schritt::Art::Klicke: return art == Art::Button || art == Art::CheckBox || art == Art::RadioButton;
    case Schritt::Art::Waehle: return art == Art::ComboBox || art == Art::RadioGroup;
    case Schritt::Art::Schliesse: return false;
    }
    return false;
}

}  // namespace

bool SpieltNach()
{
    return nachspielen > 0;
}

void Steuerelement::BeiEreignis(std::function<void()> handler)
{
    ereignis_ = static_cast<int>(Ereignisse().size());
    Ereignisse().push_back(std::move(handler));
    VerbindeEreignis([this] { Ereignis(); });
}

std::string LinkAdresse()
{
    return RZ_LINK_ADRESSE;
}

void Steuerelement::Ereignis()
{
    Fenster& fenster = *fenster_;
    const bool notieren = fenster.merkt_ && !SpieltNach();
    if (notieren) {
        const Schritt schritt = Ereignisschritt(*this);
        fenster.Notiere(this, &schritt);
    }
    // What the handler changes is not the user's input, also when it fails.
    struct Danach {
        Fenster& fenster;
        bool an;
        ~Danach()
        {
            if (an) fenster.MerkeStand();
        }
    } danach{fenster, notieren};
    // Copied: a handler may run while another is added.
    const std::function<void()> handler = Ereignisse()[static_cast<std::size_t>(ereignis_)];
    handler();
}

void Fenster::Haenge(Schritt schritt)
{
    // A field's or a list's later text replaces its earlier one when no
    // other step came between; but a drop-down box's pick stays before the
    // text typed over it, as a box that had an entry chosen shows text that
    // names none as no valid choice (ComboBox::OhneGueltigeWahl).
    if (!schritte_.empty() && schritt.art != Schritt::Art::Klicke && schritt.art != Schritt::Art::Schliesse) {
        Schritt& letzter = schritte_.back();
        const bool wahlBleibt = letzter.art == Schritt::Art::Waehle && schritt.art == Schritt::Art::Tippe;
        if ((letzter.art == Schritt::Art::Tippe || letzter.art == Schritt::Art::Waehle) &&
            letzter.ziel == schritt.ziel && !wahlBleibt) {
            letzter = std::move(schritt);
            return;
        }
    }
    schritte_.push_back(std::move(schritt));
}

void Fenster::Notiere(const Steuerelement* ausser, const Schritt* schritt)
{
    if (stand_.size() != steuerelemente_.size()) MerkeStand();
    for (std::size_t i = 0; i < steuerelemente_.size(); ++i) {
        const Steuerelement& s = *steuerelemente_[i];
        if (&s == ausser) continue;
        std::string wert = Wert(s);
        if (wert == stand_[i]) continue;
        switch (s.Typ()) {
        case Art::Edit: Haenge({Schritt::Art::Tippe, s.Name(), static_cast<const Edit&>(s).Text(), -1}); break;
        case Art::CheckBox:
            // Checked and unchecked again: nothing to play.
            if (!schritte_.empty() && schritte_.back() == Schritt{Schritt::Art::Klicke, s.Name(), {}, -1})
                schritte_.pop_back();
            else
                schritte_.push_back({Schritt::Art::Klicke, s.Name(), {}, -1});
            break;
        case Art::RadioButton:
            // A radio button is unchecked by checking another.
            if (wert == "1") Haenge({Schritt::Art::Klicke, s.Name(), {}, -1});
            break;
        case Art::RadioGroup:
        case Art::ComboBox: Haenge(Ereignisschritt(s)); break;
        case Art::Label:
        case Art::Button:
        case Art::Tabelle: break;
        }
        stand_[i] = std::move(wert);
    }
    if (schritt != nullptr) Haenge(*schritt);
}

void Fenster::MerkeStand()
{
    stand_.resize(steuerelemente_.size());
    for (std::size_t i = 0; i < steuerelemente_.size(); ++i) stand_[i] = Wert(*steuerelemente_[i]);
}

const std::vector<Schritt>& Fenster::Schritte()
{
    if (merkt_) Notiere(nullptr, nullptr);
    return schritte_;
}

std::string Fenster::Link(const std::string& adresse)
{
    return rz::Link(adresse, SchreibeVerlauf(Name(), Schritte()));
}

std::string Fenster::LinkFehler()
{
    return LiesVerlauf(SchreibeVerlauf(Name(), Schritte()), LinkGrenzen).fehler;
}

void Fenster::VorDemZeigen()
{
    if (merkt_ && stand_.size() != steuerelemente_.size()) MerkeStand();
}

void Fenster::Geschlossen()
{
    if (merkt_ && !SpieltNach()) {
        Notiere(nullptr, nullptr);
        // Closing a window twice, or one nothing was done in, changes nothing.
        if (!schritte_.empty() && schritte_.back().art != Schritt::Art::Schliesse)
            schritte_.push_back({Schritt::Art::Schliesse, {}, {}, -1});
    }
    FuehreAus([this] { FormClose(); });
    if (merkt_ && !SpieltNach()) MerkeStand();
}

std::string Fenster::Spiele(const std::vector<Schritt>& schritte)
{
    std::vector<Steuerelement*> ziele;
    ziele.reserve(schritte.size());
    for (const Schritt& schritt : schritte) {
        Steuerelement* ziel = nullptr;
        if (schritt.art != Schritt::Art::Schliesse) {
            for (Steuerelement* s : steuerelemente_)
                if (schritt.ziel == s->Name()) ziel = s;
            if (ziel == nullptr || !Nimmt(ziel->Typ(), schritt.art))
                return "Der Link nennt ein Bedienelement, das es in seinem Fenster nicht gibt.";
        }
        ziele.push_back(ziel);
    }
    ++nachspielen;
    struct Ende {
        ~Ende() { --nachspielen; }
    } ende;
    for (std::size_t i = 0; i < schritte.size(); ++i) {
        const Schritt& schritt = schritte[i];
        Steuerelement* ziel = ziele[i];
        if (ziel != nullptr && !ziel->Bedienbar()) continue;
        const auto feuere = [ziel] {
            if (ziel->HatEreignis()) FuehreAus([ziel] { ziel->Ereignis(); });
        };
        switch (schritt.art) {
        case Schritt::Art::Tippe:
            if (ziel->Typ() == Art::Edit) {
                static_cast<Edit*>(ziel)->SetText(schritt.text);
            } else {
                static_cast<ComboBox*>(ziel)->SetText(schritt.text);
                feuere();
            }
            break;
        case Schritt::Art::Klicke:
            if (ziel->Typ() == Art::CheckBox) {
                auto* box = static_cast<CheckBox*>(ziel);
                box->SetChecked(!box->Checked());
            } else {
                if (ziel->Typ() == Art::RadioButton) static_cast<RadioButton*>(ziel)->SetChecked(true);
                feuere();
            }
            break;
        case Schritt::Art::Waehle:
            if (ziel->Typ() == Art::ComboBox) {
                auto* box = static_cast<ComboBox*>(ziel);
                if (schritt.eintrag >= box->Anzahl()) continue;
                box->SetItemIndex(schritt.eintrag);
            } else {
                auto* gruppe = static_cast<RadioGroup*>(ziel);
                if (schritt.eintrag >= gruppe->Anzahl()) continue;
                gruppe->SetItemIndex(schritt.eintrag);
            }
            feuere();
            break;
        case Schritt::Art::Schliesse: FuehreAus([this] { FormClose(); }); break;
        }
        if (merkt_) Haenge(schritt);
    }
    if (merkt_) MerkeStand();
    return {};
}

void EFeldfehler::NachDerMeldung() const
{
    feld_->FokussiereMitAuswahl();
}

ComboBox::ComboBox(Fenster& fenster, const char* name) : Steuerelement(fenster, name, Art::ComboBox)
{
    BeiEreignis([this] {
        Pruefe();
        if (onChange_) onChange_();
    });
}

void ComboBox::Pruefe()
{
    if (ItemIndex() >= 0) gewaehlt_ = true;
    ZeigeUngueltig(OhneGueltigeWahl());
}

void ComboBox::SetItemIndex(int index)
{
    SetzeIndex(index);
    Pruefe();
}

void ComboBox::SetItems(const std::vector<std::string>& items)
{
    FuelleListe(items);
    Pruefe();
}

void ComboBox::SetText(const std::string& text)
{
    SetzeText(text);
    Pruefe();
}

void ComboBox::Clear()
{
    SetItems({});
}

bool AuswahlGueltig(std::initializer_list<const ComboBox*> boxen)
{
    for (const ComboBox* box : boxen) {
        if (!box->OhneGueltigeWahl()) continue;
        const std::string text =
            "Bitte wähle bei „" + std::string(OhneDoppelpunkt(box->Frage())) + "“ einen Wert aus der Liste.";
        Application->MessageBox(text, "Eingabefehler", MB_OK);
        box->FokussiereMitAuswahl();
        return false;
    }
    return true;
}

}  // namespace rz
