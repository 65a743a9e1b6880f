#include "ui/Unit3.h"

#include "ui_Unit3.h"

#include "core/Physiotherapie.h"
#include "platform/Conversions.h"

TPhysiotherapie* Physiotherapie = nullptr;

TPhysiotherapie::TPhysiotherapie(TApplication* owner) : TForm(owner), ui(std::make_unique<Ui::Physiotherapie>())
{
    Gestalte(*ui);
    Connect(ui->Button1, &QPushButton::clicked, this, &TPhysiotherapie::Button1Click);
}

TPhysiotherapie::~TPhysiotherapie() = default;

void TPhysiotherapie::Button1Click(TObject* /*Sender*/)
{
    if (ui->Edit1->text().isEmpty()) {
        ui->Edit1->setFocus();
        return;
    }
    const PhysiotherapieErgebnis ergebnis = BerechnePhysiotherapie({StrToInt(Ss(ui->Edit1->text()))});
    if (ergebnis.eingabefehler) {
        // The range remark stands while the box is open, even for a negative
        // fitness whose final remark is that the player cannot go.
        ui->Label6->SetCaption("Fitness zwischen 50-99 wählen!");
        Application->MessageBox(QStringLiteral("Dein eingegebener Fitnesswert liegt nicht zwischen 0-99 !"),
                                QStringLiteral("Eingabefehler"), MB_OK);
    }
    ui->Label6->SetCaption(ergebnis.text);
    ui->Edit1->setFocus();
}
