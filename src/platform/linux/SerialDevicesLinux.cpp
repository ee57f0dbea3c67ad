#include "platform/SerialDevices.h"
#include "platform/linux/ComNameMap.h"
#include "platform/linux/FileStamp.h"
#include "platform/linux/SysfsSerialScan.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <pwd.h>
#include <strings.h>
#include <unistd.h>

namespace {
std::string EnvFolder(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : std::string();
}

std::string HomeFolder()
{
    const std::string home = EnvFolder("HOME");
    if (!home.empty())
        return home;
    const passwd* entry = ::getpwuid(::getuid());
    return entry && entry->pw_dir ? std::string(entry->pw_dir) : std::string();
}

// "\\.\COM5", "COM5" and "com5" all name COM5; anything else names nothing.
std::string ComNameOf(const std::string& portName)
{
    std::string name = portName;
    if (name.rfind("\\\\.\\", 0) == 0)
        name.erase(0, 4);
    if (name.size() < 4 || ::strncasecmp(name.c_str(), "COM", 3) != 0 || name[3] == '0')
        return {};
    for (size_t i = 3; i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9')
            return {};
    return "COM" + name.substr(3);
}
// The remembered numbers as last read. The link asks for the devices every
// second, but the file changes only when a device is seen for the first
// time: it is read again only when one stat says it changed.
class RememberedNumbers {
public:
    ComNameMap Read(const std::string& path)
    {
        if (path.empty())
            return {};
        const FileStamp stamp = StampOf(path);
        std::lock_guard lock(mutex_);
        if (!known_ || path != path_ || stamp != stamp_) {
            map_ = ComNameMap::Load(path);
            path_ = path;
            stamp_ = stamp;
            known_ = true;
        }
        return map_;
    }
    // The file was written: the next Read reads it.
    void Forget()
    {
        std::lock_guard lock(mutex_);
        known_ = false;
    }

private:
    std::mutex mutex_;
    bool known_ = false;
    std::string path_;
    FileStamp stamp_;
    ComNameMap map_;
};

RememberedNumbers& Remembered()
{
    static RememberedNumbers numbers;
    return numbers;
}
} // namespace

std::string SerialDevices::SysfsRoot()
{
    const std::string root = EnvFolder("TQ5_SYSFS_ROOT");
    return root.empty() ? "/sys" : root;
}

std::string SerialDevices::DevRoot()
{
    const std::string root = EnvFolder("TQ5_DEV_ROOT");
    return root.empty() ? "/dev" : root;
}

std::string SerialDevices::StateFilePath()
{
    std::string folder = EnvFolder("XDG_STATE_HOME");
    // A relative XDG folder is invalid and must be ignored.
    if (folder.empty() || folder[0] != '/') {
        const std::string home = HomeFolder();
        if (home.empty())
            return {};
        folder = home + "/.local/state";
    }
    return folder + "/tq5print/comports";
}

std::optional<std::vector<SerialDevice>> SerialDevices::Installed()
{
    std::optional<std::vector<ScannedSerialPort>> scanned = ScanSerialPorts(SysfsRoot());
    if (!scanned)
        return std::nullopt;
    // On-board ports first, so that a machine's own UARTs get the low numbers
    // the first time round, as they would on their native desktop.
    std::stable_partition(scanned->begin(), scanned->end(),
                          [](const ScannedSerialPort& p) { return !p.Usb; });

    const std::string statePath = StateFilePath();
    ComNameMap map = Remembered().Read(statePath);
    std::vector<SerialDevice> devices;
    const std::string devRoot = DevRoot();
    for (const ScannedSerialPort& port : *scanned) {
        const int number = map.NumberFor(port.Identity, port.Description, port.Usb);
        if (number == 0)
            continue;
        devices.push_back({"COM" + std::to_string(number), port.Description, port.Usb, true, port.TtyName,
                           devRoot + "/" + port.TtyName});
    }
    if (map.Changed() && !statePath.empty() && map.Save(statePath))
        // A state file that cannot be written costs only the memory of new
        // devices; the numbers handed out now are the same on the next call.
        Remembered().Forget();

    for (const ComNameEntry& entry : map.Entries()) {
        const std::string comName = "COM" + std::to_string(entry.Number);
        const bool present = std::any_of(devices.begin(), devices.end(),
                                         [&](const SerialDevice& d) { return d.ComName == comName; });
        if (!present)
            devices.push_back({comName, entry.Description, entry.Usb, false, {}, {}});
    }
    std::sort(devices.begin(), devices.end(), [](const SerialDevice& a, const SerialDevice& b) {
        return std::stoi(a.ComName.substr(3)) < std::stoi(b.ComName.substr(3));
    });
    return devices;
}

std::optional<std::vector<SerialDevice>> SerialDevices::Present()
{
    std::optional<std::vector<SerialDevice>> devices = Installed();
    if (devices)
        std::erase_if(*devices, [](const SerialDevice& d) { return !d.Present; });
    return devices;
}

std::string SerialDevices::NodeOfPortName(const std::string& portName)
{
    const std::string comName = ComNameOf(portName);
    if (comName.empty())
        return {};
    const std::optional<std::vector<SerialDevice>> devices = Present();
    if (!devices)
        return {};
    for (const SerialDevice& device : *devices)
        if (device.ComName == comName)
            return device.NodePath;
    return {};
}
