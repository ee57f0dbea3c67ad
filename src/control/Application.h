#pragma once

#include <QApplication>

#include <memory>

class QSocketNotifier;
class TFrmMain;

// The application object: it keeps running with no window shown (the tray
// holds it), and an error that escapes a handler is shown to the user
// instead of ending the program.
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    static void ShowException(const QString& text);
};

// Told to end by the system (the session ends, SIGTERM, Ctrl+C), the main
// window ends the program in order and asks nothing, whatever box, dialog or
// nested loop is open: every event loop is left, the settings are written
// and the device is told goodbye. The watch lasts as long as the notifier;
// null when the signals cannot be watched.
std::unique_ptr<QSocketNotifier> EndOnTerminationRequest(TFrmMain& main);

// The whole program: the single-instance guard, the look, the four forms in
// their order, the message loop. Returns the process's exit code.
int RunTq5Print(int argc, char** argv);
