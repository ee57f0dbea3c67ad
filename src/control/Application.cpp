#include "control/Application.h"

#include "control/FileNotices.h"
#include "control/FrmMain.h"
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
#include <QSessionManager>
#include <QSocketNotifier>
#include <QWindow>

#include <cstdio>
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
    TApplication app(toolkit.Count(), toolkit.Vector());
    Q_INIT_RESOURCE(resources);

    InstanceLock lock(InstanceName);
    if (!lock.Acquire()) {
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

        // A log-out asks the same question as closing the window.
        QObject::connect(&app, &QGuiApplication::commitDataRequest, frmMain.get(),
                         [main = frmMain.get()](QSessionManager& manager) {
                             if (!main->FormCloseQuery() && manager.allowsInteraction())
                                 manager.cancel();
                         });

        const std::unique_ptr<QSocketNotifier> termination = EndOnTerminationRequest(*frmMain);

        frmMain->ShowAtStart();
        app.exec();
        // The main window goes first: its shutdown still finds the others.
        frmMain.reset();
        TerminationRequest::Unwatch();
    } catch (const std::exception& error) {
        TApplication::ShowException(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        TApplication::ShowException(QString());
    }
    return 0;
}
