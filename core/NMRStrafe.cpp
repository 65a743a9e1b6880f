#include "core/NMRStrafe.h"

NMRStrafeErgebnis BerechneNMRStrafe(const NMRStrafeEingabe& eingabe)
{
    NMRStrafeErgebnis ergebnis;
    const std::int32_t groesse = eingabe.stadiongroesse;
    if (groesse <= 4) {
        ergebnis.status = NMRStrafeStatus::zuKlein;
        return ergebnis;
    }
    if (groesse > 500000) {
        ergebnis.status = NMRStrafeStatus::zuGross;
        return ergebnis;
    }
    ergebnis.status = NMRStrafeStatus::berechnet;
    // Integer division truncates; the rate is at least 1 for sizes from 5 on.
    const std::int32_t rate = groesse / 5;
    for (int i = 0; i < NMRSpielarten; ++i) {
        ergebnis.strafe[i] = groesse * Spielartfaktor[i];
        ergebnis.dauer[i] = ergebnis.strafe[i] / rate;
    }
    return ergebnis;
}
