// The shuffle's random source: thin wrappers over the C library's 48-bit generator (lrand48 / srand48).
#pragma once

// A non-negative 31-bit random integer from the process-wide 48-bit generator.
long do_lrand48();
// Seeds the process-wide generator; the shuffle seeds it with the game clock's whole seconds.
void do_srand48(int seed);
