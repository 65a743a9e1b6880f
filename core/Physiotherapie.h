#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What a visit at the physiotherapist costs, by the player's fitness, or why
// there is none.

// The remark for a fitness outside 0 to 99.
inline constexpr std::string_view PhysiotherapieBereichshinweis = "Fitness zwischen 50-99 wählen!";

struct PhysiotherapieEingabe {
    std::int32_t fitness = 0;
};

struct PhysiotherapieErgebnis {
    bool eingabefehler = false;  // fitness outside 0 to 99
    std::string text;            // the remark or the cost in euros, as shown
};

// A fitness below 50 counts as injured: such a player cannot go, even when the
// value is a negative input error. At 99 the visit is wasted money; from 50 to
// 98 it costs 1000 euros per fitness point above 40.
PhysiotherapieErgebnis BerechnePhysiotherapie(const PhysiotherapieEingabe& eingabe);
