// A screen reader hears the wait box's progress as a read goes on, every few
// seconds, and the language list's entry as the user walks the closed list.
//
// The toolkit tells readers of a change only while its accessibility is on,
// and it turns it on only where the session runs the accessibility bus and
// says a reader wants it. Under Qt's offscreen platform it is never on, so
// nothing is ever heard there: this test runs on an X server with a session
// bus of its own (ctest starts both, see CMakeLists.txt), starts the
// accessibility bus there as a reader's session does, and listens in the
// place of the bridge to that bus.
#include "LinkScenario.h"
#include "MessageBoxRecorder.h"
#include "TestEnvironment.h"
#include "control/FrmMain.h"
#include "shell/MessageTable.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// What one object told the reader, in order.
struct Told {
    QObject* object = nullptr;
    QAccessible::Event type = QAccessible::ValueChanged;
    // The value or the text inserted, with the virtual time it was told at.
    QStringList what;
    std::vector<int64_t> atMs;
};
Told* listening = nullptr;
std::function<int64_t()> now;

void Listen(QAccessibleEvent* event)
{
    if (!listening || event->type() != listening->type || event->object() != listening->object)
        return;
    if (event->type() == QAccessible::ValueChanged)
        listening->what << static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
    else if (event->type() == QAccessible::TextInserted)
        listening->what << static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
    listening->atMs.push_back(now ? now() : 0);
}

// The handler stays in place only while the test listens.
struct Listening {
    explicit Listening(Told& told) : previous(QAccessible::installUpdateHandler(Listen))
    {
        listening = &told;
    }
    ~Listening()
    {
        QAccessible::installUpdateHandler(previous);
        listening = nullptr;
        now = nullptr;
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

TEST_F(ScreenReaderEvents, TheWaitBoxIsAProgressIndicatorToldEveryFewSeconds)
{
    SimulatedDeviceOptions options;
    // Sixty rows, then the device falls silent with the box up. The program
    // keeps the last two bytes back for the end marker.
    options.StoppedTransfer.Bytes = 19200 + 2;
    LinkScenario s(options, true, LinkScenario::Pace::Line);
    auto* line = s.wait.findChild<QLabel*>("LabelProgress");
    ASSERT_TRUE(line);
    Told told{line, QAccessible::ValueChanged, {}, {}};
    now = [&s] { return s.clock.NowMs(); };
    Listening listening(told);

    ASSERT_TRUE(s.RunUntil(
        [&] { return s.Fields().TransferActive && s.Fields().RecordingByteCount == 19200; }, 90000));
    s.Run(1000);
    EXPECT_TRUE(s.wait.isVisible());

    // Told at once, then every five seconds of the read (at 960 bytes a
    // second, three rows a second), never faster.
    ASSERT_GE(told.what.size(), 3) << told.what.join(", ").toStdString();
    EXPECT_EQ(told.what.first(), "0");
    for (size_t i = 1; i < told.atMs.size(); ++i)
        EXPECT_GE(told.atMs[i] - told.atMs[i - 1], 5000) << told.what.join(", ").toStdString();
    // What a reader asks for: the line as its name, the rows as its value.
    QAccessibleInterface* indicator = QAccessible::queryAccessibleInterface(line);
    ASSERT_TRUE(indicator);
    EXPECT_EQ(indicator->role(), QAccessible::ProgressBar);
    EXPECT_EQ(indicator->text(QAccessible::Name), "60 of 240 rows, 60 s left");
    ASSERT_TRUE(indicator->valueInterface());
    EXPECT_EQ(indicator->valueInterface()->currentValue().toInt(), 60);
    EXPECT_EQ(indicator->valueInterface()->maximumValue().toInt(), 240);
}

TEST_F(ScreenReaderEvents, WalkingTheClosedLanguageListTellsEachEntry)
{
    TestEnvironment::StartIn({});
    MessageBoxRecorder boxes;
    TFrmResource resource;
    TFrmMain main(TFrmMainOptions{{"tq5print"}, false});
    main.show();
    main.ButtonSettingClick();
    auto* languages = main.findChild<QComboBox*>("ComboBoxLanguage");
    ASSERT_TRUE(languages);
    languages->setFocus();
    Told told{languages, QAccessible::TextInserted, {}, {}};
    {
        Listening listening(told);
        QTest::keyClick(languages, Qt::Key_Down);
        QTest::keyClick(languages, Qt::Key_Down);
        QTest::keyClick(languages, Qt::Key_Up);
    }
    EXPECT_EQ(told.what, QStringList({"DEUTSCH", "ESPANOL", "DEUTSCH"}));
    // Where a reader reads a closed list's entry: its text, whole and selected.
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(languages)->textInterface();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(0, text->characterCount()), "DEUTSCH");
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(end - start, 7);
}

} // namespace
