// What both back ends share: the application object's bookkeeping, the one
// dispatch and error-box path, and the drop-down boxes' and fields' checks.
#include "platform/Fenster.h"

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
    ZeigeBox(text, caption, false);
    return 1;  // IDOK
}

void TApplication::ShowException(const Exception& exception)
{
    ZeigeBox(exception.Message() + '.', title_, true);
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
    if (!durch || geaendert.empty()) return;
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

Steuerelement::Steuerelement(Fenster& fenster, const char* name, Art art) : element_(fenster.Suche(name, art))
{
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
