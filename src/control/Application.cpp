#include "control/Application.h"

#include "control/FileNotices.h"
#include "control/FrmMain.h"
#include "control/SessionLink.h"
#include "image/FrmWait.h"
#include "link/FrmInput.h"
#include "platform/InstanceLock.h"
#include "platform/TerminationRequest.h"
#include "shell/CommandLine.h"
#include "shell/InstanceChannel.h"
#include "shell/MessageBoxes.h"
#include "shell/MessageTable.h"
#include "shell/VisualStyle.h"

#include <QFileInfo>
#include <QSocketNotifier>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

namespace {
constexpr const char* InstanceName = "TQ-5 Print";

QStringList CommandLineOf(int argc, char** argv)
{
    QStringList commandLine;
    for (int i = 0; i < argc; ++i)
        commandLine << QString::fromLocal8Bit(argv[i]);
    return commandLine;
}

// The recording file the command line names, made absolute; empty when it
// names none.
QString RecordFileArgument(const QStringList& arguments)
{
    const QString argument = GetArgument(arguments, 1);
    if (argument == QLatin1String("0") || argument == QLatin1String(StartInTrayArgument))
        return {};
    return QFileInfo(argument).absoluteFilePath();
}

// Help, version or a wrong command line: answered on the terminal, with no
// display needed, and the program does not start.
int AnswerCommandLine(const StartRequest& request)
{
    const QByteArray text = request.Text.toLocal8Bit();
    std::fputs(text.constData(), request.Action == StartAction::UsageError ? stderr : stdout);
    return ExitCodeOf(request.Action);
}

// The toolkit ends the process with an abort when it finds no display to
// show windows on; that is told here, as a user at a terminal needs it, with
// an exit code of the program's own.
QtMessageHandler ToolkitMessages = nullptr;

void EndWithoutDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        if (ToolkitMessages)
            ToolkitMessages(type, context, message);
        return;
    }
    std::fprintf(stderr,
                 "tq5print: no display could be opened (DISPLAY=%s, WAYLAND_DISPLAY=%s); TQ-5 Print needs "
                 "a graphical desktop.\n%s\n",
                 qEnvironmentVariable("DISPLAY").toLocal8Bit().constData(),
                 qEnvironmentVariable("WAYLAND_DISPLAY").toLocal8Bit().constData(), qPrintable(message));
    std::fflush(stderr);
    std::_Exit(NoDisplayExitCode);
}

// After a confirmed exit the user is at the screen: settings that could not
// be written are told in a box, and the program still ends. An end the
// system asked for (a signal, the session's end) must not wait for anyone:
// there standard error alone tells it. A signal while the box is open
// closes it.
void TellSettingsNotSaved(const QString& reason, bool askedByUser, QSocketNotifier* termination)
{
    FileNotices::LogSettingsNotSaved(reason);
    if (!askedByUser)
        return;
    if (termination)
        QObject::connect(termination, &QSocketNotifier::activated, [] {
            TerminationRequest::Drain();
            QCoreApplication::exit(0);
        });
    MessageBoxes::NoticeText(FileNotices::SettingsNotSaved(reason));
}
} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("TQ-5 Print"));
    setOrganizationName(QStringLiteral("tq5print"));
    setQuitOnLastWindowClosed(false);
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowException(QString());
    }
    return false;
}

void TApplication::ShowException(const QString& text)
{
    MessageBoxes::NoticeText(text);
}

std::unique_ptr<QSocketNotifier> EndOnTerminationRequest(TFrmMain& main)
{
    const int fd = TerminationRequest::Watch();
    if (fd < 0)
        return nullptr;
    auto termination = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(termination.get(), &QSocketNotifier::activated, &main, [&main] {
        TerminationRequest::Drain();
        main.ExitWithoutAsking();
    });
    return termination;
}

int RunTq5Print(int argc, char** argv)
{
    const StartRequest start = ReadCommandLine(CommandLineOf(argc, argv));
    if (start.Action != StartAction::Run)
        return AnswerCommandLine(start);
    ToolkitArgv toolkit(start.ToolkitArguments);
    ToolkitMessages = qInstallMessageHandler(EndWithoutDisplay);
    TApplication app(toolkit.Count(), toolkit.Vector());
    qInstallMessageHandler(ToolkitMessages);
    Q_INIT_RESOURCE(resources);

    InstanceLock lock(InstanceName);
    // A lock file that cannot be made says nothing about another instance:
    // the program runs, and says that it cannot tell.
    const bool locked = lock.Acquire();
    QString lockProblem;
    if (!locked && !lock.Problem().empty()) {
        lockProblem = FileNotices::InstanceLockUnusable(QString::fromStdString(lock.FilePath()),
                                                        QString::fromLocal8Bit(lock.Problem().c_str()));
        std::fprintf(stderr, "tq5print: %s\n", qPrintable(lockProblem));
    } else if (!locked) {
        // The running program brings its window forward, and opens the file
        // this start was given; the notice still says why no second one starts.
        const QString file = RecordFileArgument(start.Arguments);
        const bool handedOver = file.isEmpty()
                                    ? InstanceChannel::AskToComeForward(QString::fromLatin1(InstanceName))
                                    : InstanceChannel::HandOverFile(QString::fromLatin1(InstanceName), file);
        ApplyVisualStyle();
        TFrmResource resource;
        if (file.isEmpty())
            MessageBoxes::Notice(MessageLine::AlreadyStarted);
        else
            MessageBoxes::NoticeText(handedOver ? FileNotices::FileHandedOver(file)
                                                : FileNotices::FileNotHandedOver(file));
        return 1;
    }

    try {
        ApplyVisualStyle();
        auto frmMain = std::make_unique<TFrmMain>(TFrmMainOptions{start.Arguments});
        auto frmResource = std::make_unique<TFrmResource>();
        auto frmInput = std::make_unique<TFrmInput>();
        auto frmWait = std::make_unique<TFrmWait>();
        frmMain->AttachForms(frmInput.get(), frmWait.get());

        // A second start asks for the window, which may be in the tray.
        InstanceChannel channel(QString::fromLatin1(InstanceName));
        QObject::connect(&channel, &InstanceChannel::ComeForwardRequested, frmMain.get(),
                         &TFrmMain::BringForward);
        QObject::connect(&channel, &InstanceChannel::FileHandedOver, frmMain.get(),
                         &TFrmMain::OpenHandedOverFile);
        channel.SetCameForward([main = frmMain.get()] {
            const QWindow* window = main->windowHandle();
            return window && window->isExposed();
        });
        channel.Listen();

        new SessionLink(app, *frmMain);

        const std::unique_ptr<QSocketNotifier> termination = EndOnTerminationRequest(*frmMain);

        frmMain->ShowAtStart();
        if (!lockProblem.isEmpty())
            QMetaObject::invokeMethod(
                frmMain.get(), [lockProblem] { MessageBoxes::NoticeText(lockProblem); },
                Qt::QueuedConnection);
        app.exec();
        const QString notSaved = frmMain->EndRun();
        const bool askedByUser = frmMain->EndAskedByUser();
        // The main window goes first: its shutdown still finds the others.
        frmMain.reset();
        if (!notSaved.isEmpty())
            TellSettingsNotSaved(notSaved, askedByUser, termination.get());
        TerminationRequest::Unwatch();
    } catch (const std::exception& error) {
        TApplication::ShowException(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        TApplication::ShowException(QString());
    }
    return 0;
}
