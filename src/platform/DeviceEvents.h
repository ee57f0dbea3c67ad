#pragma once

#include <memory>

// The system's word that a serial device came, went or changed, so that the
// link can rest until something happens instead of looking every second. On
// the machine's own device tree the word comes from udev; on a tree named by
// TQ5_SYSFS_ROOT (the simulator's, the tests') from the file system's
// notifications on that tree.
class DeviceEvents {
public:
    // Null where no such word can be had (udev not running, no
    // notifications, or TQ5_DEVICE_EVENTS=off): the caller looks every
    // second instead.
    static std::unique_ptr<DeviceEvents> Create();

    virtual ~DeviceEvents() = default;
    // Takes what has come, without waiting: true when a serial device may
    // have come, gone or changed since the call before. One thread at a time.
    virtual bool TakeChanges() = 0;
};
