#pragma once

#include <QString>

// What the device's information line tells about the device: its reply to
// the information request as the recording list logs it ("4952" for "IR",
// then the information bytes in hex), or the same facts as plain text.
struct DeviceInfo {
    QString Model;           // the leading printable letters, e.g. "TQ5"
    QString SoftwareVersion; // the two bytes after them as "1.02"; empty when absent
};
DeviceInfo ParseDeviceInfo(const QString& line);
