// Amounts and totals as the table writes them: the decimal text of an integer ("%d").
#include "game/table/IntToString.h"

#include <cstdio>

std::string intTostring(int value) {
    char text[16];  // "-2147483648" and its terminator fit with room to spare
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}
