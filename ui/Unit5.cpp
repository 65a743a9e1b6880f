#include "ui/Unit5.h"

#include "ui_Unit5.h"

#include "core/Erfahrung.h"
#include "platform/Conversions.h"

TErfahrung* Erfahrung = nullptr;
TErfahrungZustand ErfahrungZustand;

TErfahrung::TErfahrung(TApplication* owner) : TForm(owner), ui(std::make_unique<Ui::Erfahrung>())
{
    Gestalte(*ui);
    Connect(ui->Button1, &QPushButton::clicked, this, &TErfahrung::Button1Click);
}

TErfahrung::~TErfahrung() = default;

namespace {

std::int32_t AnzahlSpiele(const TEdit* feld)
{
    return feld->text().isEmpty() ? 0 : StrToInt(Ss(feld->text()));
}

}  // namespace

void TErfahrung::Button1Click(TObject* /*Sender*/)
{
    // A typed value is always the starting point; only an empty field lets the
    // manager add further matches to the last result.
    if (!ui->Edit1->text().isEmpty()) {
        ErfahrungZustand.erfahrungswert = StrToInt(Ss(ui->Edit1->text()));
        if (ErfahrungZustand.erfahrungswert < 0 || ErfahrungZustand.erfahrungswert > 99) {
            ErfahrungZustand.erfahrungswert = 0;
            ui->Edit1->setText(QStringLiteral("0"));
            Application->MessageBox(QStringLiteral("Deine Eingabe liegt nicht im Bereich von 0-99 !"),
                                    QStringLiteral("Fehler bei der Eingabe"), MB_OK);
        }
    }

    ErfahrungEingabe eingabe;
    eingabe.erfahrungswert = ErfahrungZustand.erfahrungswert;
    eingabe.freundschaftsspiele = AnzahlSpiele(ui->Edit2);
    eingabe.ligaspiele = AnzahlSpiele(ui->Edit3);
    eingabe.pokalspieleNational = AnzahlSpiele(ui->Edit4);
    eingabe.pokalspieleInternational = AnzahlSpiele(ui->Edit5);

    const ErfahrungErgebnis ergebnis = BerechneErfahrung(eingabe);
    ErfahrungZustand.erfahrungswert = ergebnis.neuerErfahrungswert;
    ui->Label12->SetCaption(IntToStr(ergebnis.neuerErfahrungswert));
    ui->Label14->SetCaption(IntToStr(ergebnis.fehlendePunkte));
}
