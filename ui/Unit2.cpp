#include "ui/Unit2.h"

#include "ui_Unit2.h"

#include "core/NMRStrafe.h"
#include "platform/Conversions.h"

TNMR_Strafe* NMR_Strafe = nullptr;

TNMR_Strafe::TNMR_Strafe(TApplication* owner) : TForm(owner), ui(std::make_unique<Ui::NMR_Strafe>())
{
    Gestalte(*ui);
    Connect(ui->Button1, &QPushButton::clicked, this, &TNMR_Strafe::Button1Click);
}

TNMR_Strafe::~TNMR_Strafe() = default;

void TNMR_Strafe::Button1Click(TObject* /*Sender*/)
{
    if (ui->Edit1->text().isEmpty()) return;
    const NMRStrafeErgebnis ergebnis = BerechneNMRStrafe({StrToInt(Ss(ui->Edit1->text()))});

    // Fine and duration labels per kind of match, in the order they are written.
    TLabel* const zeilen[NMRSpielarten][2] = {
        {ui->Label12, ui->Label13}, {ui->Label14, ui->Label15}, {ui->Label16, ui->Label17},
        {ui->Label18, ui->Label19}, {ui->Label20, ui->Label21},
    };
    switch (ergebnis.status) {
    case NMRStrafeStatus::zuKlein:
        Application->MessageBox(QStringLiteral("Wenn Du wirklich ein solches Stadion hast dann tust Du mir leid ;)"),
                                QStringLiteral("Eingabefehler oder zu kleines Stadion"), MB_OK);
        ui->Edit1->setText(QStringLiteral("5"));
        return;
    case NMRStrafeStatus::zuGross:
        for (auto& zeile : zeilen) {
            zeile[0]->SetCaption("Stadion zu groß");
            zeile[1]->SetCaption("Stadion zu groß");
        }
        break;
    case NMRStrafeStatus::berechnet:
        for (int i = 0; i < NMRSpielarten; ++i) {
            zeilen[i][0]->SetCaption(IntToStr(ergebnis.strafe[i]));
            zeilen[i][1]->SetCaption(IntToStr(ergebnis.dauer[i]));
        }
        break;
    }
    ui->Edit1->setFocus();
}
