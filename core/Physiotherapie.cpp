#include "core/Physiotherapie.h"

#include <string>

PhysiotherapieErgebnis BerechnePhysiotherapie(const PhysiotherapieEingabe& eingabe)
{
    const std::int32_t fitness = eingabe.fitness;
    PhysiotherapieErgebnis ergebnis;
    // The tests overlap on purpose: a negative fitness is an input error and
    // still ends with the remark that the player cannot go.
    if (fitness < 0 || fitness > 99) {
        ergebnis.eingabefehler = true;
        ergebnis.text = PhysiotherapieBereichshinweis;
    }
    if (fitness < 50) {
        ergebnis.text = "Der Spieler kann nicht zum Physiotherapeuten!";
    }
    if (fitness == 99) {
        ergebnis.text = "Man kann auch Geld verschenken!";
    }
    if (fitness >= 50 && fitness <= 98) {
        ergebnis.text = std::to_string(1000 * fitness - 40000);
    }
    return ergebnis;
}
