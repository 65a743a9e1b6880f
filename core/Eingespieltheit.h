#pragma once

#include <cstdint>

// A team's hidden cohesion value, estimated from its squad changes since the
// club was founded, and the deduction it causes on every single skill.

struct EingespieltheitEingabe {
    std::int32_t gekauft = 0;    // players bought
    std::int32_t geliehen = 0;   // players borrowed; asked for, but without weight
    std::int32_t verkauft = 0;   // players sold
    std::int32_t verliehen = 0;  // players loaned out
    std::int32_t jugend = 0;     // players taken from the youth team
    std::int32_t monate = 0;     // KVMonate since founding
};

struct EingespieltheitErgebnis {
    std::int32_t eingespieltheit = 0;
    std::int32_t abzug = 0;  // percent; negative above 119
};

// Cohesion = 50 - 2 x bought - sold - 2 x loaned out - 2 x youth + 3 x months;
// the deduction is (100 - cohesion) / 20 truncated toward zero, so it is 0 for
// the whole band 81 to 119. Counts beyond 32 bits wrap around as two's
// complement.
EingespieltheitErgebnis BerechneEingespieltheit(const EingespieltheitEingabe& eingabe);
