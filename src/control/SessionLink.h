#pragma once

#include <QObject>

class QGuiApplication;
class QSessionManager;
class TFrmMain;

// The program's part in the desktop's session (XSMP, through the toolkit's
// session management). A save request, as at a log-out, writes the settings
// at once, asks nothing and never refuses the log-out; at the next log-in
// the session starts the program again unless its autostart entry does.
// The session's end ("die", which the toolkit hands on as a quit of the
// application) ends the program in order, as SIGTERM does, instead of
// sending the window to the tray.
class SessionLink : public QObject {
    Q_OBJECT
public:
    SessionLink(QGuiApplication& app, TFrmMain& main);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CommitData(QSessionManager& manager);
    void SaveState(QSessionManager& manager);

    TFrmMain& main_;
};
