// The insurance message: the "amountcondition" text followed by the insurance cost, bounded to 99 characters.
#include "game/table/InsuranceText.h"

#include "game/table/IntToString.h"

std::string FormatInsuranceCost(const std::string& text, int cost) {
    const std::string amount = " " + intTostring(cost);
    size_t keep = text.size();
    if (keep + amount.size() > kInsuranceTextMax) {
        keep = kInsuranceTextMax - amount.size();
        // Never cut a multi-byte character in two: step back over continuation bytes.
        while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
    }
    return text.substr(0, keep) + amount;
}
