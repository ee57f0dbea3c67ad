#include "platform/linux/SysfsSerialScan.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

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

// The scan runs every second, so its paths are plain strings: std::filesystem
// builds and splits a path at every join, which cost more than the looks.
std::string Join(const std::string& folder, std::string_view name)
{
    std::string path = folder;
    if (path.empty() || path.back() != '/')
        path += '/';
    path += name;
    return path;
}

std::string ParentOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {};
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool Exists(const std::string& path)
{
    struct stat info = {};
    return ::stat(path.c_str(), &info) == 0;
}

// The path with every link followed; empty when it cannot be resolved.
std::string Resolved(const std::string& path)
{
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

std::string ReadAttribute(const std::string& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return {};
    char buffer[4096];
    ssize_t got = 0;
    do
        got = ::read(fd, buffer, sizeof buffer);
    while (got < 0 && errno == EINTR);
    ::close(fd);
    std::string text(buffer, got > 0 ? static_cast<size_t>(got) : 0);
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

// Both paths resolved: whether path is root or lies below it.
bool IsWithin(const std::string& path, const std::string& root)
{
    if (root == "/")
        return !path.empty() && path[0] == '/';
    return path.compare(0, root.size(), root) == 0 &&
           (path.size() == root.size() || path[root.size()] == '/');
}

// The USB device folder above a port's device folder, or empty.
std::string UsbDeviceAbove(const std::string& deviceFolder, const std::string& root)
{
    std::string folder = deviceFolder;
    for (int level = 0; level <= MaxLevelsUp && IsWithin(folder, root) && folder != root; ++level) {
        if (Exists(Join(folder, "idVendor")))
            return folder;
        folder = ParentOf(folder);
    }
    return {};
}

// The part of the port's place below its USB device that survives a replug:
// the interface (":1.0" of "1-1:1.0"); tty folders are named by the order of
// plugging and are left out.
std::string PlaceBelow(const std::string& usbFolder, const std::string& deviceFolder)
{
    std::string place;
    if (deviceFolder.size() <= usbFolder.size())
        return place;
    std::string_view rest = std::string_view(deviceFolder).substr(usbFolder.size() + 1);
    while (!rest.empty()) {
        const size_t slash = rest.find('/');
        std::string_view name = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (name.empty() || name == "." || name.substr(0, 3) == "tty")
            continue;
        const size_t colon = name.find(':');
        if (colon != std::string_view::npos)
            name.remove_prefix(colon);
        place += name;
    }
    return place;
}

// The cheap refusals, made on the class folder's descriptor: the scan runs
// every second, and on most machines all but a few of its 70 to 100 entries
// are refused here with two system calls each.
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

std::optional<ScannedSerialPort> ScanOne(const std::string& entry, const std::string& root)
{
    ScannedSerialPort port;
    port.TtyName = NameOf(entry);
    if (port.TtyName.empty() || port.TtyName[0] == '.')
        return std::nullopt;
    // Consoles, ptys and virtual terminals have no device behind them.
    if (!Exists(Join(entry, "device")))
        return std::nullopt;
    const std::string resolvedEntry = Resolved(entry);
    if (resolvedEntry.empty() || resolvedEntry.find(VirtualDevices) != std::string::npos)
        return std::nullopt;
    const std::string deviceFolder = Resolved(Join(entry, "device"));
    if (deviceFolder.empty())
        return std::nullopt;

    const std::string usbFolder = UsbDeviceAbove(deviceFolder, root);
    port.Usb = !usbFolder.empty();
    if (!port.Usb) {
        port.Description = OnBoardDescription;
        port.Identity = "tty:" + port.TtyName;
        return port;
    }
    port.Description = ReadAttribute(Join(usbFolder, "product"));
    if (port.Description.empty())
        port.Description = UnnamedUsbDescription;
    const std::string place = PlaceBelow(usbFolder, deviceFolder);
    const std::string serial = ReadAttribute(Join(usbFolder, "serial"));
    if (!serial.empty())
        port.Identity = "usb:" + ReadAttribute(Join(usbFolder, "idVendor")) + ":" +
                        ReadAttribute(Join(usbFolder, "idProduct")) + ":" + serial + place;
    else
        // Without a serial number the USB port it is plugged into is all that tells it apart.
        port.Identity = "usb-port:" + NameOf(usbFolder) + place;
    return port;
}
} // namespace

std::optional<std::vector<ScannedSerialPort>> ScanSerialPorts(const std::string& sysfsRoot)
{
    const std::string root = Resolved(sysfsRoot);
    if (root.empty())
        return std::nullopt;
    const std::string classFolder = Join(root, "class/tty");
    DIR* folder = ::opendir(classFolder.c_str());
    if (!folder)
        return std::nullopt;
    std::vector<ScannedSerialPort> ports;
    while (const dirent* entry = ::readdir(folder)) {
        if (RefusedAtOnce(::dirfd(folder), entry->d_name))
            continue;
        if (auto port = ScanOne(Join(classFolder, entry->d_name), root))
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
