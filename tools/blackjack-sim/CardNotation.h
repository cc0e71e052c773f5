// How a card is written in the transcript: its rank "A", "2" … "10", "J", "Q", "K" followed by its suit "C", "D", "S" or "H".
#pragma once

#include <string>

#include "tools/blackjack-sim/RoundRecord.h"

namespace sim {

// "?" for a rank or suit the table never deals.
std::string CardName(const SeenCard& card);

}  // namespace sim
