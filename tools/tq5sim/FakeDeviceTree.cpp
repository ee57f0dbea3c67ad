/*
 * Builds and tears down a fake sysfs and /dev below two chosen roots, so that port discovery can
 * run against simulated USB-serial ports. Plug writes a USB device folder with its attribute files
 * under devices/usb1 and links the /dev node to the given slave path; only then does it publish
 * the class/tty entry. Unplug withdraws that entry first and removes the device folder after.
 * Publishing and withdrawing each end in one rename, so a reader scanning class/tty sees an entry
 * whole or not at all. Failures keep their reason through Fail, which LastError reads back.
 */
#include "FakeDeviceTree.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace {
// Each attribute gets a trailing newline, as sysfs files read. The result is the stream's state
// after writing.
bool WriteText(const fs::path& file, const std::string& text)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text << '\n';
    return static_cast<bool>(out);
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.rfind(prefix, 0) == 0;
}

// "ttyUSB3" -> 3; names without a number give 0.
int NumberOf(const std::string& ttyName)
{
    // Counts back over trailing digits: "ttyUSB12" stops at index 6 and gives 12, while "console"
    // keeps digits at its size and gives 0.
    size_t digits = ttyName.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(ttyName[digits - 1])))
        --digits;
    return digits < ttyName.size() ? std::stoi(ttyName.substr(digits)) : 0;
}

// The class entry is put together beside its final place and renamed into
// it, so that a reader never sees an entry without its device link.
bool PublishClassEntry(const fs::path& classFolder, const std::string& ttyName, const std::string& deviceLink,
                       const std::string& type)
{
    std::error_code ec;
    // Staging sits beside class/tty, not inside it, so a half-built entry never shows in a listing
    // of class/tty. A staging folder left by an earlier failed call is cleared first.
    const fs::path staging = classFolder.parent_path() / (".staging-" + ttyName);
    fs::remove_all(staging, ec);
    fs::create_directories(staging, ec);
    if (ec)
        return false;
    fs::create_directory_symlink(deviceLink, staging / "device", ec);
    if (ec || (!type.empty() && !WriteText(staging / "type", type)))
        return false;
    WriteText(staging / "dev", "188:" + std::to_string(NumberOf(ttyName)));
    fs::rename(staging, classFolder / ttyName, ec);
    return !ec;
}

bool WithdrawClassEntry(const fs::path& classFolder, const std::string& ttyName)
{
    std::error_code ec;
    const fs::path entry = classFolder / ttyName;
    // symlink_status counts a class link whose target is gone as present. A missing entry returns
    // false, which Unplug reports as not plugged in.
    if (!fs::exists(fs::symlink_status(entry, ec)))
        return false;
    const fs::path gone = classFolder.parent_path() / (".gone-" + ttyName);
    fs::remove_all(gone, ec);
    // Renaming away first makes the entry vanish in one step; the slower remove_all then works on
    // a name readers never look at.
    fs::rename(entry, gone, ec);
    if (ec)
        return false;
    fs::remove_all(gone, ec);
    return true;
}
} // namespace

// Folders that exist already are no error. A failure is kept for LastError rather than thrown, so
// callers check LastError after constructing.
FakeDeviceTree::FakeDeviceTree(std::string sysfsRoot, std::string devRoot)
    : sysfsRoot_(std::move(sysfsRoot)), devRoot_(std::move(devRoot))
{
    std::error_code ec;
    fs::create_directories(fs::path(sysfsRoot_) / "class" / "tty", ec);
    fs::create_directories(fs::path(sysfsRoot_) / "devices", ec);
    fs::create_directories(devRoot_, ec);
    if (ec)
        Fail("cannot create " + sysfsRoot_ + " and " + devRoot_ + ": " + ec.message());
}

FakeDeviceTree::~FakeDeviceTree()
{
    std::error_code ec;
    std::vector<std::string> plugged;
    // Names are gathered before any Unplug, because Unplug renames and removes entries of the
    // folder being iterated. On-board and virtual ttys are left in place.
    for (fs::directory_iterator it(fs::path(sysfsRoot_) / "class" / "tty", ec);
         !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (StartsWith(name, "ttyUSB") || StartsWith(name, "ttyACM"))
            plugged.push_back(name);
    }
    for (const std::string& name : plugged)
        Unplug(name);
}

bool FakeDeviceTree::Fail(const std::string& what)
{
    error_ = what;
    return false;
}

std::string FakeDeviceTree::UsbPathOf(const FakeUsbPort& port) const
{
    // Without a given path, ttyUSB0 gets "1-1" and ttyACM3 gets "1-4": the tty number plus one.
    return port.UsbPath.empty() ? "1-" + std::to_string(NumberOf(port.TtyName) + 1) : port.UsbPath;
}

