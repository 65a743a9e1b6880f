#include "ui/Unit10.h"

#include "ui_Unit10.h"

#include "platform/Conversions.h"

#include <array>
#include <string>

TWerbevertrag* Werbevertrag = nullptr;
TWerbevertragZustand WerbevertragZustand;

namespace {

// The radio items in the order they are listed.
constexpr std::array<std::int32_t, 3> Teamanzahlen = {10, 18, 20};

struct Erfolgseintrag {
    const char* text;
    Saisonerfolg code;
};

constexpr std::array<Erfolgseintrag, 6> Erfolgseintraege = {{
    {"Meister", Saisonerfolg::meister},
    {"KV/KVC-Qualy", Saisonerfolg::kvKvcQualy},
    {"KVE", Saisonerfolg::kve},
    {"KVE-Qualy", Saisonerfolg::kveQualy},
    {"weiterer Aufsteiger", Saisonerfolg::weitererAufsteiger},
    {"Nichtabstieg", Saisonerfolg::nichtabstieg},
}};

std::int32_t Zahl(const TEdit* feld)
{
    return StrToInt(Ss(feld->text()));
}

}  // namespace

TWerbevertrag::TWerbevertrag(TApplication* owner) : TForm(owner), ui(std::make_unique<Ui::Werbevertrag>())
{
    Gestalte(*ui);
    WerbevertragZustand = TWerbevertragZustand{};
    Connect(ui->BAuswertung, &QPushButton::clicked, this, &TWerbevertrag::BAuswertungClick);
    Connect(ui->RGLigazugehorigkeit, &TRadioGroup::Click, this, &TWerbevertrag::RGLigazugehorigkeitClick);
    Connect(ui->RGTeamanzahl, &TRadioGroup::Click, this, &TWerbevertrag::RGTeamanzahlClick);
    Connect(ui->RGWerbevertragswahl, &TRadioGroup::Click, this, &TWerbevertrag::RGWerbevertragswahlClick);
    Connect(ui->CoBTabellenplatz, &TComboBox::Change, this, &TWerbevertrag::CoBTabellenplatzChange);
    Connect(ui->CoBErfolg, &TComboBox::Change, this, &TWerbevertrag::CoBErfolgChange);
}

TWerbevertrag::~TWerbevertrag() = default;

void TWerbevertrag::BAuswertungClick(TObject* /*Sender*/)
{
    // Each field is stored as soon as it converts: a later field that does not
    // convert leaves the earlier ones stored and the results as they were.
    WerbevertragEingabe& eingabe = WerbevertragZustand.eingabe;
    eingabe.heimpunkte = Zahl(ui->EHeimpunkte);
    eingabe.heimtore = Zahl(ui->EHeimtore);
    eingabe.auswaertspunkte = Zahl(ui->EAuspunkte);
    eingabe.auswaertstore = Zahl(ui->EAustore);
    eingabe.stadiongroesse = Zahl(ui->EStadiongroesse);

    eingabe.auslastung = ui->RGStadionauslastung->ItemIndex();
    eingabe.fairstesTeam = ui->CBFairTeam->Checked();
    eingabe.torschuetzenkoenig = ui->CBTorschuetze->Checked();
    eingabe.vorlagenkoenig = ui->CBVorlagen->Checked();
    eingabe.liga = WerbevertragZustand.liga;
    eingabe.teamanzahl = WerbevertragZustand.teamanzahl;
    eingabe.vertrag = WerbevertragZustand.vertrag;
    eingabe.tabellenplatz = WerbevertragZustand.tabellenplatz;
    eingabe.saisonerfolg = WerbevertragZustand.saisonerfolg;
    WerbevertragZustand.ergebnis = BerechneWerbevertrag(eingabe);

    const WerbevertragErgebnis& e = WerbevertragZustand.ergebnis;
    ui->LErfolgsp->SetCaption(FloatToStr(e.erfolgspraemie));
    ui->LGrundp->SetCaption(IntToStr(e.grundpraemie));
    ui->LFairTeamp->SetCaption(IntToStr(e.fairplaypraemie));
    ui->LTorschutzenp->SetCaption(IntToStr(e.torschuetzenpraemie));
    ui->LVorlagenp->SetCaption(IntToStr(e.vorlagenpraemie));
    ui->LPunktep->SetCaption(FloatToStr(e.punktepraemie));
    ui->LTorep->SetCaption(FloatToStr(e.torepraemie));
    // The whole euros may pass the 32-bit range for a large stadium.
    ui->LAuslastungsp->SetCaption(IntToStr(GanzeEuro(e.auslastungspraemie)));
    ui->LGesamtp->SetCaption(FloatToStr(e.gesamt));
}

void TWerbevertrag::RGLigazugehorigkeitClick(TObject* /*Sender*/)
{
    WerbevertragZustand.liga = ui->RGLigazugehorigkeit->ItemIndex() + 1;
    if (WerbevertragZustand.liga == 1) {
        ui->CoBErfolg->SetItems({"Meister", "KV/KVC-Qualy", "KVE", "KVE-Qualy", "Nichtabstieg"});
    } else {
        ui->CoBErfolg->SetItems({"Meister", "weiterer Aufsteiger", "Nichtabstieg"});
    }
}

void TWerbevertrag::RGTeamanzahlClick(TObject* /*Sender*/)
{
    const int index = ui->RGTeamanzahl->ItemIndex();
    if (index < 0 || index >= static_cast<int>(Teamanzahlen.size())) return;
    WerbevertragZustand.teamanzahl = Teamanzahlen[static_cast<std::size_t>(index)];
    QStringList plaetze;
    for (std::int32_t platz = 1; platz <= WerbevertragZustand.teamanzahl; ++platz) plaetze << Qs(IntToStr(platz));
    ui->CoBTabellenplatz->SetItems(plaetze);
}

void TWerbevertrag::RGWerbevertragswahlClick(TObject* /*Sender*/)
{
    WerbevertragZustand.vertrag = ui->RGWerbevertragswahl->ItemIndex() + 1;
}

void TWerbevertrag::CoBTabellenplatzChange(TObject* /*Sender*/)
{
    // Typed text that equals no entry selects none; the empty text of no
    // selection then fails to convert.
    WerbevertragZustand.tabellenplatz = StrToInt(Ss(ui->CoBTabellenplatz->SelectedText()));
}

void TWerbevertrag::CoBErfolgChange(TObject* /*Sender*/)
{
    const std::string text = Ss(ui->CoBErfolg->SelectedText());
    for (const Erfolgseintrag& eintrag : Erfolgseintraege) {
        if (text == eintrag.text) {
            WerbevertragZustand.saisonerfolg = eintrag.code;
            return;
        }
    }
}
