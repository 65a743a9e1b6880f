/*
 * Collects an ability and three skill values from four combo boxes and shows the rating sentence
 * computed from them. The change handlers copy each recognised pick into Zustand at once.
 * Button1Click later computes from Zustand alone and uses the boxes only to check their
 * selections.
 */
#include "ui/Unit9.h"

#include "Formular_Unit9.h"

#include "core/Spezialpruefung.h"

#include <optional>
#include <string>

TSpezialpruefung* Spezialpruefung = nullptr;

namespace {

// Only an entry of the list counts; typed text that selects none leaves the
// value alone (the calculation then refuses a box that had been chosen).
void UebernimmWert(const rz::ComboBox& box, std::int32_t& wert)
{
    if (const std::optional<std::int32_t> zahl = WertAusEintrag(box.GewaehlterEintrag())) wert = *zahl;
}

}  // namespace

TSpezialpruefung::TSpezialpruefung(TApplication* owner) : rz::Fenster(owner, Formular_Unit9)
{
    ComboBox1.OnChange(this, &TSpezialpruefung::ComboBox1Change);
    ComboBox2.OnChange(this, &TSpezialpruefung::ComboBox2Change);
    ComboBox3.OnChange(this, &TSpezialpruefung::ComboBox3Change);
    ComboBox4.OnChange(this, &TSpezialpruefung::ComboBox4Change);
    Button1.OnClick(this, &TSpezialpruefung::Button1Click);
}

void TSpezialpruefung::ComboBox1Change()
{
    const std::optional<std::int32_t> k = FaehigkeitNachName(ComboBox1.GewaehlterEintrag());
    // An unknown name leaves both the stored ability and the three skill labels as they were, so
    // the two change only together.
    if (!k) return;
    Zustand.faehigkeit = *k;
    const SpezialFaehigkeit& faehigkeit = SpezialpruefungTabelleFaehigkeiten[*k];
    Label2.SetCaption(std::string(faehigkeit.fertigkeiten[0]));
    Label3.SetCaption(std::string(faehigkeit.fertigkeiten[1]));
    Label4.SetCaption(std::string(faehigkeit.fertigkeiten[2]));
}

void TSpezialpruefung::ComboBox2Change()
{
    UebernimmWert(ComboBox2, Zustand.wert1);
}

void TSpezialpruefung::ComboBox3Change()
{
    UebernimmWert(ComboBox3, Zustand.wert2);
}

void TSpezialpruefung::ComboBox4Change()
{
    UebernimmWert(ComboBox4, Zustand.wert3);
}

void TSpezialpruefung::Button1Click()
{
    // If the check refuses a selection, nothing is computed and Label5 keeps its previous
    // sentence.
    if (!rz::AuswahlGueltig({&ComboBox1, &ComboBox2, &ComboBox3, &ComboBox4})) return;
    const SpezialpruefungErgebnis ergebnis =
        BerechneSpezialpruefung({Zustand.faehigkeit, Zustand.wert1, Zustand.wert2, Zustand.wert3});
    Label5.SetCaption(ergebnis.satz);
}
