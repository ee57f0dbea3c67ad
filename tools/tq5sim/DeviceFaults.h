#pragma once

#include "SimulatedDevice.h"

#include <cstdint>
#include <span>
#include <string_view>

// The faults the simulated device can play, one row each: the simulator's
// option that asks for it, what the option's help says, and how its value
// sets the device's options. The simulator's command line, its help and the
// transfer soak all read this table.
struct DeviceFault {
    std::string_view option;    // without the dashes: "short-transfer"
    std::string_view valueName; // empty: a flag without a value
    std::string_view help;
    // Sets the fault from the option's value; false when the value is bad.
    bool (*set)(std::string_view value, SimulatedDeviceOptions& device);
};

std::span<const DeviceFault> DeviceFaults();

// Sets the fault the option names; false for an unknown option or a bad value.
bool SetDeviceFault(std::string_view option, std::string_view value, SimulatedDeviceOptions& device);

// A whole number in [low, high], "0x" hex allowed; false for anything else.
bool WholeNumber(std::string_view text, int64_t low, int64_t high, int64_t& value);
