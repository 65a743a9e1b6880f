#include "platform/Fenster.h"

#include <string_view>

void Dispatch(const std::function<void()>& handler) noexcept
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
    try {
        handler();
    } catch (const Exception& e) {
        zeige(e);
    } catch (const std::exception& e) {
        zeige(Exception(e.what()));
    } catch (...) {
        zeige(Exception("Unbekannter Fehler"));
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

void EFeldfehler::NachDerMeldung() const
{
    feld_->SetFocusMitAuswahl();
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
        Application->MessageBox(text.c_str(), "Eingabefehler", MB_OK);
        box->SetFocusMitAuswahl();
        return false;
    }
    return true;
}

}  // namespace rz
