#pragma once

#include "FakeDeviceTree.h"
#include "SimulatedDevice.h"

#include <cstdint>
#include <string>
#include <vector>

// Everything the tq5sim program is told on its command line.
struct SimulatorOptions {
    SimulatedDeviceOptions Device;
    FakeUsbPort Port;                    // the device's own port; SlavePath is filled in when plugged
    std::vector<std::string> ExtraPorts; // descriptions of further ports that never answer
    std::string SysfsRoot;
    std::string DevRoot;
    int64_t UnplugAfterMs = -1;  // pull the plug this long after the start
    int64_t ReplugAfterMs = -1;  // and plug it in again this long after that
    bool ExitWithParent = false; // end when the process that started it ends
    int ParentPid = 0;           // that process
    bool HelpShown = false;      // the help text went to stdout; nothing more to do
};

// Reads the command line (arguments without the program name). False with the
// reason in error when an option is unknown, lacks its value or has a value
// out of range.
bool ParseSimulatorOptions(const std::vector<std::string>& arguments, SimulatorOptions& options,
                           std::string& error);
