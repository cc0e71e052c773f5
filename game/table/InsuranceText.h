// The insurance message: the "amountcondition" text followed by the insurance cost, bounded to 99 characters.
#pragma once

#include <string>

// The longest insurance message the table shows, in bytes.
inline constexpr size_t kInsuranceTextMax = 99;

// "<text> <cost>", as by "%s %d", never longer than kInsuranceTextMax bytes. When it would be longer
// the text is shortened (at a UTF-8 character boundary), so the cost itself always shows.
std::string FormatInsuranceCost(const std::string& text, int cost);
