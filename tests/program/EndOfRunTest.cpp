// How a run ends when something on the way does not work: settings that
// cannot be written (a full disk, a loop of links), a print server that
// never answers, and the end a session manager asks for at a log-out.
#include "HungPrintServer.h"
#include "NamedRows.h"
#include "ProgramFixture.h"
#include "SmallFileSystem.h"
#include "TestFiles.h"

#include <QRect>
#include <QRegularExpression>

#include <csignal>
#include <optional>

namespace {

enum class EndBy { ConfirmedExit, Sigterm };

struct UnsavableSettingsRow {
    std::string name;
    // Makes the settings file in the start folder impossible to write;
    // false when this user cannot.
    bool (*spoil)(const QString& cwd, std::optional<SmallFileSystem>& disk);
    const char* reason;
    bool toldAtStart; // a file that cannot even be read is named at start
    EndBy end;
    TQ5_ROW_PRINTS_ITS_NAME(UnsavableSettingsRow)
};

bool FullDisk(const QString& cwd, std::optional<SmallFileSystem>& disk)
{
    disk.emplace(cwd);
    if (!disk->Mounted())
        return false;
    TestFiles::Write(cwd + "/TQ5Print.ini", "[Settings]\nPlotDotSize=3\n");
    return disk->Fill();
}

bool LoopOfLinks(const QString& cwd, std::optional<SmallFileSystem>&)
{
    return QFile::link(cwd + "/other.ini", cwd + "/TQ5Print.ini") &&
           QFile::link(cwd + "/TQ5Print.ini", cwd + "/other.ini");
}

class UnsavableSettings : public ProgramTest, public ::testing::WithParamInterface<UnsavableSettingsRow> {
protected:
    void TearDown() override
    {
        ProgramTest::TearDown();
        disk.reset();
    }
    std::optional<SmallFileSystem> disk;
};

// Settings that cannot be written are told: in a box after a confirmed
// exit, with the file and the reason, and the program still ends; told on
// standard error alone when the system asked for the end, which no box may
// hold up. What was on disk stays as it was.
TEST_P(UnsavableSettings, AreToldAndTheProgramEnds)
{
    const UnsavableSettingsRow& row = GetParam();
    const QString cwd = folder + "/cwd";
    if (!row.spoil(cwd, disk)) {
        GTEST_SKIP() << "a file system of the check's own needs root";
    }
    const QByteArray before = TestFiles::Read(cwd + "/TQ5Print.ini");
    const QString told = cwd + "/TQ5Print.ini: " + row.reason;

    QProcess& program = Start();
    // A box at start takes the focus from the window it stands on.
    const QString window = row.toldAtStart ? WaitForMainWindow() : WaitForFocusedMainWindow();
    ASSERT_FALSE(window.isEmpty());
    if (row.toldAtStart) {
        const QString box = WaitForBox();
        ASSERT_FALSE(box.isEmpty());
        EXPECT_TRUE(ReadText(messageLog).contains(told)) << ReadText(messageLog).toStdString();
        ASSERT_TRUE(AnswerBox(box, "Return"));
        QFile::remove(messageLog);
        ASSERT_TRUE(WaitFor([&] { return ActiveWindow() == window; }, 10000));
    }
    if (row.end == EndBy::Sigterm) {
        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    } else {
        ConfirmExitWithKey(window, "Return");
        const QString box = WaitForBox();
        ASSERT_FALSE(box.isEmpty()) << "no box told that the settings were not saved";
        EXPECT_TRUE(ReadText(messageLog).contains("The settings were not saved: " + told))
            << ReadText(messageLog).toStdString();
        ASSERT_TRUE(AnswerBox(box, "Return"));
    }
    ExpectEndsWithCodeZero(program);
    EXPECT_TRUE(QString::fromLocal8Bit(program.readAllStandardError())
                    .contains("tq5print: the settings were not saved: " + told));
    if (row.end == EndBy::Sigterm) {
        EXPECT_FALSE(ReadText(messageLog).contains("not saved")) << ReadText(messageLog).toStdString();
    }
    EXPECT_EQ(TestFiles::Read(cwd + "/TQ5Print.ini"), before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnsavableSettings,
    ::testing::Values(UnsavableSettingsRow{"FullDiskConfirmedExit", FullDisk, "No space left on device",
                                           false, EndBy::ConfirmedExit},
                      UnsavableSettingsRow{"FullDiskSigterm", FullDisk, "No space left on device", false,
                                           EndBy::Sigterm},
                      UnsavableSettingsRow{"LoopOfLinksConfirmedExit", LoopOfLinks,
                                           "Too many levels of symbolic links", true, EndBy::ConfirmedExit}),
    RowName());

// Ctrl+P with a print server that takes the connection and never answers:
// the window goes on while the print system is asked, SIGTERM still ends
// the program in order at once, and left alone the program says that the
// print system does not answer.
TEST_F(ProgramTest, SilentPrintServerNeverHoldsTheWindow)
{
    HungPrintServer server;
    ASSERT_TRUE(server.Listening());
    QProcess& program = Start();
    const QString window = WaitForFocusedMainWindow();
    ASSERT_FALSE(window.isEmpty());
    RunTool("xdotool", {"key", "ctrl+p"});
    const QString box = WaitForBox();
    ASSERT_FALSE(box.isEmpty()) << "nothing told that the print system does not answer";
    EXPECT_TRUE(ReadText(messageLog).contains("The print system (" + server.Address() + ") does not answer."))
        << ReadText(messageLog).toStdString();
    ASSERT_TRUE(AnswerBox(box, "Return"));

    // Asked again, and ended while the print system is being asked.
    QFile::remove(messageLog);
    RunTool("xdotool", {"key", "ctrl+p"});
    QThread::msleep(1500);
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(5000)) << "SIGTERM waited for the print system";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(ReadText(messageLog).isEmpty()) << ReadText(messageLog).toStdString();
    EXPECT_TRUE(ReadText(folder + "/cwd/TQ5Print.ini").contains("[FrmMain]"));
}

// A window's children as xwininfo gives them: the window and where it lies
// on the screen.
struct ChildWindow {
    QString id;
    QRect onScreen;
};
// The root window is "root".
QList<ChildWindow> ChildrenOf(const QString& window, const QString& option = "-tree")
{
    QList<ChildWindow> children;
    static const QRegularExpression line(
        R"((0x[0-9a-f]+) .*\s(\d+)x(\d+)[+-]-?\d+[+-]-?\d+\s+\+(-?\d+)\+(-?\d+))");
    const QStringList where = window == "root" ? QStringList{"-root"} : QStringList{"-id", window};
    const QStringList lines = RunTool("xwininfo", QStringList{option} + where, 3000).split('\n');
    for (const QString& text : lines) {
        const QRegularExpressionMatch m = line.match(text);
        if (m.hasMatch() && m.captured(1) != window)
            children.append({m.captured(1), QRect(m.captured(4).toInt(), m.captured(5).toInt(),
                                                  m.captured(2).toInt(), m.captured(3).toInt())});
    }
    return children;
}

// The session manager xsm on the check's desktop, in a home of its own,
// driven as a user drives it: Shutdown, "with Checkpoint", the session's
// name, Shutdown. Its buttons are found in its window tree, so a font of
// another size moves nothing.
class XsmSession {
public:
    explicit XsmSession(const QString& home) : home_(home) {}
    ~XsmSession() { EndProcess(&xsm_); }

