#pragma once

#include "device/SerialPort.h"

#include <optional>
#include <string>
#include <vector>

// The rules by which the port discovery of TSerialPort reads friendly names,
// apart from where the names come from, so that they can be checked on any list.
namespace PortDiscovery {

// The three device lists searched, always in this order. On this system:
// USB devices that carry a serial port; every serial port (the "Ports" setup
// class, on-board UARTs included); every serial port again as the COM port
// interface. The serial-port list comes last and decides the result.
enum class InterfaceClass { UsbDevice, PortsSetupClass, ComPort };
inline constexpr InterfaceClass InterfaceClasses[] = {
    InterfaceClass::UsbDevice, InterfaceClass::PortsSetupClass, InterfaceClass::ComPort};

// The friendly names of one list, in list order; all installed devices, or
// only those present now. Empty optional when the list cannot be obtained.
using NameSet = std::optional<std::vector<std::string>>;
std::vector<NameSet> InterfaceClassSets(bool presentOnly);

// Adds the ports named in one list to the map; the result is whether the
// last non-empty name in the list contained "COM".
bool WalkPortSet(const std::vector<std::string>& friendlyNames, TPortMap& map);
// Walks every list that could be obtained; the last one walked gives the result.
bool EnumerateSets(const std::vector<NameSet>& sets, TPortMap& map);
// Whether some list that could be obtained names the port ("COM5" or "\\.\COM5").
bool SetsHavePort(const std::vector<NameSet>& sets, const std::string& portName);
// Whether some name in the list carries the port number (the text of PortNumberOf).
bool SetHasPortNumber(const std::vector<std::string>& friendlyNames, const std::string& number);

} // namespace PortDiscovery
