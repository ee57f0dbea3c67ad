#pragma once

#include <QString>

// What the user is told when the device's port is there but this user may
// not open it: which port and device node, and the two ways to get access.
namespace SerialAccessNotice {
// port: "COM5"; node: "/dev/ttyUSB0".
QString Text(const QString& port, const QString& node);
} // namespace SerialAccessNotice