bool FakeDeviceTree::Plug(const FakeUsbPort& port)
{
    const bool acm = StartsWith(port.TtyName, "ttyACM");
    if (!acm && !StartsWith(port.TtyName, "ttyUSB"))
        return Fail("not a USB serial name: " + port.TtyName);
    // Refusing a second plug keeps the class entry and /dev node of a port already in use from
    // being replaced under a reader.
    if (IsPlugged(port.TtyName))
        return Fail(port.TtyName + " is plugged in already");
    std::error_code ec;
    const std::string usbPath = UsbPathOf(port);
    const std::string interface = usbPath + ":1.0";
    const fs::path usbDevice = fs::path(sysfsRoot_) / "devices" / "usb1" / usbPath;
    // Leftovers of an earlier device on the same USB path are cleared, so the attribute files come
    // only from this port.
    fs::remove_all(usbDevice, ec);
    // usb-serial: the port is a device of its own below the interface, and the
    // tty sits below that; CDC ACM: the tty sits directly below the interface.
    const fs::path portDevice = acm ? usbDevice / interface : usbDevice / interface / port.TtyName;
    fs::create_directories(portDevice / "tty" / port.TtyName, ec);
    if (ec)
        return Fail("cannot create " + portDevice.string() + ": " + ec.message());
    bool ok = WriteText(usbDevice / "idVendor", port.VendorId) &&
              WriteText(usbDevice / "idProduct", port.ProductId);
    if (!port.Product.empty())
        ok = ok && WriteText(usbDevice / "product", port.Product);
    if (!port.Serial.empty())
        ok = ok && WriteText(usbDevice / "serial", port.Serial);
    ok = ok && WriteText(usbDevice / interface / "bInterfaceNumber", "00");
    if (!ok)
        return Fail("cannot write the attributes of " + usbDevice.string());

    const fs::path node = fs::path(devRoot_) / port.TtyName;
    fs::remove(node, ec);
    // The node links to the pseudo-terminal's slave, so opening the dev root's ttyUSB0 opens the
    // simulated line.
    fs::create_symlink(port.SlavePath, node, ec);
    if (ec)
        return Fail("cannot link " + node.string() + ": " + ec.message());

    // The link is relative from class/tty/NAME, three levels up to the sysfs root. For example,
    // ttyUSB0 on 1-1 gives ../../../devices/usb1/1-1/1-1:1.0/ttyUSB0, while an ACM port stops at
    // the interface.
    const std::string deviceLink =
        "../../../devices/usb1/" + usbPath + "/" + interface + (acm ? "" : "/" + port.TtyName);
    if (!PublishClassEntry(fs::path(sysfsRoot_) / "class" / "tty", port.TtyName, deviceLink, {}))
        return Fail("cannot publish " + port.TtyName);
    return true;
}

bool FakeDeviceTree::Unplug(const std::string& ttyName)
{
    if (ttyName.empty() || ttyName.find('/') != std::string::npos || ttyName[0] == '.')
        return Fail("not a port name: " + ttyName);
    const fs::path classFolder = fs::path(sysfsRoot_) / "class" / "tty";
    std::error_code ec;
    // The device link is resolved before the entry is withdrawn, since afterwards it can no longer
    // be followed. If resolving fails, the entry still goes but the USB folder stays.
    const fs::path deviceFolder = fs::canonical(classFolder / ttyName / "device", ec);
    if (!WithdrawClassEntry(classFolder, ttyName))
        return Fail(ttyName + " is not plugged in");
    if (!ec) {
        // Up from the port's device folder to the USB device, and away with it.
        fs::path usbDevice = deviceFolder;
        // Climbs until the parent is usb1, so from …/usb1/1-1/1-1:1.0/ttyUSB0 it stops at
        // …/usb1/1-1 and removes the whole USB device with its interface.
        while (!usbDevice.empty() && usbDevice.parent_path().filename() != "usb1")
            usbDevice = usbDevice.parent_path();
        if (usbDevice.parent_path().filename() == "usb1")
            fs::remove_all(usbDevice, ec);
    }
    fs::remove(fs::path(devRoot_) / ttyName, ec);
    return true;
}

bool FakeDeviceTree::IsPlugged(const std::string& ttyName) const
{
    std::error_code ec;
    return !ttyName.empty() && fs::exists(fs::path(sysfsRoot_) / "class" / "tty" / ttyName / "device", ec);
}

bool FakeDeviceTree::AddOnBoardPort(const std::string& ttyName, int type, const std::string& nodeTarget)
{
    std::error_code ec;
    const fs::path platformDevice = fs::path(sysfsRoot_) / "devices" / "platform" / "serial8250";
    fs::create_directories(platformDevice / "tty" / ttyName, ec);
    if (ec)
        return Fail("cannot create " + platformDevice.string());
    // Without nodeTarget no /dev node is made, so the port shows in class/tty but has nothing to
    // open.
    if (!nodeTarget.empty()) {
        const fs::path node = fs::path(devRoot_) / ttyName;
        fs::remove(node, ec);
        fs::create_symlink(nodeTarget, node, ec);
    }
    // The type goes into the class entry as text, so type 0 stores "0".
    if (!PublishClassEntry(fs::path(sysfsRoot_) / "class" / "tty", ttyName,
                           "../../../devices/platform/serial8250", std::to_string(type)))
        return Fail("cannot publish " + ttyName);
    return true;
}

bool FakeDeviceTree::AddVirtualTerminal(const std::string& ttyName)
{
    std::error_code ec;
    const fs::path virtualDevice = fs::path(sysfsRoot_) / "devices" / "virtual" / "tty" / ttyName;
    fs::create_directories(virtualDevice, ec);
    // A virtual terminal's class entry is a link to the device folder itself, with no device entry
    // inside. IsPlugged therefore reports it as not plugged, and the destructor leaves it alone.
    if (ec || !WriteText(virtualDevice / "dev", "4:0"))
        return Fail("cannot create " + virtualDevice.string());
    // As on a real system, the class entry is a link into devices/virtual.
    fs::create_directory_symlink("../../devices/virtual/tty/" + ttyName,
                                 fs::path(sysfsRoot_) / "class" / "tty" / ttyName, ec);
    return ec ? Fail("cannot link " + ttyName) : true;
}
