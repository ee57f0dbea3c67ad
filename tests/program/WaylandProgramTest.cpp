// The whole program on a Wayland desktop of its own: sway with swaybar as a
// StatusNotifier tray, the program's windows closed through the compositor,
// its keys pressed on the seat's keyboard, its tray icon activated and its
// menu clicked over the session bus, as the tray host does for a click.
#include "NamedRows.h"
#include "ProgramFixture.h"
#include "ScreenAndPointer.h"
#include "TestFiles.h"
#include "TestPicture.h"
#include "TestRecording.h"
#include "WaylandDesktop.h"

#include <QImage>
#include <QJsonObject>
#include <QRegularExpression>


namespace {
class WaylandProgramTest : public ProgramOnADesktop {
protected:
    void SetUp() override
    {
        ProgramOnADesktop::SetUp();
        // The compositor refuses root: when the checks run as root, the
        // desktop and the program are an unprivileged user's session.
        ASSERT_NO_FATAL_FAILURE(RunAsAnotherUser());
        const QString desktopFolder = folder + "/desktop";
        QDir(folder).mkpath("desktop");
        desktop = std::make_unique<WaylandDesktop>(
            desktopFolder, asOtherUser ? std::optional<uid_t>(OtherUser) : std::nullopt);
        ASSERT_TRUE(desktop->Start()) << desktop->Error().toStdString();
    }
    void TearDown() override
    {
        ProgramOnADesktop::TearDown();
        desktop.reset();
    }
    void AddDesktopEnvironment(QProcessEnvironment& env) const override
    {
        desktop->AddClientEnvironment(env);
    }

    // The program's window whose title matches, once the compositor shows
    // it; empty when none came.
    QJsonObject WaitForWindow(const QProcess& program, const QString& titlePattern,
                              int timeoutMs = 30000) const
    {
        QJsonObject window;
        WaitFor(
            [&] {
                const QList<QJsonObject> found = desktop->Windows(program.processId(), titlePattern);
                window = found.isEmpty() ? QJsonObject() : found.first();
                return !window.isEmpty() && window["visible"].toBool();
            },
            timeoutMs);
        return window;
    }
    bool Focused(const QProcess& program, const QString& titlePattern) const
    {
        for (const QJsonObject& window : desktop->Windows(program.processId(), titlePattern))
            if (window["focused"].toBool())
                return true;
        return false;
    }
    // Presses a key once the compositor has given the window the keyboard,
    // and waits until the window is gone. A key pressed just as the focus
    // changes hands may be lost; then the user presses it again.
    bool AnswerBox(const QProcess& program, const QString& key, const QString& titlePattern = BoxTitle) const
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (!WaitFor([&] { return Focused(program, titlePattern); }, 10000))
                return false;
            desktop->PressKey(key);
            if (WaitFor([&] { return desktop->Windows(program.processId(), titlePattern).isEmpty(); }, 3000))
                return true;
        }
        return false;
    }
    // The program's StatusNotifier item as the tray host registered it
    // ("service/path"); empty when there is none.
    QString TrayItem(const QProcess& program) const
    {
        return desktop->TrayItems(program.processId()).value(0);
    }
    // Closes the main window through the compositor, as its close button or
    // key does, and gives the program's tray item once the window is gone.
    QString CloseThroughTheCompositor(const QProcess& program)
    {
        EXPECT_TRUE(desktop->Command(
            QStringLiteral("[pid=%1 title=\"%2\"] kill").arg(program.processId()).arg(MainTitle)));
        EXPECT_TRUE(
            WaitFor([&] { return desktop->Windows(program.processId(), MainTitle).isEmpty(); }, 10000))
            << "the window is still shown";
        QString item;
        EXPECT_TRUE(WaitFor([&] { return !(item = TrayItem(program)).isEmpty(); }, 10000))
            << "no item registered";
        return item;
    }
    // Starts the device at full speed and the program; gives the program
    // once it asks whether to print what it read.
    QProcess* StartAndRead(QProcess& simulator, const QByteArray& moreSettings = {})
    {
        // Unticked Reverse B/W asks for no redraw at start.
        const QString settings = folder + "/cwd/TQ5Print.ini";
        TestFiles::Write(settings, "[Settings]\nReverseBL=0\n" + moreSettings);
        if (asOtherUser && ::chown(settings.toLocal8Bit().constData(), OtherUser, OtherUser) != 0)
            return nullptr;
        if (!StartSimulator(simulator, {"--full-speed"}))
            return nullptr;
        QProcess& program = Start();
        if (!WaitFor([&] { return ReadText(messageLog).contains("Printing waveform?"); }))
            return nullptr;
        return &program;
    }
    // What the screen shows of the main window's waveform. The window's
    // surface lies inside the frame the compositor draws around it.
    QImage ShownWaveform(const QJsonObject& window) const
    {
        const QJsonObject frame = window["rect"].toObject(), surface = window["window_rect"].toObject();
        return desktop
            ->Screenshot(frame["x"].toInt() + surface["x"].toInt() + WaveformX,
                         frame["y"].toInt() + surface["y"].toInt() + WaveformY, WaveformWidth, WaveformHeight)
            .convertToFormat(QImage::Format_RGB32);
    }

    std::unique_ptr<WaylandDesktop> desktop;
};

