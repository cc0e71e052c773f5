// Amounts and totals as the table writes them: the decimal text of an integer ("%d").
#include "game/table/IntToString.h"

#include <charconv>

std::string intTostring(int value) {
    // The same text as "%d", without printf's format parsing: amounts and totals are written
    // several times a round.
    char text[16];  // "-2147483648" fits with room to spare
    const std::to_chars_result end = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end.ptr);
}
