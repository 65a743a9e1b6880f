#include "ui/Unit9.h"

#include "ui_Unit9.h"

#include "core/Spezialpruefung.h"

#include <optional>
#include <string>

TSpezialpruefung* Spezialpruefung = nullptr;
TSpezialpruefungZustand SpezialpruefungZustand;

namespace {

// Only an entry of the list counts; typed text that selects none leaves the
// earlier value in place.
void UebernimmWert(const TComboBox* box, std::int32_t& wert)
{
    if (const std::optional<std::int32_t> zahl = WertAusEintrag(Ss(box->SelectedText())))
        wert = *zahl;
}

}  // namespace

TSpezialpruefung::TSpezialpruefung(TApplication* owner) : TForm(owner), ui(std::make_unique<Ui::Spezialpruefung>())
{
    Gestalte(*ui);
    Connect(ui->ComboBox1, &TComboBox::Change, this, &TSpezialpruefung::ComboBox1Change);
    Connect(ui->ComboBox2, &TComboBox::Change, this, &TSpezialpruefung::ComboBox2Change);
    Connect(ui->ComboBox3, &TComboBox::Change, this, &TSpezialpruefung::ComboBox3Change);
    Connect(ui->ComboBox4, &TComboBox::Change, this, &TSpezialpruefung::ComboBox4Change);
    Connect(ui->Button1, &QPushButton::clicked, this, &TSpezialpruefung::Button1Click);
}

TSpezialpruefung::~TSpezialpruefung() = default;

void TSpezialpruefung::ComboBox1Change(TObject* /*Sender*/)
{
    const std::optional<std::int32_t> k = FaehigkeitNachName(Ss(ui->ComboBox1->SelectedText()));
    if (!k) return;
    SpezialpruefungZustand.faehigkeit = *k;
    const SpezialFaehigkeit& faehigkeit = SpezialpruefungTabelleFaehigkeiten[*k];
    ui->Label2->SetCaption(std::string(faehigkeit.fertigkeiten[0]));
    ui->Label3->SetCaption(std::string(faehigkeit.fertigkeiten[1]));
    ui->Label4->SetCaption(std::string(faehigkeit.fertigkeiten[2]));
}

void TSpezialpruefung::ComboBox2Change(TObject* /*Sender*/)
{
    UebernimmWert(ui->ComboBox2, SpezialpruefungZustand.wert1);
}

void TSpezialpruefung::ComboBox3Change(TObject* /*Sender*/)
{
    UebernimmWert(ui->ComboBox3, SpezialpruefungZustand.wert2);
}

void TSpezialpruefung::ComboBox4Change(TObject* /*Sender*/)
{
    UebernimmWert(ui->ComboBox4, SpezialpruefungZustand.wert3);
}

void TSpezialpruefung::Button1Click(TObject* /*Sender*/)
{
    const SpezialpruefungErgebnis ergebnis = BerechneSpezialpruefung(
        {SpezialpruefungZustand.faehigkeit, SpezialpruefungZustand.wert1, SpezialpruefungZustand.wert2,
         SpezialpruefungZustand.wert3});
    ui->Label5->SetCaption(ergebnis.satz);
}
