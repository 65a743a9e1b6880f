#include "core/Eingespieltheit.h"

namespace {

std::uint32_t U(std::int32_t wert)
{
    return static_cast<std::uint32_t>(wert);
}

}  // namespace

EingespieltheitErgebnis BerechneEingespieltheit(const EingespieltheitEingabe& eingabe)
{
    // Huge counts must wrap like 32-bit machine arithmetic instead of being
    // undefined, so the value is formed unsigned and converted back.
    const std::uint32_t wert = 50u - 2u * U(eingabe.gekauft) - U(eingabe.verkauft) - 2u * U(eingabe.verliehen) -
                               2u * U(eingabe.jugend) + 3u * U(eingabe.monate);

    EingespieltheitErgebnis ergebnis;
    ergebnis.eingespieltheit = static_cast<std::int32_t>(wert);
    // 100 - value wraps too (value near the lower end); the division itself
    // cannot overflow with a divisor of 20 and truncates toward zero.
    const auto abstand = static_cast<std::int32_t>(100u - wert);
    ergebnis.abzug = abstand / 20;
    return ergebnis;
}
