#pragma once

#include <optional>
#include <string>
#include <vector>

// Which of the ports the system knows is the TQ-5's: the present ports in
// ordinal key order, the first whose description names the device (or the
// generic Japanese USB serial driver, which ranks the same) wins.
struct PortSearchResult {
    bool Enumerated = false;            // the system's port list could be read
    std::vector<std::string> PortLines; // "<description>(COMn)" for every present port
    std::optional<std::string> Chosen;  // "COMn" of the first match
};

PortSearchResult SearchDevicePort();

// Whether a port description names the device.
bool NamesTheDevice(const std::string& description);
