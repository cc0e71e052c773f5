// The shuffle's random source: thin wrappers over the C library's 48-bit generator (lrand48 / srand48).
#include "game/table/Random48.h"

#include <cstdlib>

long do_lrand48() { return lrand48(); }

void do_srand48(int seed) { srand48(seed); }
