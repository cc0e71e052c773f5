// The shuffle's random source: the 48-bit linear congruential generator of lrand48 / srand48, kept here.
#pragma once

// A non-negative 31-bit random integer from the process-wide 48-bit generator: the next value
// lrand48() would give after the same seeding.
long do_lrand48();
// Seeds the process-wide generator as srand48(seed) does; the shuffle seeds it with the game
// clock's whole seconds.
void do_srand48(int seed);
