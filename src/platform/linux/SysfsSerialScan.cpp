#include "platform/linux/SysfsSerialScan.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <string_view>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
constexpr char OnBoardDescription[] = "Communications Port";
// A USB device that gives no product string still needs a readable name.
constexpr char UnnamedUsbDescription[] = "USB Serial Device";
// From the port's device folder to its USB device: one level for ttyACM (the
// interface), two for ttyUSB (port, interface); a little more room for hubs
// of drivers that nest deeper, but never far enough to reach the host controller
// from an on-board port.
constexpr int MaxLevelsUp = 5;
constexpr char VirtualDevices[] = "/devices/virtual/";

std::string ReadAttribute(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return {};
    std::string text(4096, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    const auto isSpace = [](unsigned char c) { return c <= ' ' || c == 0x7f; };
    while (!text.empty() && isSpace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    size_t start = 0;
    while (start < text.size() && isSpace(static_cast<unsigned char>(text[start])))
        ++start;
    text.erase(0, start);
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = ' ';
    return text;
}

bool IsWithin(const fs::path& path, const fs::path& root)
{
    auto p = path.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++p)
        if (p == path.end() || *p != *r)
            return false;
    return true;
}

// The USB device folder above a port's device folder, or empty.
fs::path UsbDeviceAbove(const fs::path& deviceFolder, const fs::path& root)
{
    std::error_code ec;
    fs::path folder = deviceFolder;
    for (int level = 0; level <= MaxLevelsUp && IsWithin(folder, root) && folder != root; ++level) {
        if (fs::exists(folder / "idVendor", ec))
            return folder;
        folder = folder.parent_path();
    }
    return {};
}

// The part of the port's place below its USB device that survives a replug:
// the interface (":1.0" of "1-1:1.0"); tty folders are named by the order of
// plugging and are left out.
std::string PlaceBelow(const fs::path& usbFolder, const fs::path& deviceFolder)
{
    std::string place;
    const fs::path relative = deviceFolder.lexically_relative(usbFolder);
    for (const fs::path& part : relative) {
        std::string name = part.string();
        if (name == "." || name.rfind("tty", 0) == 0)
            continue;
        const size_t colon = name.find(':');
        if (colon != std::string::npos)
            name.erase(0, colon);
        place += name;
    }
    return place;
}

// The cheap refusals, made on the class folder's descriptor: the scan runs
// every second, and on most machines all but a few of its 70 to 100 entries
// are refused here. std::filesystem would build and split a path for each
// entry and look, which costs the most of a scan; these are two system calls.
bool RefusedAtOnce(int classFolder, const char* name)
{
    if (name[0] == '.' || name[0] == '\0')
        return true;
    // Consoles, ptys and virtual terminals (tty0 ... tty63) are links into
    // devices/virtual, which the link's own text shows without following it.
    char target[PATH_MAX];
    const ssize_t length = ::readlinkat(classFolder, name, target, sizeof target - 1);
    if (length > 0) {
        target[length] = '\0';
        if (std::strstr(target, VirtualDevices))
            return true;
    }
    // The 8250 driver registers placeholders for UARTs that are not there
    // (ttyS0 ... ttyS31); their type is 0.
    const std::string typeFile = std::string(name) + "/type";
    const int fd = ::openat(classFolder, typeFile.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    char type[32];
    const ssize_t got = ::read(fd, type, sizeof type);
    ::close(fd);
    if (got <= 0)
        return false;
    std::string_view text(type, static_cast<size_t>(got));
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
        text.remove_suffix(1);
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
        text.remove_prefix(1);
    return text == "0";
}

std::optional<ScannedSerialPort> ScanOne(const fs::path& entry, const fs::path& root)
{
    std::error_code ec;
    ScannedSerialPort port;
    port.TtyName = entry.filename().string();
    if (port.TtyName.empty() || port.TtyName[0] == '.')
        return std::nullopt;
    // Consoles, ptys and virtual terminals have no device behind them.
    if (!fs::exists(entry / "device", ec))
        return std::nullopt;
    const fs::path resolvedEntry = fs::canonical(entry, ec);
    if (ec || resolvedEntry.string().find(VirtualDevices) != std::string::npos)
        return std::nullopt;
    const fs::path deviceFolder = fs::canonical(entry / "device", ec);
    if (ec)
        return std::nullopt;

    const fs::path usbFolder = UsbDeviceAbove(deviceFolder, root);
    port.Usb = !usbFolder.empty();
    if (!port.Usb) {
        port.Description = OnBoardDescription;
        port.Identity = "tty:" + port.TtyName;
        return port;
    }
    port.Description = ReadAttribute(usbFolder / "product");
    if (port.Description.empty())
        port.Description = UnnamedUsbDescription;
    const std::string place = PlaceBelow(usbFolder, deviceFolder);
    const std::string serial = ReadAttribute(usbFolder / "serial");
    if (!serial.empty())
        port.Identity = "usb:" + ReadAttribute(usbFolder / "idVendor") + ":" +
                        ReadAttribute(usbFolder / "idProduct") + ":" + serial + place;
    else
        // Without a serial number the USB port it is plugged into is all that tells it apart.
        port.Identity = "usb-port:" + usbFolder.filename().string() + place;
    return port;
}
} // namespace

std::optional<std::vector<ScannedSerialPort>> ScanSerialPorts(const std::string& sysfsRoot)
{
    std::error_code ec;
    const fs::path root = fs::canonical(sysfsRoot, ec);
    if (ec)
        return std::nullopt;
    const fs::path classFolder = root / "class" / "tty";
    DIR* folder = ::opendir(classFolder.c_str());
    if (!folder)
        return std::nullopt;
    std::vector<ScannedSerialPort> ports;
    while (const dirent* entry = ::readdir(folder)) {
        if (RefusedAtOnce(::dirfd(folder), entry->d_name))
            continue;
        if (auto port = ScanOne(classFolder / entry->d_name, root))
            ports.push_back(std::move(*port));
    }
    ::closedir(folder);
    std::sort(ports.begin(), ports.end(),
              [](const ScannedSerialPort& a, const ScannedSerialPort& b) { return a.TtyName < b.TtyName; });
    // Cheap adapters often share one serial number; two of them plugged in at
    // once must still get two numbers.
    std::map<std::string, int> seen;
    for (ScannedSerialPort& port : ports)
        if (seen[port.Identity]++ > 0)
            port.Identity += "#" + port.TtyName;
    return ports;
}
