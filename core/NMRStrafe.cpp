/*
 * Turns a stadium size into a fine and a duration per kind of match, or into a status alone when
 * the size is out of bounds.
 */
#include "core/NMRStrafe.h"

NMRStrafeErgebnis BerechneNMRStrafe(const NMRStrafeEingabe& eingabe)
{
    NMRStrafeErgebnis ergebnis;
    const std::int32_t groesse = eingabe.stadiongroesse;
    if (groesse < KleinstesNMRStadion) {
        ergebnis.status = NMRStrafeStatus::zuKlein;
        return ergebnis;
    }
    if (groesse > GroesstesNMRStadion) {
        ergebnis.status = NMRStrafeStatus::zuGross;
        return ergebnis;
    }
    ergebnis.status = NMRStrafeStatus::berechnet;
    // Integer division truncates; the rate is at least 1 for the smallest size.
    const std::int32_t rate = groesse / 5;
    for (int i = 0; i < NMRSpielarten; ++i) {
        ergebnis.strafe[i] = groesse * Spielartfaktor[i];
        // The truncated rate makes durations jump at small sizes: size 9 has rate 1, so 18 / 1
        // gives 18, while size 10 has rate 2 and 20 / 2 gives 10.
        ergebnis.dauer[i] = ergebnis.strafe[i] / rate;
    }
    return ergebnis;
}
