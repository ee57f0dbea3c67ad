#pragma once

#include <QApplication>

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

// The whole program: the single-instance guard, the look, the four forms in
// their order, the message loop. Returns the process's exit code.
int RunTq5Print(int argc, char** argv);
