// What the whole program remembers and where it comes up, on a desktop with
// a window manager: the language of the settings file, the window's place,
// and a start from its autostart entry.
#include "NamedRows.h"
#include "ProgramFixture.h"

#include <QRect>
#include <QRegularExpression>

#include <optional>

namespace {

// Where the program that is started comes from.
enum class ProgramFrom { BuildTree, BareCopy, Installation };

struct LanguageCase {
    const char* name;
    ProgramFrom from;
    int language;
    QString caption;
    QString question;
    TQ5_ROW_PRINTS_ITS_NAME(LanguageCase)
};

class ProgramLanguageTest : public ProgramTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(ProgramLanguageTest, SettingsFileChoosesTheLanguageOfTheWholeRun)
{
    const LanguageCase& row = GetParam();
    if (row.from == ProgramFrom::BareCopy) {
        // A copy of the program with no catalogue beside it or in a data folder.
        QDir(folder).mkpath("bare/bin");
        programPath = folder + "/bare/bin/tq5print";
        ASSERT_TRUE(QFile::copy(QStringLiteral(TQ5_PRINT_PATH), programPath));
    } else if (row.from == ProgramFrom::Installation) {
        // Installed under a staging folder, as a package build does: the
        // program finds its catalogues in the installation's data folder.
        const QString stage = folder + "/stage";
        EXPECT_EQ(RunTool("cmake", {"--install", QStringLiteral(TQ5_BUILD_DIR), "--prefix", stage + "/usr"},
                          60000, true)
                      .contains("Installing:"),
                  true);
        programPath = stage + "/usr/bin/tq5print";
        ASSERT_TRUE(QFile::exists(programPath));
        ASSERT_FALSE(QFile::exists(stage + "/usr/bin/tq5print.DEU.qm"));
    }
    QFile settings(folder + "/cwd/TQ5Print.ini");
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[Settings]\nLanguage=" + QByteArray::number(row.language) + "\n");
    settings.close();

