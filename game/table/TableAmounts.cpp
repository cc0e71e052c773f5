// The table's amounts (credits, bet, win, stack) live as decimal text in their labels: read back with atoi, written with intTostring.
#include "game/table/TableAmounts.h"

#include <cstdlib>

#include "engine/scene/label_bmfont.h"
#include "game/table/IntToString.h"

int ReadAmount(const engine::LabelBMFont* label) {
    return label ? std::atoi(label->getString().c_str()) : 0;
}

void WriteAmount(engine::LabelBMFont* label, int amount) {
    if (label) label->setString(intTostring(amount));
}
