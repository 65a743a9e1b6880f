#pragma once

#include "core/Werbevertrag.h"

#include <array>
#include <string>

// The eight premiums and the season total as the advertising window shows
// them, top to bottom: success, base, top scorer, top assister, fair play,
// points, goals, stadium utilisation (whole euros), total. The comparison
// shows each contract's column the same way.
using Praemientexte = std::array<std::string, 9>;
Praemientexte AlsPraemientexte(const WerbevertragErgebnis& ergebnis);
