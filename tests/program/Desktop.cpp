#include "Desktop.h"

#include "ProgramRun.h"

#include <QRandomGenerator>

#include <cstdlib>

namespace {
std::optional<QByteArray> Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<QByteArray>(value) : std::nullopt;
}

void RestoreEnv(const char* name, const std::optional<QByteArray>& value)
{
    if (value)
        setenv(name, value->constData(), 1);
    else
        unsetenv(name);
}
} // namespace

Desktop::Desktop(const QString& folder, const QString& screen) : folder_(folder), screen_(screen) {}

Desktop::~Desktop()
{
    EndProcess(tray_.get());
    EndProcess(windowManager_.get());
    EndProcess(x_.get());
    if (inEnvironment_) {
        RestoreEnv("DISPLAY", savedDisplay_);
        RestoreEnv("XAUTHORITY", savedAuthority_);
    }
}

bool Desktop::Fail(const QString& reason)
{
    error_ = reason;
    return false;
}

bool Desktop::Start()
{
    if (!StartX())
        return false;
    if (!StartClient(windowManager_, "openbox", {"--sm-disable"}))
        return false;
    // The window manager announces itself on the root window once it manages it.
    if (!WaitFor(
            [] {
                return RunTool("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id");
            },
            30000))
        return Fail("openbox did not take over the display: " + windowManager_->readAll());
    return true;
}

bool Desktop::StartX()
{
    // The server reads every cookie of its file at start, whatever display it
    // names; clients look theirs up by the display number, added once known.
    const QString authority = AuthorityFile();
    const QByteArray cookie =
        QByteArray::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, '0') +
        QByteArray::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, '0');
    RunTool("xauth", {"-f", authority, "add", ":0", ".", QString::fromLatin1(cookie)});

    x_ = std::make_unique<QProcess>();
    // -displayfd: the server takes the first free number and writes it on
    // stdout once it accepts clients. -noreset: by default the server resets
    // whenever its last client leaves, and a program starting at that moment
    // cannot connect.
    x_->start("Xvfb", {"-displayfd", "1", "-auth", authority, "-screen", "0", screen_, "-noreset",
                       "-nolisten", "tcp"});
    if (!x_->waitForStarted(5000))
        return Fail("Xvfb did not start: " + x_->errorString());
    const QByteArray number = FirstLineOf(*x_, 30000);
    if (number.isEmpty())
        return Fail("Xvfb gave no display: " + x_->readAllStandardError());
    const QString display = ":" + QString::fromLatin1(number);
    RunTool("xauth", {"-f", authority, "add", display, ".", QString::fromLatin1(cookie)});

    savedDisplay_ = Env("DISPLAY");
    savedAuthority_ = Env("XAUTHORITY");
    setenv("DISPLAY", display.toLatin1().constData(), 1);
    setenv("XAUTHORITY", authority.toLocal8Bit().constData(), 1);
    inEnvironment_ = true;
    return true;
}

bool Desktop::StartClient(std::unique_ptr<QProcess>& process, const QString& program,
                          const QStringList& arguments)
{
    process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(program, arguments);
    if (!process->waitForStarted(5000))
        return Fail(program + " did not start: " + process->errorString());
    return true;
}

bool Desktop::StartTray()
{
    // trayer now and then starts without ever showing its panel; a tray
    // host that does not come up within a few seconds is started afresh.
    for (int attempt = 0; attempt < 3; ++attempt) {
        EndProcess(tray_.get());
        if (!StartClient(tray_, "trayer",
                         {"--edge", "bottom", "--align", "right", "--widthtype", "pixel", "--width", "100",
                          "--heighttype", "pixel", "--height", "24"}))
            return false;
        // The panel shows once the tray host holds the tray selection.
        if (WaitFor(
                [] {
                    return !RunTool("xdotool", {"search", "--onlyvisible", "--class", "^trayer$"}).isEmpty();
                },
                10000))
            return true;
    }
    return Fail(tray_->state() == QProcess::NotRunning
                    ? "trayer ended with " + QString::number(tray_->exitCode()) + ": " + tray_->readAll()
                    : "trayer shows no panel: " + tray_->readAll());
}
