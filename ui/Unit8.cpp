#include "ui/Unit8.h"

#include "Formular_Unit8.h"

#include "core/Training.h"

#include <numeric>
#include <span>
#include <vector>

TTraining* Training = nullptr;

TTraining::TTraining(TApplication* owner) : rz::Fenster(owner, Formular_Unit8)
{
    Button1.OnClick(this, &TTraining::Button1Click);
}

void TTraining::FormCreate()
{
    FuelleTrainingTabelle();
}

namespace {

// The values from `von` to `bis`, both included.
std::vector<std::int32_t> Werte(std::int32_t von, std::int32_t bis)
{
    std::vector<std::int32_t> werte(static_cast<std::size_t>(bis - von + 1));
    std::iota(werte.begin(), werte.end(), von);
    return werte;
}

// Only the selected entry counts, never text typed into the box: when its
// text is one of `werte` in digits, `feld` takes that value. A box never
// chosen keeps the value `feld` starts with.
void UebernimmAuswahl(const rz::ComboBox& box, std::span<const std::int32_t> werte, std::int32_t& feld)
{
    const std::string text = box.GewaehlterEintrag();
    for (const std::int32_t wert : werte) {
        if (text == IntToStr(wert)) {
            feld = wert;
            return;
        }
    }
}

}  // namespace

void TTraining::Button1Click()
{
    if (!rz::AuswahlGueltig({&ComboBox1, &ComboBox2, &ComboBox3})) return;
    Label7.SetCaption("");
    UebernimmAuswahl(ComboBox1, TrainerSkillstufen, Zustand.trainerSkill);
    UebernimmAuswahl(ComboBox2, Werte(JuengstesTrainingsalter, AeltestesTrainingsalter), Zustand.alter);
    UebernimmAuswahl(ComboBox3, Werte(KleinsterSkillwert, GroessterSkillwert), Zustand.skill);

    Einsatz einsatz = Einsatz::Kein;
    if (RadioButton1.Checked())
        einsatz = Einsatz::Durchgehend;
    else if (RadioButton2.Checked())
        einsatz = Einsatz::Teilweise;
    else if (RadioButton3.Checked())
        einsatz = Einsatz::Bankdruecker;

    const TrainingErgebnis ergebnis = BerechneTraining({Zustand.trainerSkill, Zustand.alter, Zustand.skill, einsatz});
    switch (ergebnis.art) {
    case TrainingErgebnisArt::NichtsMehr:
        Label7.SetCaption("Der Trainer kann diesem Spieler nichts mehr beibringen!");
        return;
    case TrainingErgebnisArt::KeineDaten:
        Label7.SetCaption("Für diese Konstellation ist die Berechnung fehlgeschlagen.");
        return;
    case TrainingErgebnisArt::Chance: break;
    }
    // The chance was read without a factor: say so.
    if (einsatz == Einsatz::Kein) RadioButton4.SetChecked(true);
    Edit1.SetText(FloatToStrF(ergebnis.chance, ffFixed, 4, 2));
}