    // Starts xsm; its start-up list tells where it listens.
    bool Start()
    {
        QDir().mkpath(home_);
        const QString announced = home_ + "/session-manager";
        TestFiles::Write(home_ + "/.xsmstartup",
                         ("sh -c \"echo $SESSION_MANAGER > " + announced + "\"\n").toUtf8());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home_);
        // Its clients find the keys to it in the same file.
        env.insert("ICEAUTHORITY", Authority());
        xsm_.setProcessEnvironment(env);
        xsm_.setProcessChannelMode(QProcess::MergedChannels);
        xsm_.start("xsm", {});
        if (!xsm_.waitForStarted() ||
            !WaitFor([&] { return !ReadText(announced).trimmed().isEmpty(); }, 15000))
            return false;
        address_ = ReadText(announced).trimmed();
        return true;
    }
    const QString& Address() const { return address_; }
    QString Authority() const { return home_ + "/.ICEauthority"; }
    QProcess& Process() { return xsm_; }

    bool ShutdownWithCheckpoint()
    {
        const QStringList main = Windows("^xsm: Default$");
        if (main.isEmpty())
            return false;
        // The four buttons; Shutdown is the last of the lower row.
        QList<ChildWindow> buttons = ChildrenOf(main.first());
        buttons.removeIf([](const ChildWindow& w) { return w.onScreen.height() > 40; });
        if (buttons.size() != 4)
            return false;
        const ChildWindow shutdown =
            *std::max_element(buttons.begin(), buttons.end(), [](const ChildWindow& a, const ChildWindow& b) {
                return std::pair(a.onScreen.y(), a.onScreen.x()) < std::pair(b.onScreen.y(), b.onScreen.x());
            });
        // The program's window may cover it; the user brings it up first.
        RunTool("xdotool", {"windowactivate", "--sync", main.first()});
        // Its menu shows while the button is held; the choice is made where
        // the button is let go.
        MovePointer(shutdown.onScreen.center());
        RunTool("xdotool", {"mousedown", "1"});
        QRect menu;
        WaitFor(
            [&] {
                for (const ChildWindow& w : ChildrenOf("root", "-children")) {
                    const QString info = RunTool("xwininfo", {"-all", "-id", w.id}, 3000);
                    if (info.contains("Map State: IsViewable") &&
                        info.contains("Override Redirect State: yes")) {
                        menu = w.onScreen;
                        return true;
                    }
                }
                return false;
            },
            5000);
        if (menu.isNull()) {
            RunTool("xdotool", {"mouseup", "1"});
            return false;
        }
        MovePointer(QPoint(menu.center().x(), menu.top() + menu.height() / 4));
        RunTool("xdotool", {"mouseup", "1"});

        // The checkpoint's box: the session's name, then its Shutdown button,
        // the first of the lowest row.
        QString dialog;
        WaitFor(
            [&] {
                const QStringList found = Windows("^Shutdown$");
                dialog = found.isEmpty() ? QString() : found.first();
                return !dialog.isEmpty();
            },
            5000);
        if (dialog.isEmpty())
            return false;
        QList<ChildWindow> controls = ChildrenOf(dialog);
        controls.removeIf([](const ChildWindow& w) { return w.onScreen.height() > 40; });
        if (controls.isEmpty())
            return false;
        const ChildWindow confirm = *std::min_element(controls.begin(), controls.end(),
                                                      [](const ChildWindow& a, const ChildWindow& b) {
                                                          return std::pair(-a.onScreen.y(), a.onScreen.x()) <
                                                                 std::pair(-b.onScreen.y(), b.onScreen.x());
                                                      });
        RunTool("xdotool", {"type", "--window", dialog, "Default"});
        MovePointer(confirm.onScreen.center());
        ClickHere();
        return true;
    }

private:
    static void MovePointer(QPoint at)
    {
        RunTool("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y())});
        QThread::msleep(200);
    }

    QString home_;
    QString address_;
    QProcess xsm_;
};

// A log-out through the session manager with the program running: the
// program answers the save at once, with its settings written, the log-out
// goes through, and the program ends in order when the session ends. The
// session would start it again without the autostart entry's "ST".
TEST_F(ProgramTest, LogOutThroughTheSessionManagerSucceedsAndWritesTheSettings)
{
    XsmSession session(folder + "/xsm");
    ASSERT_TRUE(session.Start()) << session.Process().readAll().toStdString();
    qputenv("SESSION_MANAGER", session.Address().toLocal8Bit());
    qputenv("ICEAUTHORITY", session.Authority().toLocal8Bit());
    QProcess& program = Start();
    qunsetenv("SESSION_MANAGER");
    qunsetenv("ICEAUTHORITY");
    ASSERT_FALSE(WaitForFocusedMainWindow().isEmpty());
    // The program joins the session as it starts.
    QThread::msleep(1000);
    ASSERT_TRUE(session.ShutdownWithCheckpoint()) << "xsm's buttons were not found";
    ASSERT_TRUE(session.Process().waitForFinished(30000))
        << "the log-out did not go through: " << session.Process().readAll().toStdString()
        << "\nwindows: " << RunTool("xdotool", {"search", "--onlyvisible", "--name", "."}).toStdString();
    ExpectEndsWithCodeZero(program);
    const QString settings = ReadText(folder + "/cwd/TQ5Print.ini");
    EXPECT_TRUE(settings.contains("[Settings]") && settings.contains("[FrmMain]")) << settings.toStdString();
    const QString saved = ReadText(folder + "/xsm/.XSM-Default");
    EXPECT_TRUE(saved.contains("-session")) << saved.toStdString();
}
} // namespace
