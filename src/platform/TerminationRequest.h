#pragma once

#include <QObject>

class QSocketNotifier;

// Turns the system's request to end the process (the session ends, the
// machine shuts down, Ctrl+C in a terminal) into a signal on the main
// thread, so that the program can still end in order: the device told
// goodbye, the port closed, the threads joined.
class TerminationRequest : public QObject {
    Q_OBJECT
public:
    explicit TerminationRequest(QObject* parent = nullptr);
    ~TerminationRequest() override;

signals:
    void Requested();

private:
    QSocketNotifier* notifier_ = nullptr;
};
