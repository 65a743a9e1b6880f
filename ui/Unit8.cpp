#include "ui/Unit8.h"

#include "ui_Unit8.h"

#include "core/Training.h"
#include "platform/Conversions.h"

#include <initializer_list>
#include <ranges>

TTraining* Training = nullptr;
TTrainingZustand TrainingZustand;

TTraining::TTraining(TApplication* owner) : TForm(owner), ui(std::make_unique<Ui::Training>())
{
    Gestalte(*ui);
    Connect(ui->Button1, &QPushButton::clicked, this, &TTraining::Button1Click);
}

TTraining::~TTraining() = default;

void TTraining::FormCreate()
{
    FuelleTrainingTabelle();
}

namespace {

// Only the selected entry counts, never text typed into the box: when its
// text is one of `werte` in digits, `feld` takes that value, otherwise it
// keeps the one of an earlier click.
template <class Werte>
void UebernimmAuswahl(const TComboBox* box, const Werte& werte, std::int32_t& feld)
{
    const QString text = box->SelectedText();
    for (const std::int32_t wert : werte) {
        if (text == Qs(IntToStr(wert))) {
            feld = wert;
            return;
        }
    }
}

}  // namespace

void TTraining::Button1Click(TObject* /*Sender*/)
{
    ui->Label7->SetCaption("");
    UebernimmAuswahl(ui->ComboBox1, std::initializer_list<std::int32_t>{20, 60, 99}, TrainingZustand.trainerSkill);
    UebernimmAuswahl(ui->ComboBox2, std::views::iota(17, 33), TrainingZustand.alter);
    UebernimmAuswahl(ui->ComboBox3, std::views::iota(0, 100), TrainingZustand.skill);

    Einsatz einsatz = Einsatz::Kein;
    if (ui->RadioButton1->Checked()) einsatz = Einsatz::Durchgehend;
    else if (ui->RadioButton2->Checked()) einsatz = Einsatz::Teilweise;
    else if (ui->RadioButton3->Checked()) einsatz = Einsatz::Bankdruecker;

    const TrainingErgebnis ergebnis = BerechneTraining(
        {TrainingZustand.trainerSkill, TrainingZustand.alter, TrainingZustand.skill, einsatz});
    switch (ergebnis.art) {
    case TrainingErgebnisArt::NichtsMehr:
        ui->Label7->SetCaption("Der Trainer kann diesem Spieler nichts mehr beibringen!");
        return;
    case TrainingErgebnisArt::KeineDaten:
        ui->Label7->SetCaption("Für diese Konstellation ist die Berechnung fehlgeschlagen.");
        return;
    case TrainingErgebnisArt::Chance:
        break;
    }
    // The chance was read without a factor: say so.
    if (einsatz == Einsatz::Kein) ui->RadioButton4->SetChecked(true);
    ui->Edit1->setText(Qs(FloatToStrF(ergebnis.chance, ffFixed, 4, 2)));
}
