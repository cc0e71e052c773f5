// The table's amounts (credits, bet, win, stack) live as decimal text in their labels: read back with atoi, written with intTostring.
#pragma once

namespace engine {
class LabelBMFont;
}

// The label's text as an integer (atoi semantics); 0 for a missing label.
int ReadAmount(const engine::LabelBMFont* label);
// Writes the amount as decimal text; a missing label is skipped.
void WriteAmount(engine::LabelBMFont* label, int amount);
