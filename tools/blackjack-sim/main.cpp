// blackjack-sim: plays rounds of the real table headless and prints what they returned (see --help).
#include <iostream>
#include <string>
#include <vector>

#include "tools/blackjack-sim/Simulator.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return sim::SimulatorMain(args, std::cout, std::cerr);
}
