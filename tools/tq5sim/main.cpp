/*
 * Turns the command-line arguments into options and runs the simulator, unless parsing fails or
 * help was shown.
 */
#include "SimulatorOptions.h"
#include "SimulatorRun.h"

#include <cstdio>

int main(int argc, char** argv)
{
    SimulatorOptions options;
    std::string error;
    if (!ParseSimulatorOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::fprintf(stderr, "tq5sim: %s (try --help)\n", error.c_str());
        return 2;
    }
    // Showing help counts as success and starts no simulation.
    return options.HelpShown ? 0 : RunSimulator(options);
}
