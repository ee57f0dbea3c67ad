#pragma once

#include <string>

// A USB-serial port as it appears in sysfs and /dev.
struct FakeUsbPort {
    std::string TtyName = "ttyUSB0"; // ttyUSBn (usb-serial layout) or ttyACMn (CDC ACM layout)
    std::string SlavePath;           // the node the dev entry points at
    std::string Product = "Quorva Doppler USB";
    std::string Serial = "TQ5-000123"; // empty: the device has no serial number
    std::string VendorId = "5154";
    std::string ProductId = "0005";
    std::string UsbPath; // the USB port, "1-2"; empty: one made from the tty number
};

// A sysfs and /dev of our own in folders of our own, laid out as the kernel
// lays out the real ones, so that port discovery reads it exactly as it reads
// /sys. Plugging a port in creates its entries, pulling it out removes them;
// either happens in one step as discovery sees it.
class FakeDeviceTree {
public:
    // Creates the roots when they do not exist yet.
    FakeDeviceTree(std::string sysfsRoot, std::string devRoot);
    // Removes the entries of every port still plugged in.
    ~FakeDeviceTree();
    FakeDeviceTree(const FakeDeviceTree&) = delete;
    FakeDeviceTree& operator=(const FakeDeviceTree&) = delete;

    bool Plug(const FakeUsbPort& port);
    bool Unplug(const std::string& ttyName);
    bool IsPlugged(const std::string& ttyName) const;

    // An on-board UART ("ttyS0"); type 0 is the driver's placeholder for a
    // UART that is not there.
    bool AddOnBoardPort(const std::string& ttyName, int type, const std::string& nodeTarget = {});
    // A terminal without a device behind it, such as "tty0" or "console".
    bool AddVirtualTerminal(const std::string& ttyName);

    const std::string& SysfsRoot() const { return sysfsRoot_; }
    const std::string& DevRoot() const { return devRoot_; }
    const std::string& LastError() const { return error_; }

private:
    bool Fail(const std::string& what);
    std::string UsbPathOf(const FakeUsbPort& port) const;

    std::string sysfsRoot_;
    std::string devRoot_;
    std::string error_;
};
