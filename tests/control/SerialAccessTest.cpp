// A device whose port this user may not open: the program says why, once a
// run, and keeps trying, so that access granted later is used at once.
#include "LinkScenario.h"
#include "PermissionsEnforced.h"
#include "device/LinkFields.h"
#include "device/SerialPort.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const QString PrintQuestion = QStringLiteral("Printing waveform?");

bool IsAccessNotice(const MessageBoxRecorder::Box& box)
{
    return box.text.contains(QStringLiteral("dialout"));
}

int AccessNotices(const LinkScenario& s)
{
    int n = 0;
    for (const MessageBoxRecorder::Box& box : s.boxes.boxes)
        n += IsAccessNotice(box) ? 1 : 0;
    return n;
}

TEST(SerialAccess, PortThisUserMayNotOpenIsExplainedOnceARunWhileTheLinkGoesOn)
{
    LinkScenario s;
    const std::string node = s.device->SlavePath();
    ASSERT_EQ(::chmod(node.c_str(), 0), 0);
    PermissionsEnforced enforced;
    if (!enforced.Active())
        GTEST_SKIP() << "cannot drop the power to override permissions";

    // While the first notice is up, the user gets access: the link, which
    // went on trying, reads the device without a second notice.
    bool linkWentOn = false;
    s.boxes.onBox = [&](const MessageBoxRecorder::Box& box) {
        if (!IsAccessNotice(box) || AccessNotices(s) > 1)
            return;
        s.Run(5000); // about five more tries to open
        EXPECT_EQ(s.Fields().LinkState, Disconnected);
        EXPECT_TRUE(s.Commands().empty());
        ::chmod(node.c_str(), 0600);
        linkWentOn = s.RunUntil([&] { return s.boxes.CountOf(PrintQuestion) > 0; });
    };
    ASSERT_TRUE(s.RunUntil([&] { return AccessNotices(s) > 0; }, 10000))
        << s.boxes.Texts().join('\n').toStdString();
    EXPECT_TRUE(linkWentOn) << s.boxes.Texts().join('\n').toStdString();
    s.Run(3000);

    ASSERT_EQ(AccessNotices(s), 1);
    const MessageBoxRecorder::Box& notice = s.boxes.boxes.front();
    EXPECT_EQ(notice.kind, MessageBoxes::Kind::Notice);
    EXPECT_EQ(notice.caption, QString("Message."));
    // Named as the program knows the port, and by the node a user can look at.
    const QString devNode =
        qEnvironmentVariable("TQ5_DEV_ROOT") + "/" + QString::fromStdString(s.usbPort.TtyName);
    EXPECT_TRUE(notice.text.startsWith("TQ-5 Print is not allowed to open the serial port " +
                                       s.Link().CommPort() + " (" + devNode + ")."))
        << notice.text.toStdString();
    EXPECT_TRUE(notice.text.contains("udev rule")) << notice.text.toStdString();
}

TEST(SerialAccess, PortHeldByAnotherProgramIsNoAccessProblem)
{
    LinkScenario s;
    // Another program holds the port, as a modem manager does for a while.
    ASSERT_TRUE(s.RunUntil([&] { return !s.Link().CommPort().isEmpty(); }, 5000));
    TSerialPort other(s.Link().CommPort().toStdString(), DeviceContract::BaudRate, LinkFields::PortQueueSize);
    ASSERT_TRUE(other.Open()) << other.LastOpenError();
    s.Run(4000);
    EXPECT_EQ(AccessNotices(s), 0);
    other.Close();
    EXPECT_TRUE(s.RunUntil([&] { return s.boxes.CountOf(PrintQuestion) > 0; }));
    EXPECT_EQ(AccessNotices(s), 0);
}

} // namespace