// The device is read, the picture shown as sent, and the print question
// answered with the keyboard; the standard Quit key asks before the end.
TEST_F(WaylandProgramTest, ReadsTheDeviceAndAsksAboutPrinting)
{
    QProcess simulator;
    QProcess* program = StartAndRead(simulator);
    ASSERT_TRUE(program) << ReadText(SimulatorLog()).toStdString() << ReadText(messageLog).toStdString();
    ASSERT_FALSE(WaitForWindow(*program, BoxTitle).isEmpty()) << "the question is a box on the screen";
    ASSERT_TRUE(AnswerBox(*program, "Escape")); // No
    EXPECT_EQ(program->state(), QProcess::Running);

    const QJsonObject window = WaitForWindow(*program, MainTitle);
    ASSERT_FALSE(window.isEmpty());
    const std::vector<uint8_t> picture = BuiltInTestPicture();
    const QImage expected = TestRecording::Draw(TestRecording::Recording([&picture](int c, int r) {
                                                    return picture[size_t(r * kPictureColumns + c)];
                                                }),
                                                2, false);
    QImage shown;
    EXPECT_TRUE(WaitFor([&] { return (shown = ShownWaveform(window)) == expected; }, 10000))
        << "the screen shows " << (shown.isNull() ? "nothing" : "another picture");

    ASSERT_TRUE(WaitFor([&] { return Focused(*program, MainTitle); }, 10000));
    desktop->PressKey("q", {"ctrl"});
    ASSERT_FALSE(WaitForWindow(*program, BoxTitle).isEmpty());
    EXPECT_TRUE(ReadText(messageLog).endsWith("Message.\tAre you sure to exit?\n"))
        << ReadText(messageLog).toStdString();
    ASSERT_TRUE(AnswerBox(*program, "Return"));
    ExpectEndsWithCodeZero(*program);
    ExpectOneReadThenGoodbye();
    Quit(simulator);
}

TEST_F(WaylandProgramTest, ClosedThroughTheCompositorItHidesWithItsIconRegistered)
{
    QProcess& program = Start();
    ASSERT_FALSE(WaitForWindow(program, MainTitle).isEmpty());
    EXPECT_TRUE(TrayItem(program).isEmpty()) << "no icon while the window is shown";

    const QString item = CloseThroughTheCompositor(program);
    ASSERT_FALSE(item.isEmpty());
    QThread::msleep(1000);
    EXPECT_EQ(program.state(), QProcess::Running);
    EXPECT_EQ(TrayItem(program), item) << "the icon stays";
    EXPECT_TRUE(desktop->Windows(program.processId(), ".").isEmpty()) << "no window of the program's is left";

    ExpectEndsInOrderOnSigterm(program);
}

// What the tray host sends the program's item: what a click sends, or the
// menu's Open.
struct BackFromTheTrayCase {
    std::string name;
    void (*ask)(const WaylandDesktop& desktop, const QString& service, const QString& path);
    TQ5_ROW_PRINTS_ITS_NAME(BackFromTheTrayCase)
};

class WaylandBackFromTheTrayTest : public WaylandProgramTest,
                                   public ::testing::WithParamInterface<BackFromTheTrayCase> {};

void ActivateItem(const WaylandDesktop& desktop, const QString& service, const QString& path)
{
    EXPECT_FALSE(desktop.Call(service, path, "org.kde.StatusNotifierItem.Activate", {"0", "0"}).isEmpty());
}

