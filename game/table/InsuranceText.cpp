// The insurance message: the "amountcondition" text followed by the insurance cost, bounded to 99 characters.
#include "game/table/InsuranceText.h"

#include <cstdio>

std::string FormatInsuranceCost(const std::string& text, int cost) {
    char amount[16];  // " -2147483648" and its terminator fit
    const int amountLength = std::snprintf(amount, sizeof amount, " %d", cost);
    const size_t amountSize = amountLength > 0 ? static_cast<size_t>(amountLength) : 0;
    size_t keep = text.size();
    if (keep + amountSize > kInsuranceTextMax) {
        keep = kInsuranceTextMax - amountSize;
        // Never cut a multi-byte character in two: step back over continuation bytes.
        while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
    }
    std::string message(text, 0, keep);
    message.append(amount, amountSize);
    return message;
}
