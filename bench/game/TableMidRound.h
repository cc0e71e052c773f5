// The benchmarks' mid-round table: a split dealt and played to the second hand, the player to move.
#pragma once

#include "game/table/Rules.h"
#include "platform/headless/HeadlessTable.h"

namespace bench_table {

// Bets 50 on a stacked shoe, splits the eights and hits the main hand, every card landed. False when
// the table is not then waiting for the player in an open round.
inline bool playToMidRound(HeadlessTable& table) {
    table.pressChip(50);
    table.stackShoe({"8S", "8H", "9D", "7C", "3S", "2H", "4D"});
    table.press("btndeal");
    table.runFor(0.85);
    table.press("btndeal");  // Yes to the split
    table.runFor(0.85);
    table.press("btnbet");  // a hit on the main hand
    table.runFor(0.85);
    return table.canPress("btndeal") && !table.rules().IsRoundSettled();
}

}  // namespace bench_table
