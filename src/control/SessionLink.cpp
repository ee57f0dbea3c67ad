#include "control/SessionLink.h"

#include "control/FileNotices.h"
#include "control/FrmMain.h"
#include "shell/AutostartEntry.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>

SessionLink::SessionLink(QGuiApplication& app, TFrmMain& main) : QObject(&main), main_(main)
{
    // Direct: the manager is handed by reference for the time of the call.
    connect(&app, &QGuiApplication::commitDataRequest, this, &SessionLink::CommitData, Qt::DirectConnection);
    connect(&app, &QGuiApplication::saveStateRequest, this, &SessionLink::SaveState, Qt::DirectConnection);
    app.installEventFilter(this);
}

void SessionLink::CommitData(QSessionManager&)
{
    // The session waits for the answer and may end the program right after
    // it: the settings are written now, and a failure only told on standard
    // error, as a box would hold the log-out up.
    QString error;
    if (!main_.SaveSettings(&error))
        FileNotices::LogSettingsNotSaved(error);
}

void SessionLink::SaveState(QSessionManager& manager)
{
    // The autostart entry starts the program at log-in already; a second
    // start by the session would only meet the first.
    if (AutostartEntry().Exists()) {
        manager.setRestartHint(QSessionManager::RestartNever);
        return;
    }
    manager.setRestartHint(QSessionManager::RestartIfRunning);
    // The toolkit's own restart command names the application with an
    // option of its own that this program's command line does not take.
    const QStringList arguments = QCoreApplication::arguments();
    const QString program = arguments.isEmpty() ? QCoreApplication::applicationFilePath() : arguments.first();
    manager.setRestartCommand(
        {program, QStringLiteral("-session"), manager.sessionId() + QLatin1Char('_') + manager.sessionKey()});
}

bool SessionLink::eventFilter(QObject* watched, QEvent* event)
{
    // The program's own end quits the application after the window closed;
    // any other quit comes from the session and ends the program in order.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit && !main_.ExitConfirmed()) {
        main_.ExitWithoutAsking();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
