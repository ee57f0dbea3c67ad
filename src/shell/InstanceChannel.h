#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;
class QLocalSocket;

// The channel over which a second start asks the running program to bring
// its window forward, and hands it the file it was started with. It is a local socket in a folder of the
// user's runtime folder that only the user can enter, and the running program answers only processes of its
// own user, so no other user can reach it. Only the holder of the instance lock opens it: whatever a killed
// instance left behind is replaced then, and never keeps a new start from running.
class InstanceChannel : public QObject {
    Q_OBJECT
public:
    // The channel of the instance named `name` (the instance lock's name).
    explicit InstanceChannel(const QString& name, QObject* parent = nullptr);
    ~InstanceChannel() override;

    // Where the channel lies; empty when the user has no private runtime folder.
    static QString PathOf(const QString& name);

    // Opens the channel for the running program. False when it cannot be
    // opened; the program runs on all the same.
    bool Listen();
    // From a second start: asks the running program to come forward and
    // waits at most timeoutMs for its answer. False when nobody answered.
    static bool AskToComeForward(const QString& name, int timeoutMs = 3000);
    // The same, and the running program is to open the file at path, which
    // must be absolute: the two programs need not share a current folder.
    static bool HandOverFile(const QString& name, const QString& path, int timeoutMs = 3000);
    // Tells when the window has come forward: the answer waits for it, a
    // second at most. Without it the answer goes at once.
    void SetCameForward(std::function<bool()> cameForward) { cameForward_ = std::move(cameForward); }

signals:
    // A second start of the user's asked for the window.
    void ComeForwardRequested();
    // ... and brought this file (an absolute path); ComeForwardRequested
    // comes first.
    void FileHandedOver(const QString& path);

private:
    void Accept();
    void Answer(QLocalSocket* socket);
    void AnswerOnceForward(QLocalSocket* socket, QDeadlineTimer deadline);
    static bool Ask(const QString& name, const QByteArray& request, int timeoutMs);

    QString path_;
    QLocalServer* server_ = nullptr;
    std::function<bool()> cameForward_;
};
