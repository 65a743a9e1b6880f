#include "ui/Unit4.h"

#include "ui_Unit4.h"

#include "core/Eingespieltheit.h"
#include "platform/Conversions.h"

TEingespieltheit* Eingespieltheit = nullptr;
TEingespieltheitZustand EingespieltheitZustand;

TEingespieltheit::TEingespieltheit(TApplication* owner) : TForm(owner), ui(std::make_unique<Ui::Eingespieltheit>())
{
    Gestalte(*ui);
    Connect(ui->Button1, &QPushButton::clicked, this, &TEingespieltheit::Button1Click);
}

TEingespieltheit::~TEingespieltheit() = default;

namespace {

std::int32_t Anzahl(const TEdit* feld)
{
    return feld->text().isEmpty() ? 0 : StrToInt(Ss(feld->text()));
}

}  // namespace

void TEingespieltheit::Button1Click(TObject* /*Sender*/)
{
    // Every field is read the same way, in field order, so the result always
    // follows from what the window shows; an empty field counts 0.
    EingespieltheitZustand.gekauft = Anzahl(ui->Edit1);
    EingespieltheitEingabe eingabe;
    eingabe.geliehen = Anzahl(ui->Edit2);
    eingabe.verkauft = Anzahl(ui->Edit3);
    eingabe.verliehen = Anzahl(ui->Edit4);
    eingabe.jugend = Anzahl(ui->Edit5);
    eingabe.monate = Anzahl(ui->Edit6);
    eingabe.gekauft = EingespieltheitZustand.gekauft;

    const EingespieltheitErgebnis ergebnis = BerechneEingespieltheit(eingabe);
    ui->Edit7->setText(Qs(IntToStr(ergebnis.eingespieltheit)));
    ui->Label13->SetCaption(IntToStr(ergebnis.abzug));
}
