// Amounts and totals as the table writes them: the decimal text of an integer ("%d").
#pragma once

#include <string>

// The decimal text of `value`, as by "%d". Returned by value, so the caller owns the copy.
std::string intTostring(int value);
