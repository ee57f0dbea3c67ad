// The program's command line: what each line asks for, and the real program
// answering help, version and mistakes with no display to open.
#include "shell/CommandLine.h"
#include "NamedRows.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

namespace {
// One row for ReadCommandLine. text is a regular expression searched in the request's Text, so
// "^$" asks for an empty answer.
struct CommandLineCase {
    const char* name;
    QStringList arguments; // after the program
    StartAction action;
    QStringList windowArguments;  // after the program, when it runs
    QStringList toolkitArguments; // after the program, when it runs
    const char* text;             // a pattern the answer holds
    TQ5_ROW_PRINTS_ITS_NAME(CommandLineCase)
};

class ReadCommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(ReadCommandLineTest, SaysWhatToDoAndWhatTheWindowReads)
{
    const CommandLineCase& c = GetParam();
    // The program path is put in front as argv[0], and both expected lists get it in front too, so
    // the rows hold only what follows it.
    const StartRequest request = ReadCommandLine(QStringList{"/usr/bin/tq5print"} + c.arguments);
    EXPECT_EQ(request.Action, c.action);
    EXPECT_TRUE(request.Text.contains(QRegularExpression(c.text))) << request.Text.toStdString();
    // Argument lists are compared only for Run; help, version and usage errors are judged by
    // action and text alone.
    if (c.action == StartAction::Run) {
        EXPECT_EQ(request.Arguments, QStringList{"/usr/bin/tq5print"} + c.windowArguments);
        EXPECT_EQ(request.ToolkitArguments, QStringList{"/usr/bin/tq5print"} + c.toolkitArguments);
    }
}

// A leading dash is an option until "--" ends the options; after it "--help" and "-reverse" are
// plain file names, and "./" reaches a dash name without "--". In the toolkit row "--style=fusion"
// comes back split into "-style", "fusion" and placed after "-session", so the expected order is
// the one ReadCommandLine gives, not the order typed.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReadCommandLineTest,
    ::testing::Values(
        CommandLineCase{"NothingStartsPlainly", {}, StartAction::Run, {}, {}, "^$"},
        CommandLineCase{"STStaysTheTrayStart", {"ST"}, StartAction::Run, {"ST"}, {}, "^$"},
        CommandLineCase{"RecordingIsTheFirstArgument",
                        {"scan.txt", "b.txt"},
                        StartAction::Run,
                        {"scan.txt", "b.txt"},
                        {},
                        "^$"},
        CommandLineCase{
            "Help", {"--help"}, StartAction::ShowHelp, {}, {}, "^Usage: tq5print .*ST \\| RECORDING"},
        CommandLineCase{"ShortHelpBeforeAFile", {"scan.txt", "-h"}, StartAction::ShowHelp, {}, {}, "^Usage:"},
        CommandLineCase{
            "Version", {"--version"}, StartAction::ShowVersion, {}, {}, "^tq5print \\d+\\.\\d+\\.\\d+\n$"},
        CommandLineCase{"UnknownLongOption",
                        {"--bogus", "scan.txt"},
                        StartAction::UsageError,
                        {},
                        {},
                        "^tq5print: Unknown option 'bogus'.*\nUsage: tq5print .*\nTry 'tq5print --help'"},
        CommandLineCase{"DashNameIsAnOptionUntilTheOptionsEnd",
                        {"-scan.txt"},
                        StartAction::UsageError,
                        {},
                        {},
                        "Unknown option 'scan.txt'"},
        CommandLineCase{
            "DoubleDashEndsTheOptions", {"--", "-scan.txt"}, StartAction::Run, {"-scan.txt"}, {}, "^$"},
        CommandLineCase{
            "DotSlashReachesADashName", {"./-scan.txt"}, StartAction::Run, {"./-scan.txt"}, {}, "^$"},
        CommandLineCase{
            "HelpAfterDoubleDashIsAFile", {"--", "--help"}, StartAction::Run, {"--help"}, {}, "^$"},
        // A session manager restarts the program with -session; a user may
        // pick the toolkit's platform or style. None of it is the window's.
        CommandLineCase{"ToolkitOptionsPassOn",
                        {"-platform", "offscreen", "--style=fusion", "-reverse", "-session", "1a2b", "ST"},
                        StartAction::Run,
                        {"ST"},
                        {"-platform", "offscreen", "-session", "1a2b", "-style", "fusion", "-reverse"},
                        "^$"},
        CommandLineCase{"ToolkitLookalikeAfterDoubleDashIsAFile",
                        {"--", "-reverse"},
                        StartAction::Run,
                        {"-reverse"},
                        {},
                        "^$"},
        CommandLineCase{"ToolkitOptionWithoutItsValue",
                        {"-platform"},
                        StartAction::UsageError,
                        {},
                        {},
                        "Missing value after '-platform'"}),
    RowName());

// The real program as a terminal user starts it: no display at all.
struct ProgramRunResult {
    int exitCode = -1;
    QString output, errors;
};

