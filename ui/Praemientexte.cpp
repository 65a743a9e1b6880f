#include "ui/Praemientexte.h"

#include "platform/Umwandlungen.h"

Praemientexte AlsPraemientexte(const WerbevertragErgebnis& e)
{
    // The whole euros may pass the 32-bit range for a large stadium.
    return {FloatToStr(e.erfolgspraemie),
            IntToStr(e.grundpraemie),
            IntToStr(e.torschuetzenpraemie),
            IntToStr(e.vorlagenpraemie),
            IntToStr(e.fairplaypraemie),
            FloatToStr(e.punktepraemie),
            FloatToStr(e.torepraemie),
            IntToStr(GanzeEuro(e.auslastungspraemie)),
            FloatToStr(e.gesamt)};
}
