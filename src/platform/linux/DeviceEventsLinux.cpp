#include "platform/DeviceEvents.h"

#include "platform/SerialDevices.h"
#include "platform/linux/DeviceEventsDescriptor.h"

#include <libudev.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
// The base of this layer's event sources: one descriptor a wait can watch.
class LinuxDeviceEvents : public DeviceEvents {
public:
    virtual int Descriptor() const = 0;
};

// udev's announcements of tty devices, sent once udev has made the device
// node and given it its rights, so that a port announced can be opened.
class UdevEvents final : public LinuxDeviceEvents {
public:
    UdevEvents(udev* context, udev_monitor* monitor) : context_(context), monitor_(monitor) {}
    ~UdevEvents() override
    {
        udev_monitor_unref(monitor_);
        udev_unref(context_);
    }

    static std::unique_ptr<UdevEvents> Create()
    {
        // Without the daemon no announcement ever comes (a container, a
        // system without udev): the caller had better look every second.
        struct stat control {};
        if (::stat("/run/udev/control", &control) != 0)
            return nullptr;
        udev* context = udev_new();
        if (!context)
            return nullptr;
        udev_monitor* monitor = udev_monitor_new_from_netlink(context, "udev");
        if (!monitor || udev_monitor_filter_add_match_subsystem_devtype(monitor, "tty", nullptr) < 0 ||
            udev_monitor_enable_receiving(monitor) < 0) {
            if (monitor)
                udev_monitor_unref(monitor);
            udev_unref(context);
            return nullptr;
        }
        return std::make_unique<UdevEvents>(context, monitor);
    }

    int Descriptor() const override { return udev_monitor_get_fd(monitor_); }

    bool TakeChanges() override
    {
        // The monitor's socket does not block: this takes what waits.
        bool changed = false;
        while (udev_device* device = udev_monitor_receive_device(monitor_)) {
            changed = true;
            udev_device_unref(device);
        }
        return changed;
    }

private:
    udev* const context_;
    udev_monitor* const monitor_;
};

// A device tree of files (TQ5_SYSFS_ROOT, TQ5_DEV_ROOT): plugging in and out
// creates, renames and removes entries in its tty class folder and its device
// folder. A folder not made yet is waited for in the nearest one above it
// that exists, within the tree.
class TreeEvents final : public LinuxDeviceEvents {
public:
    TreeEvents(int fd, std::vector<std::string> folders, std::vector<std::string> roots)
        : fd_(fd), folders_(std::move(folders)), roots_(std::move(roots))
    {
    }
    ~TreeEvents() override { ::close(fd_); }

    static std::unique_ptr<TreeEvents> Create(const std::string& sysfsRoot, const std::string& devRoot)
    {
        const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd < 0)
            return nullptr;
        auto events =
            std::make_unique<TreeEvents>(fd, std::vector<std::string>{sysfsRoot + "/class/tty", devRoot},
                                         std::vector<std::string>{sysfsRoot, devRoot});
        // A tree whose top cannot be watched would never tell anything.
        return events->Watch() ? std::move(events) : nullptr;
    }

    int Descriptor() const override { return fd_; }

    bool TakeChanges() override
    {
        bool changed = false;
        std::array<char, 4096> buffer;
        for (;;) {
            const ssize_t got = ::read(fd_, buffer.data(), buffer.size());
            if (got > 0) {
                changed = true;
                continue;
            }
            if (got < 0 && errno == EINTR)
                continue;
            break;
        }
        // A folder that came or went moves the watch to it or above it.
        if (changed)
            Watch();
        return changed;
    }

private:
    static constexpr uint32_t EntryChanges =
        IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;

    // True when every folder, or one above it within the tree, is watched.
    bool Watch()
    {
        bool all = true;
        for (size_t i = 0; i < folders_.size(); ++i) {
            std::string folder = folders_[i];
            // A folder already watched gives its old watch back: watching
            // again costs nothing.
            bool watched = false;
            while (!(watched = ::inotify_add_watch(fd_, folder.c_str(), EntryChanges | IN_ONLYDIR) >= 0) &&
                   folder.size() > roots_[i].size()) {
                const size_t slash = folder.find_last_of('/');
                if (slash == std::string::npos || slash == 0)
                    break;
                folder.resize(slash);
            }
            all = all && watched;
        }
        return all;
    }

    const int fd_;
    const std::vector<std::string> folders_;
    // How far up each folder's watch may go.
    const std::vector<std::string> roots_;
};
} // namespace

std::unique_ptr<DeviceEvents> DeviceEvents::Create()
{
    // The way back to looking every second, should a system's events be amiss.
    if (const char* choice = std::getenv("TQ5_DEVICE_EVENTS"); choice && std::string(choice) == "off")
        return nullptr;
    const std::string sysfsRoot = SerialDevices::SysfsRoot();
    if (sysfsRoot == "/sys")
        return UdevEvents::Create();
    return TreeEvents::Create(sysfsRoot, SerialDevices::DevRoot());
}

int DeviceEventsDescriptor(const DeviceEvents& events)
{
    const auto* own = dynamic_cast<const LinuxDeviceEvents*>(&events);
    return own ? own->Descriptor() : -1;
}
