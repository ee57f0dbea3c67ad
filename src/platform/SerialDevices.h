#pragma once

#include <optional>
#include <string>
#include <vector>

// A serial device the system knows under a COM name, as the device manager
// of the desktop this program came from would list it.
struct SerialDevice {
    std::string ComName;     // "COM3"
    std::string Description; // "Quorva Doppler USB"; an on-board UART is "Communications Port"
    bool Usb = false;        // the port sits on a USB device
    bool Present = false;    // plugged in now; false for a remembered device
    std::string TtyName;     // "ttyUSB0"; empty when absent
    std::string NodePath;    // the device node to open; empty when absent

    // "<Description> (COMn)"
    std::string FriendlyName() const { return Description + " (" + ComName + ")"; }
};

// The serial devices of this machine with their COM names. Numbers stay with
// a device across replugs and restarts; a device seen before keeps its
// number while it is unplugged, so that no other device takes it.
namespace SerialDevices {
// Every device with a COM name: the present ones and the remembered absent
// ones, by number. Empty optional when the system's device list cannot be read.
std::optional<std::vector<SerialDevice>> Installed();
// Only the devices plugged in now.
std::optional<std::vector<SerialDevice>> Present();
// The device node of the present device that holds a port name such as
// "COM5" or "\\.\COM5"; empty when no present device holds it.
std::string NodeOfPortName(const std::string& portName);

// Where the device list and the device nodes are read from: /sys and /dev,
// unless TQ5_SYSFS_ROOT and TQ5_DEV_ROOT name other folders.
std::string SysfsRoot();
std::string DevRoot();
// The file that remembers the numbers; empty when the user has no state
// folder, in which case numbers are kept for the current call only.
std::string StateFilePath();
} // namespace SerialDevices
