#include "ui/Unit6.h"

#include "ui_Unit6.h"

#include "core/Spielpraxis.h"
#include "platform/Conversions.h"

TSpielpraxis* Spielpraxis = nullptr;
TSpielpraxisZustand SpielpraxisZustand;

TSpielpraxis::TSpielpraxis(TApplication* owner) : TForm(owner), ui(std::make_unique<Ui::Spielpraxis>())
{
    Gestalte(*ui);
    Connect(ui->Button1, &QPushButton::clicked, this, &TSpielpraxis::Button1Click);
    Connect(ui->Button2, &QPushButton::clicked, this, &TSpielpraxis::Button2Click);
    Connect(ui->RadioButton1, &QAbstractButton::clicked, this, &TSpielpraxis::RadioButton1Click);
    Connect(ui->RadioButton2, &QAbstractButton::clicked, this, &TSpielpraxis::RadioButton2Click);
    Connect(ui->RadioButton3, &QAbstractButton::clicked, this, &TSpielpraxis::RadioButton3Click);
}

TSpielpraxis::~TSpielpraxis() = default;

void TSpielpraxis::Button1Click(TObject* /*Sender*/)
{
    if (ui->Edit1->text().isEmpty()) return;
    SpielpraxisZustand.zielZat = StrToInt(Ss(ui->Edit1->text()));
    // A season has at most 70 ZATs; anything else is silently discarded.
    if (SpielpraxisZustand.zielZat <= 0 || SpielpraxisZustand.zielZat > 70) {
        ui->Edit1->setText(QString());
        return;
    }

    ui->Label3->setEnabled(false);
    ui->Edit1->setEnabled(false);
    ui->Button1->setEnabled(false);
    ui->Button2->setEnabled(true);
    ui->Label4->setEnabled(true);
    ui->Label5->SetCaption(IntToStr(SpielpraxisZustand.aktuellerZat));
    ui->Label5->setEnabled(true);
    ui->Label7->setEnabled(true);
    ui->Label8->setEnabled(true);
    ui->Label9->setEnabled(true);
    ui->Label3->hide();
    ui->Edit1->hide();
    ui->Button1->hide();
    ui->Button2->show();
    ui->Label4->show();
    ui->Label5->SetCaption(IntToStr(SpielpraxisZustand.aktuellerZat));
    ui->Label5->show();
    ui->RadioButton1->show();
    ui->RadioButton2->show();
    ui->RadioButton3->show();
    ui->Label7->show();
    ui->Label8->show();
    ui->Label9->show();
    ui->RadioButton1->SetChecked(true);
    ui->RadioButton2->SetChecked(false);
    ui->RadioButton3->SetChecked(false);
    ui->Label8->SetCaption(IntToStr(SpielpraxisZustand.spielpraxis));
}

void TSpielpraxis::Button2Click(TObject* /*Sender*/)
{
    ui->Label5->SetCaption(IntToStr(SpielpraxisZustand.aktuellerZat));
    Einsatzart einsatz = Einsatzart::NichtGespielt;
    if (ui->RadioButton2->Checked()) einsatz = Einsatzart::NeunzigMinuten;
    else if (ui->RadioButton3->Checked()) einsatz = Einsatzart::Teilspiel;
    SpielpraxisZustand.spielpraxis = BerechneSpielpraxis({SpielpraxisZustand.spielpraxis, einsatz}).spielpraxis;
    ui->Label8->SetCaption(IntToStr(SpielpraxisZustand.spielpraxis));

    if (SpielpraxisZustand.aktuellerZat < SpielpraxisZustand.zielZat) {
        ++SpielpraxisZustand.aktuellerZat;
        ui->Label5->SetCaption(IntToStr(SpielpraxisZustand.aktuellerZat));
    } else {
        // The target ZAT is done: only closing the window starts anew.
        ui->Button2->setText(QStringLiteral("Fertig"));
        ui->Button2->setEnabled(false);
    }
}

void TSpielpraxis::RadioButton1Click(TObject* /*Sender*/)
{
    ui->RadioButton1->SetChecked(true);
    ui->RadioButton2->SetChecked(false);
    ui->RadioButton3->SetChecked(false);
}

void TSpielpraxis::RadioButton2Click(TObject* /*Sender*/)
{
    ui->RadioButton1->SetChecked(false);
    ui->RadioButton2->SetChecked(true);
    ui->RadioButton3->SetChecked(false);
}

void TSpielpraxis::RadioButton3Click(TObject* /*Sender*/)
{
    ui->RadioButton1->SetChecked(false);
    ui->RadioButton2->SetChecked(false);
    ui->RadioButton3->SetChecked(true);
}

void TSpielpraxis::FormClose()
{
    ui->Label3->setEnabled(true);
    ui->Edit1->setEnabled(true);
    ui->Button1->setEnabled(true);
    ui->Button2->setEnabled(false);
    ui->Label4->setEnabled(false);
    SpielpraxisZustand.aktuellerZat = 1;
    ui->Label5->SetCaption("1");
    ui->Label5->setEnabled(false);
    ui->Label7->setEnabled(false);
    ui->Label8->setEnabled(false);
    ui->Label9->setEnabled(false);
    ui->Label3->show();
    ui->Edit1->show();
    ui->Button1->show();
    ui->Button2->hide();
    ui->Label4->hide();
    ui->Label5->hide();
    ui->RadioButton1->hide();
    ui->RadioButton2->hide();
    ui->RadioButton3->hide();
    ui->Label7->hide();
    ui->Label8->hide();
    ui->Label9->hide();
    ui->RadioButton1->SetChecked(false);
    ui->Edit1->setText(QString());
    ui->Button2->setText(QStringLiteral("Berechnung durchführen"));
    SpielpraxisZustand.spielpraxis = 100;
}
