/*
 * Installs a private machine through environment variables: sysfs and /dev roots under a new
 * folder, plus a fresh XDG_STATE_HOME. A FakeDeviceTree is built over those roots. The destructor
 * drops the tree first, clears both roots and puts back the saved state home.
 */
#include "LinkTestSupport.h"

#include "TestEnvironment.h"
#include "device/SerialPort.h"
#include "platform/SerialDevices.h"

#include <cstdlib>

FakeSystem::FakeSystem()
{
    folder_ = TestEnvironment::NewFolder("machine").toStdString();
    const char* state = std::getenv("XDG_STATE_HOME");
    savedStateHome_ = state ? state : "";
    setenv("TQ5_SYSFS_ROOT", (folder_ + "/sys").c_str(), 1);
    setenv("TQ5_DEV_ROOT", (folder_ + "/dev").c_str(), 1);
    FreshState();
    tree_ = std::make_unique<FakeDeviceTree>(folder_ + "/sys", folder_ + "/dev");
}

FakeSystem::~FakeSystem()
{
    tree_.reset();
    unsetenv("TQ5_SYSFS_ROOT");
    unsetenv("TQ5_DEV_ROOT");
    setenv("XDG_STATE_HOME", savedStateHome_.c_str(), 1);
}

std::string FakeSystem::StateFile() const
{
    return SerialDevices::StateFilePath();
}

void FakeSystem::FreshState()
{
    setenv("XDG_STATE_HOME", TestEnvironment::NewFolder("state").toStdString().c_str(), 1);
}

std::string FakeSystem::ComNameOf(const std::string& description)
{
    TPortMap map;
    TSerialPort::EnumeratePorts(map);
    for (const auto& [key, info] : map)
        if (info.Description == description + " ")
            return info.ComName;
    return {};
}
