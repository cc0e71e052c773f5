// Counts every allocation of the benchmark program, so a benchmark can report how many one step makes.
#pragma once

#include <cstdint>

namespace bench {

// Allocations made by the program so far.
int64_t allocations();

}  // namespace bench
