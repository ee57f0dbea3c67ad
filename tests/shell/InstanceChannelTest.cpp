#include "shell/InstanceChannel.h"
#include "TestEnvironment.h"
#include "Unprivileged.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <future>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// Asks from another thread, as a second start would from another process,
// while this one answers from its event loop.
bool AskWhileAnswering(const QString& name)
{
    auto asked = std::async(std::launch::async, [name] { return InstanceChannel::AskToComeForward(name); });
    while (asked.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return asked.get();
}

sockaddr_un AddressOf(const QString& path)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = path.toLocal8Bit();
    std::copy(bytes.begin(), bytes.end(), address.sun_path);
    return address;
}

// A socket as an instance that was killed leaves it: bound, nobody listening.
void LeaveStaleSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = AddressOf(path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << errno;
    ::close(fd);
}

struct Counter {
    int requests = 0;
};

TEST(InstanceChannel, SecondStartIsAnsweredThroughAPrivateFolder)
{
    InstanceChannel channel("answered");
    Counter counter;
    QObject::connect(&channel, &InstanceChannel::ComeForwardRequested, [&] { ++counter.requests; });
    ASSERT_TRUE(channel.Listen());
    const QFileInfo folder(QFileInfo(InstanceChannel::PathOf("answered")).path());
    EXPECT_EQ(folder.permissions() & 0x0fff &
                  ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                    QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
              0)
        << "only the user may enter the folder";

    EXPECT_TRUE(AskWhileAnswering("answered"));
    EXPECT_EQ(counter.requests, 1);
    EXPECT_TRUE(AskWhileAnswering("answered"));
    EXPECT_EQ(counter.requests, 2);
}

// Any name a file may have arrives as it was sent, a line feed and bytes
// that are no UTF-8 too; a name that is not absolute is not taken.
TEST(InstanceChannel, SecondStartHandsOverItsFile)
{
    InstanceChannel channel("files");
    QStringList handed;
    int requests = 0;
    QObject::connect(&channel, &InstanceChannel::ComeForwardRequested, [&] { ++requests; });
    QObject::connect(&channel, &InstanceChannel::FileHandedOver,
                     [&](const QString& path) { handed << path; });
    ASSERT_TRUE(channel.Listen());
    const auto handOver = [](const QString& path) {
        auto asked =
            std::async(std::launch::async, [path] { return InstanceChannel::HandOverFile("files", path); });
        while (asked.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return asked.get();
    };
    const QString odd = "/scans/a line\nbreak %41 " + QFile::decodeName("\xff\xfe.txt");
    EXPECT_TRUE(handOver("/scans/scan.txt"));
    EXPECT_TRUE(handOver(odd));
    EXPECT_FALSE(handOver("scan.txt"));
    EXPECT_EQ(handed, QStringList({"/scans/scan.txt", odd}));
    EXPECT_EQ(requests, 2);
}

TEST(InstanceChannel, ChannelOfAKilledInstanceAnswersNothingAndIsReplaced)
{
    LeaveStaleSocket(InstanceChannel::PathOf("killed"));
    EXPECT_FALSE(InstanceChannel::AskToComeForward("killed"));

    InstanceChannel channel("killed");
    Counter counter;
    QObject::connect(&channel, &InstanceChannel::ComeForwardRequested, [&] { ++counter.requests; });
    ASSERT_TRUE(channel.Listen());
    EXPECT_TRUE(AskWhileAnswering("killed"));
    EXPECT_EQ(counter.requests, 1);
}

// The second start shows its notice once answered: the answer waits until
// the window is on the screen, so that the notice comes over it, and goes
// all the same when the window never gets there.
TEST(InstanceChannel, AnswersOnceTheWindowHasComeForward)
{
    InstanceChannel channel("forward");
    bool shown = false;
    channel.SetCameForward([&] { return shown; });
    QObject::connect(&channel, &InstanceChannel::ComeForwardRequested,
                     [&] { QTimer::singleShot(300, [&] { shown = true; }); });
    ASSERT_TRUE(channel.Listen());
    EXPECT_TRUE(AskWhileAnswering("forward"));
    EXPECT_TRUE(shown) << "answered before the window was on the screen";

    channel.SetCameForward([] { return false; });
    EXPECT_TRUE(AskWhileAnswering("forward")) << "a window that never shows must not keep the answer";
}

TEST(InstanceChannel, NoInstanceMeansNoAnswer)
{
    EXPECT_FALSE(InstanceChannel::AskToComeForward("never started"));
}

// Tried as another user: the folder keeps the socket out of reach, and were
// it opened up, the running program still answers only its own user.
TEST(InstanceChannel, AnotherUserCanNeitherReachItNorBeAnswered)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to try as another user";
    InstanceChannel channel("other user");
    Counter counter;
    QObject::connect(&channel, &InstanceChannel::ComeForwardRequested, [&] { ++counter.requests; });
    ASSERT_TRUE(channel.Listen());
    const QString path = InstanceChannel::PathOf("other user");
    const auto tryAsOtherUser = [&] {
        std::string whyNot;
        const auto answer = Unprivileged::Run(
            [path] {
                const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                const sockaddr_un address = AddressOf(path);
                if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
                    return std::string(errno == EACCES ? "refused" : "failed");
                const char request[] = "come forward\n";
                if (::write(fd, request, sizeof request - 1) != sizeof request - 1)
                    return std::string("not sent");
                return std::string("sent");
            },
            whyNot);
        EXPECT_TRUE(answer) << whyNot;
        return answer.value_or(whyNot);
    };
    EXPECT_EQ(tryAsOtherUser(), "refused");

    // Opened up by hand: the request gets in, and is turned away.
    std::vector<std::pair<QString, mode_t>> opened;
    for (QString at = path; at != "/" && !at.isEmpty(); at = QFileInfo(at).path()) {
        struct stat info = {};
        ASSERT_EQ(::stat(at.toLocal8Bit().constData(), &info), 0);
        opened.emplace_back(at, info.st_mode & 07777);
        ::chmod(at.toLocal8Bit().constData(), (info.st_mode & 07777) | 0777);
        if (at == TestEnvironment::Root())
            break;
    }
    EXPECT_EQ(tryAsOtherUser(), "sent");
    for (const auto& [at, mode] : opened)
        ::chmod(at.toLocal8Bit().constData(), mode);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(counter.requests, 0);
}
} // namespace