// Builds the environment for one run of the real program: the system environment with the display
// variables removed, plus a runtime folder and a message log inside the given test folder.
QProcessEnvironment WithoutDisplay(const QString& folder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too, so a platform choice inherited from the shell cannot open a screen
    // for the program.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    // A program that does start holds its instance lock in here, away from
    // the other tests'.
    QDir(folder).mkpath("runtime");
    // Owner-only, as the XDG base directory rules require of XDG_RUNTIME_DIR.
    QFile::setPermissions(folder + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert("XDG_RUNTIME_DIR", folder + "/runtime");
    // DashFileTest reads this log to see what the window reported.
    env.insert("TQ5PRINT_MESSAGE_LOG", folder + "/messages.log");
    return env;
}

// One run of the real program: its arguments, the exit code it must end with, and regular
// expressions for its standard output and standard error.
struct AnsweredCase {
    const char* name;
    QStringList arguments;
    int exitCode;
    const char* output; // patterns for standard output and standard error
    const char* errors;
    TQ5_ROW_PRINTS_ITS_NAME(AnsweredCase)
};

class AnsweredWithoutDisplayTest : public ::testing::TestWithParam<AnsweredCase> {};

TEST_P(AnsweredWithoutDisplayTest, PrintsAndEndsWithItsExitCode)
{
    const AnsweredCase& c = GetParam();
    const QString folder = TestEnvironment::NewFolder("command-line");
    QProcess process;
    process.setProcessEnvironment(WithoutDisplay(folder));
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(TQ5_PRINT_PATH), c.arguments);
    // A program that opened its window instead of answering would run past these twenty seconds.
    ASSERT_TRUE(process.waitForFinished(20000)) << "the program started instead of answering";
    // A crash is caught here, before the exit code is read, since Qt's exit code means nothing
    // after an abnormal exit.
    ASSERT_EQ(process.exitStatus(), QProcess::NormalExit);
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), c.exitCode) << errors.toStdString();
    EXPECT_TRUE(output.contains(QRegularExpression(c.output))) << output.toStdString();
    EXPECT_TRUE(errors.contains(QRegularExpression(c.errors))) << errors.toStdString();
    // TQ5Print.ini in the working folder would mean that the window was built and wrote its
    // settings; answering must not get that far.
    EXPECT_FALSE(QFile::exists(folder + "/TQ5Print.ini")) << "the window was made";
}

// Exit code 2 marks a usage mistake and NoDisplayExitCode a missing display, so each can be told
// apart from help and version, which end with 0.
INSTANTIATE_TEST_SUITE_P(
    Program, AnsweredWithoutDisplayTest,
    ::testing::Values(
        AnsweredCase{"Help", {"--help"}, 0, "^Usage: tq5print .*\n(.*\n)*  -v, --version", "^$"},
        AnsweredCase{"Version", {"-v"}, 0, "^tq5print \\d+\\.\\d+\\.\\d+\n$", "^$"},
        AnsweredCase{
            "UnknownOption", {"--bogus"}, 2, "^$", "^tq5print: Unknown option 'bogus'.*\nUsage: tq5print "},
        AnsweredCase{"DashNameBeforeTheOptionsEnd", {"-scan.txt"}, 2, "^$", "Unknown option"},
        // Nothing to show the window on: told, with an exit code of its own.
        AnsweredCase{"NoDisplay", {}, NoDisplayExitCode, "^$", "tq5print: no display could be opened"}),
    RowName());

// A file named after the options reaches the window: started on the
// toolkit's offscreen platform (given as an option, which passes on), the
// program opens the named file, and says it is missing.
struct DashFileCase {
    const char* name;
    QStringList arguments;
    TQ5_ROW_PRINTS_ITS_NAME(DashFileCase)
};

class DashFileTest : public ::testing::TestWithParam<DashFileCase> {};

TEST_P(DashFileTest, ReachesTheWindow)
{
    const QString folder = TestEnvironment::NewFolder("dash-file");
    QProcess process;
    process.setProcessEnvironment(WithoutDisplay(folder));
    process.setWorkingDirectory(folder);
    // "-platform offscreen" lets the window start without a display, and it goes to the toolkit
    // rather than to the window.
    process.start(QStringLiteral(TQ5_PRINT_PATH),
                  QStringList{"-platform", "offscreen"} + GetParam().arguments);
    ASSERT_TRUE(process.waitForStarted());
    QString messages;
    QElapsedTimer timer;
    timer.start();
    // Polls every 50 milliseconds for up to 30 seconds, and stops early once the log names the
    // file or the program has ended, so a crash does not cost the whole wait.
    while (!messages.contains("-missing.txt") && timer.elapsed() < 30000 &&
           process.state() == QProcess::Running) {
        QThread::msleep(50);
        // The log is opened again on each pass to read all written so far; while it does not exist
        // yet, the last read stays.
        QFile log(folder + "/messages.log");
        if (log.open(QIODevice::ReadOnly))
            messages = QString::fromUtf8(log.readAll());
    }
    // The window never ends by itself, so it is killed and reaped before its standard error is
    // read for the failure message.
    process.kill();
    process.waitForFinished();
    EXPECT_TRUE(messages.contains("-missing.txt"))
        << "messages: " << messages.toStdString()
        << "\nerrors: " << process.readAllStandardError().toStdString();
}

// Both ways past option reading, "--" and a "./" prefix, must bring the dash-named file to the
// window.
INSTANTIATE_TEST_SUITE_P(Program, DashFileTest,
                         ::testing::Values(DashFileCase{"AfterDoubleDash", {"--", "-missing.txt"}},
                                           DashFileCase{"AsDotSlash", {"./-missing.txt"}}),
                         RowName());
} // namespace