// The menu's entry whose label, without its mnemonic marker, is the given one.
void ClickMenuEntry(const WaylandDesktop& desktop, const QString& service, const QString& path,
                    const QString& label)
{
    static const QRegularExpression objectPath("objectpath '([^']*)'");
    const QString menu = objectPath
                             .match(desktop.Call(service, path, "org.freedesktop.DBus.Properties.Get",
                                                 {"org.kde.StatusNotifierItem", "Menu"}))
                             .captured(1);
    ASSERT_FALSE(menu.isEmpty()) << "the item names no menu";
    const QString layout = desktop.Call(service, menu, "com.canonical.dbusmenu.GetLayout", {"0", "-1", "[]"});
    // Each entry: (id, {properties}, [children]).
    static const QRegularExpression entry(R"(\((\d+), \{([^{}]*)\})");
    static const QRegularExpression labelled(R"('label': <'([^']*)'>)");
    QString id;
    for (const QRegularExpressionMatch& m : entry.globalMatch(layout)) {
        QString text = labelled.match(m.captured(2)).captured(1);
        text.remove('&').remove('_');
        if (text == label)
            id = m.captured(1);
    }
    ASSERT_FALSE(id.isEmpty()) << "no entry " << label.toStdString() << " in " << layout.toStdString();
    EXPECT_FALSE(
        desktop.Call(service, menu, "com.canonical.dbusmenu.Event", {id, "clicked", "<0>", "0"}).isEmpty());
}

TEST_P(WaylandBackFromTheTrayTest, BringsTheWindowBack)
{
    QProcess& program = Start();
    ASSERT_FALSE(WaitForWindow(program, MainTitle).isEmpty());
    const QString item = CloseThroughTheCompositor(program);
    ASSERT_FALSE(item.isEmpty());
    // "service/path", or the service alone on the item's usual path.
    const QString service = item.section('/', 0, 0);
    const QString path = item.contains('/') ? "/" + item.section('/', 1) : "/StatusNotifierItem";

    GetParam().ask(*desktop, service, path);
    ASSERT_FALSE(WaitForWindow(program, MainTitle, 10000).isEmpty()) << "the window is back";
    EXPECT_TRUE(WaitFor([&] { return Focused(program, MainTitle); }, 10000)) << "and has the keyboard";
    EXPECT_TRUE(WaitFor([&] { return TrayItem(program).isEmpty(); }, 10000)) << "the icon goes";

    ExpectEndsInOrderOnSigterm(program);
}

INSTANTIATE_TEST_SUITE_P(Asks, WaylandBackFromTheTrayTest,
                         ::testing::Values(BackFromTheTrayCase{"Activate", ActivateItem},
                                           BackFromTheTrayCase{
                                               "MenuOpen",
                                               [](const WaylandDesktop& desktop, const QString& service,
                                                  const QString& path) {
                                                   ClickMenuEntry(desktop, service, path, "Open");
                                               }}),
                         RowName());

// A keyboard user, with no way to reach the tray, starts the program again:
// the running one brings its window back with the keyboard, and the second
// start still says why it ends, with code 1.
TEST_F(WaylandProgramTest, SecondStartBringsTheHiddenWindowBack)
{
    QProcess& first = Start();
    ASSERT_FALSE(WaitForWindow(first, MainTitle).isEmpty());
    ASSERT_FALSE(CloseThroughTheCompositor(first).isEmpty());

    QProcess& second = Start();
    ASSERT_FALSE(WaitForWindow(first, MainTitle, 10000).isEmpty()) << "the window is back";
    ASSERT_FALSE(WaitForWindow(second, BoxTitle).isEmpty());
    EXPECT_EQ(ReadText(messageLog), QString("Message.\tTQ5 Print already started.\n"));
    EXPECT_TRUE(desktop->Windows(second.processId(), MainTitle).isEmpty())
        << "the second start makes no window";
    ASSERT_TRUE(AnswerBox(second, "Return"));
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_TRUE(WaitFor([&] { return Focused(first, MainTitle); }, 10000)) << "the keyboard goes back to it";

    ExpectEndsInOrderOnSigterm(first);
}

// The session ends while the print question is open: the program ends in
// order, says goodbye to the device and writes its settings. Wayland tells
// no program where its window is: the place an X11 session stored stays.
TEST_F(WaylandProgramTest, SigtermWithThePrintQuestionOpenEndsInOrder)
{
    QProcess simulator;
    QProcess* program = StartAndRead(simulator, "[FrmMain]\nTop=333\nLeft=222\n");
    ASSERT_TRUE(program) << ReadText(SimulatorLog()).toStdString() << ReadText(messageLog).toStdString();
    ASSERT_FALSE(WaitForWindow(*program, BoxTitle).isEmpty());
    QFile::remove(folder + "/cwd/TQ5Print.ini");

    ExpectEndsInOrderOnSigterm(*program);
    ExpectOneReadThenGoodbye();
    const QString settings = ReadText(folder + "/cwd/TQ5Print.ini");
    EXPECT_TRUE(settings.contains("[Settings]\n") && settings.contains("[FrmMain]"))
        << settings.toStdString();
    EXPECT_TRUE(settings.contains("Top=333\n") && settings.contains("Left=222\n")) << settings.toStdString();
    Quit(simulator);
}
} // namespace
