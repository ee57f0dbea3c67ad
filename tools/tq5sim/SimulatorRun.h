#pragma once

#include "SimulatorOptions.h"

// Runs the simulated device until told to quit (stdin "quit", SIGTERM,
// SIGINT, SIGHUP); returns the process's exit code. Announces on stdout, one
// line each: "plugged <tty> <slave path>", "unplugged <tty>", and "ready" once
// the tree stands.
int RunSimulator(const SimulatorOptions& options);