    QProcess& program = Start();
    const QString window = WaitForFocusedMainWindow();
    ASSERT_FALSE(window.isEmpty());
    ConfirmExitWithKey(window, "Return", "^" + QRegularExpression::escape(row.caption) + "$");
    ExpectEndsWithCodeZero(program);
    EXPECT_EQ(ReadText(messageLog), row.caption + "\t" + row.question + "\n");
    EXPECT_TRUE(ReadText(folder + "/cwd/TQ5Print.ini").contains(QString("Language=%1\n").arg(row.language)));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ProgramLanguageTest,
    ::testing::Values(LanguageCase{"SpanishBesideTheProgram", ProgramFrom::BuildTree, 2, "Mensaje.",
                                   QString::fromUtf8("¿Seguro que desea salir?")},
                      LanguageCase{"SpanishWithoutCataloguesStaysEnglish", ProgramFrom::BareCopy, 2,
                                   "Message.", "Are you sure to exit?"},
                      LanguageCase{"GermanFromTheInstallation", ProgramFrom::Installation, 1, "Meldung.",
                                   "Programm wirklich beenden?"}),
    RowName());

// The outer top-left corner of the window's frame, on the screen: where the
// window manager shows the window's inside, less the frame around it.
QPoint FrameCorner(const QString& window)
{
    const QString info = RunTool("xwininfo", {"-id", window}, 3000);
    static const QRegularExpression x(R"(Absolute upper-left X:\s+(-?\d+))"),
        y(R"(Absolute upper-left Y:\s+(-?\d+))");
    const QStringList extents =
        RunTool("xprop", {"-id", window, "_NET_FRAME_EXTENTS"}, 3000).section('=', 1).split(',');
    if (extents.size() != 4)
        return {-1, -1};
    return {x.match(info).captured(1).toInt() - extents[0].trimmed().toInt(),
            y.match(info).captured(1).toInt() - extents[2].trimmed().toInt()};
}

// The program's main window, shown or minimised; empty until there is one.
QString AnyMainWindow()
{
    QString window;
    WaitFor([&] {
        window = RunTool("xdotool", {"search", "--name", MainTitle}).section('\n', 0, 0);
        return !window.isEmpty();
    });
    return window;
}

struct PlaceCase {
    std::string name;
    QByteArray stored;
    std::optional<QPoint> frameAt; // none: anywhere the whole title bar can be grabbed
    TQ5_ROW_PRINTS_ITS_NAME(PlaceCase)
};

class StoredPlaceTest : public ProgramTest, public ::testing::WithParamInterface<PlaceCase> {};

// The window stands where its frame stood, or on the screen when that place
// is out of reach (a monitor unplugged since); either way the file keeps the
// stored place through runs without a move.
TEST_P(StoredPlaceTest, WindowComesUpWhereItCanBeReachedAndTheFileKeepsThePlace)
{
    const QByteArray text = "[FrmMain]\n" + GetParam().stored + "Width=846\n";
    QFile settings(folder + "/cwd/TQ5Print.ini");
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(text);
    settings.close();

    for (int run = 0; run < 2; ++run) {
        QProcess& program = Start();
        const QString window = WaitForFocusedMainWindow();
        ASSERT_FALSE(window.isEmpty());
        const auto placed = [&] {
            const QPoint corner = FrameCorner(window);
            if (GetParam().frameAt)
                return corner == *GetParam().frameAt;
            return QRect(0, 0, 1280, 1024).contains(QRect(corner, QSize(846, 30)));
        };
        EXPECT_TRUE(WaitFor(placed, 5000))
            << "run " << run << ": frame at " << FrameCorner(window).x() << "," << FrameCorner(window).y();
        ConfirmExitWithKey(window, "Return");
        ExpectEndsWithCodeZero(program);
        EXPECT_TRUE(ReadText(folder + "/cwd/TQ5Print.ini").contains(QString::fromLatin1(text)))
            << ReadText(folder + "/cwd/TQ5Print.ini").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Places, StoredPlaceTest,
                         ::testing::Values(PlaceCase{"OnTheScreen", "Top=100\nLeft=200\n", QPoint(200, 100)},
                                           PlaceCase{"MonitorGone", "Top=-5000\nLeft=-5000\n", std::nullopt}),
                         RowName());

class AutostartTest : public ProgramTest {
protected:
    // A start in the tray on a desktop without one: the window is minimised,
    // so the user finds it in the task list; brought back from there, it exits.
    static void ExpectMinimisedThenExit(QProcess& program)
    {
        const QString window = AnyMainWindow();
        ASSERT_FALSE(window.isEmpty());
        EXPECT_TRUE(WaitFor([&] { return WindowState(window) == "Iconic"; }, 5000))
            << WindowState(window).toStdString();
        RunTool("xdotool", {"windowactivate", window});
        ConfirmExitWithKey(window, "Return");
        ExpectEndsWithCodeZero(program);
    }
};

TEST_F(AutostartTest, StartedAsItsEntrySaysItComesUpMinimisedWithoutATray)
{
    const QString config = folder + "/config";
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    QProcess& first = Start({"ST"});
    const QString entryPath = config + "/autostart/TQ5PrintST.desktop";
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(entryPath); }, 10000))
        << "a start with ST makes the entry";
    ExpectMinimisedThenExit(first);

    // Start it as the desktop does at log-in: the Exec line in the Path folder.
    const QString entry = ReadText(entryPath);
    EXPECT_EQ(RunTool("desktop-file-validate", {entryPath}, 5000, true), "");
    const QRegularExpressionMatch exec = QRegularExpression(R"re(\nExec="([^"\\]*)" ST\n)re").match(entry);
    const QRegularExpressionMatch path = QRegularExpression(R"(\nPath=([^\n]*)\n)").match(entry);
    ASSERT_TRUE(exec.hasMatch() && path.hasMatch()) << entry.toStdString();
    EXPECT_EQ(exec.captured(1), programPath);
    EXPECT_EQ(path.captured(1), folder + "/cwd");
    EXPECT_TRUE(entry.contains("\nTryExec=" + programPath + "\n")) << entry.toStdString();

    processes.push_back(std::make_unique<QProcess>());
    QProcess& second = *processes.back();
    second.setProcessEnvironment(processes.front()->processEnvironment());
    second.setWorkingDirectory(path.captured(1));
    second.start(exec.captured(1), {"ST"});
    ASSERT_TRUE(second.waitForStarted());
    ExpectMinimisedThenExit(second);
}

} // namespace
