#pragma once

// The system's request to end the process (the session ends, the machine
// shuts down, Ctrl+C in a terminal) as a descriptor that becomes readable,
// so that the program can still end in order on its main thread: the device
// told goodbye, the port closed, the threads joined.
namespace TerminationRequest {
// Catches SIGTERM, SIGINT and SIGHUP from now on; returns the descriptor to
// watch, or -1 when it cannot be made (the signals then keep their default).
int Watch();
// Reads away what the signals wrote, so the descriptor waits again.
void Drain();
// Gives the signals back their default action.
void Unwatch();
} // namespace TerminationRequest
