// A screen reader hears the wait box's figures change as a read goes on.
//
// The toolkit tells readers of a change only while its accessibility is on,
// and it turns it on only where the session runs the accessibility bus and
// says a reader wants it. Under Qt's offscreen platform it is never on, so
// nothing is ever heard there: this test runs on an X server with a session
// bus of its own (ctest starts both, see CMakeLists.txt), starts the
// accessibility bus there as a reader's session does, and listens in the
// place of the bridge to that bus.
#include "LinkScenario.h"

#include <QAccessible>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The new names of one object, in the order the reader was told them.
struct NameChanges {
    QObject* object = nullptr;
    QStringList names;
};
NameChanges* listening = nullptr;

void Listen(QAccessibleEvent* event)
{
    if (!listening || event->type() != QAccessible::NameChanged || event->object() != listening->object)
        return;
    if (QAccessibleInterface* changed = event->accessibleInterface())
        listening->names << changed->text(QAccessible::Name);
}

// The handler stays in place only while the test listens.
struct Listening {
    explicit Listening(NameChanges& changes) : previous(QAccessible::installUpdateHandler(Listen))
    {
        listening = &changes;
    }
    ~Listening()
    {
        QAccessible::installUpdateHandler(previous);
        listening = nullptr;
    }
    QAccessible::UpdateHandler previous;
};

QString SessionCall(const QStringList& arguments)
{
    QProcess send;
    send.start("dbus-send", QStringList{"--session", "--print-reply"} + arguments);
    if (!send.waitForFinished(10000) || send.exitCode() != 0)
        return "dbus-send " + arguments.join(' ') + ": " + send.errorString() + " " +
               QString::fromLocal8Bit(send.readAllStandardError());
    return {};
}

// Accessibility on, as in a session with a screen reader: the toolkit sees
// the accessibility bus come up and connects to it.
::testing::AssertionResult AccessibilityOn()
{
    if (QAccessible::isActive())
        return ::testing::AssertionSuccess();
    // What a reader's session tells the toolkit through the bus's status;
    // read when the bus comes up.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    QAccessible::isActive(); // the toolkit begins to watch the session bus
    // The bus launcher keeps its files in this test's folders.
    const QString environment = "dict:string:string:HOME," + QDir::homePath() + ",XDG_RUNTIME_DIR," +
                                qEnvironmentVariable("XDG_RUNTIME_DIR");
    for (const QStringList& call :
         {QStringList{"--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                      "org.freedesktop.DBus.UpdateActivationEnvironment", environment},
          QStringList{"--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"}}) {
        const QString error = SessionCall(call);
        if (!error.isEmpty())
            return ::testing::AssertionFailure() << error.toStdString();
    }
    if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
        return ::testing::AssertionFailure() << "the toolkit did not turn accessibility on";
    return ::testing::AssertionSuccess();
}

class ScreenReaderEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb") ||
            qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            GTEST_SKIP() << "needs an X server and a session bus of its own (ctest gives it both)";
        ASSERT_TRUE(AccessibilityOn());
    }
};

TEST_F(ScreenReaderEvents, EveryNewFigureOfTheWaitBoxIsTold)
{
    SimulatedDeviceOptions options;
    // Thirty rows, then the device falls silent with the box up. The program
    // keeps the last two bytes back for the end marker.
    options.StoppedTransfer.Bytes = 9600 + 2;
    LinkScenario s(options, true, LinkScenario::Pace::Line);
    NameChanges told{s.wait.findChild<QLabel*>("LabelProgress"), {}};
    ASSERT_TRUE(told.object);
    Listening listening(told);

    QStringList shown;
    const auto look = [&] {
        const QString text = s.wait.ProgressText();
        if (!text.isEmpty() && (shown.isEmpty() || shown.last() != text))
            shown << text;
    };
    ASSERT_TRUE(s.RunUntil(
        [&] {
            look();
            return s.Fields().TransferActive && s.Fields().RecordingByteCount == 9600;
        },
        60000));
    s.Run(1000);
    look();

    EXPECT_TRUE(s.wait.isVisible());
    ASSERT_EQ(shown.value(0), "0 of 240 rows, 80 s left");
    ASSERT_EQ(shown.last(), "30 of 240 rows, 70 s left");
    EXPECT_EQ(told.names, shown);
}

} // namespace
