#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// The n-th argument (1-based) of the command line, or "0" when there are
// fewer than n arguments.
QString GetArgument(const QStringList& arguments, int n);

// The first argument that starts the program hidden in the tray.
inline constexpr const char* StartInTrayArgument = "ST";

// What the command line asks for.
enum class StartAction {
    Run,         // start the program with Arguments
    ShowHelp,    // print Text on standard output, exit 0
    ShowVersion, // print Text on standard output, exit 0
    UsageError,  // print Text on standard error, exit 2
};

struct StartRequest {
    StartAction Action = StartAction::Run;
    // The program, then what the window reads (GetArgument): the options and
    // the "--" that ends them are taken out.
    QStringList Arguments;
    // The program, then the toolkit's own options (-platform, -style,
    // -session…) for the application object.
    QStringList ToolkitArguments;
    QString Text;
};

// The process's exit code for a command line that was answered, not run.
int ExitCodeOf(StartAction action);
// The exit code when no display could be opened to show the window on.
inline constexpr int NoDisplayExitCode = 3;

// Reads the command line (program first) before any window or display is
// needed. "--" ends the options, so "-- -name.txt" (or "./-name.txt") opens a
// file whose name starts with a dash; an option nobody knows is a usage error.
StartRequest ReadCommandLine(const QStringList& commandLine);

// The argument vector handed to the application object, which keeps
// pointers into it for as long as it lives.
class ToolkitArgv {
public:
    explicit ToolkitArgv(const QStringList& arguments);
    int& Count() { return Count_; }
    char** Vector() { return Pointers_.data(); }

private:
    std::vector<QByteArray> Bytes_;
    std::vector<char*> Pointers_;
    int Count_ = 0;
};
