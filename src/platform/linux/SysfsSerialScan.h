#pragma once

#include <optional>
#include <string>
#include <vector>

// A serial port found in sysfs, before it has a COM name.
struct ScannedSerialPort {
    std::string TtyName;     // "ttyUSB0"
    std::string Description; // USB product string, or "Communications Port"
    std::string Identity;    // stays the same when the device is plugged in again
    bool Usb = false;
};

// The serial ports under <sysfsRoot>/class/tty, sorted by name: entries with
// a device link, not virtual, and not an on-board placeholder without a UART.
// Empty optional when the class folder cannot be read at all.
std::optional<std::vector<ScannedSerialPort>> ScanSerialPorts(const std::string& sysfsRoot);
