// The word of devices coming and going on a device tree of files, as the
// simulator and the tests build it: what plugging in and out changes is told,
// folders the tree makes only later are watched once they exist, and where
// no word can be had there is no event source (the link then looks every
// second).
#include "platform/DeviceEvents.h"
#include "FakeDeviceTree.h"
#include "TestEnvironment.h"

#include <QDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

class DeviceEventsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = TestEnvironment::NewFolder("events");
        setenv("TQ5_SYSFS_ROOT", (root + "/sys").toLocal8Bit().constData(), 1);
        setenv("TQ5_DEV_ROOT", (root + "/dev").toLocal8Bit().constData(), 1);
    }
    void TearDown() override
    {
        unsetenv("TQ5_SYSFS_ROOT");
        unsetenv("TQ5_DEV_ROOT");
        unsetenv("TQ5_DEVICE_EVENTS");
    }
    FakeUsbPort Port() const
    {
        FakeUsbPort port;
        port.SlavePath = "/dev/null";
        return port;
    }

    QString root;
};

TEST_F(DeviceEventsTest, PlugAndUnplugAreToldAndQuietIsNot)
{
    // Only the tops exist: the tty class folder comes with the tree.
    ASSERT_TRUE(QDir(root).mkpath("sys") && QDir(root).mkpath("dev"));
    const std::unique_ptr<DeviceEvents> events = DeviceEvents::Create();
    ASSERT_NE(events, nullptr);
    EXPECT_FALSE(events->TakeChanges());

    FakeDeviceTree tree((root + "/sys").toStdString(), (root + "/dev").toStdString());
    events->TakeChanges(); // the folders the tree made
    ASSERT_TRUE(tree.Plug(Port()));
    EXPECT_TRUE(events->TakeChanges()) << "plugged in";
    EXPECT_FALSE(events->TakeChanges()) << "told once";
    ASSERT_TRUE(tree.Unplug("ttyUSB0"));
    EXPECT_TRUE(events->TakeChanges()) << "pulled out";
    ASSERT_TRUE(tree.Plug(Port()));
    EXPECT_TRUE(events->TakeChanges()) << "plugged in again";
}

TEST_F(DeviceEventsTest, NoEventsWhereTheTreeCannotBeWatchedOrTheyAreSwitchedOff)
{
    EXPECT_EQ(DeviceEvents::Create(), nullptr) << "a tree that does not exist";
    ASSERT_TRUE(QDir(root).mkpath("sys") && QDir(root).mkpath("dev"));
    setenv("TQ5_DEVICE_EVENTS", "off", 1);
    EXPECT_EQ(DeviceEvents::Create(), nullptr);
}

} // namespace
