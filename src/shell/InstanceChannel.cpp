#include "shell/InstanceChannel.h"

#include "platform/Paths.h"
#include "platform/PeerCredentials.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

namespace {
const QByteArray Request = "come forward\n";
// Followed by the file's name, percent-encoded so that any byte a name may
// hold (a line feed too) travels on one line.
const QByteArray OpenRequest = "open ";
const QByteArray Reply = "done\n";
// A name is at most PATH_MAX (4096) bytes, three times that encoded.
constexpr qint64 MaxRequestBytes = 16 * 1024;
// The second start waits three seconds for the answer; the window gets one
// to come forward.
constexpr int ComeForwardMs = 1000;
constexpr int ComeForwardPollMs = 20;
} // namespace

InstanceChannel::InstanceChannel(const QString& name, QObject* parent) : QObject(parent), path_(PathOf(name))
{
}

InstanceChannel::~InstanceChannel() = default;

QString InstanceChannel::PathOf(const QString& name)
{
    const QString folder = QString::fromStdString(Paths::PrivateRuntimeFolder());
    if (folder.isEmpty())
        return {};
    QString safe = name;
    safe.replace('/', '_');
    return folder + '/' + safe + ".socket";
}

bool InstanceChannel::Listen()
{
    if (path_.isEmpty())
        return false;
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // Only the holder of the instance lock gets here, so a socket that is
    // there already was left by an instance that is gone.
    QLocalServer::removeServer(path_);
    if (!server_->listen(path_))
        return false;
    connect(server_, &QLocalServer::newConnection, this, &InstanceChannel::Accept);
    return true;
}

void InstanceChannel::Accept()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!PeerCredentials::IsSameUser(static_cast<int>(socket->socketDescriptor()))) {
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Answer(socket); });
        Answer(socket);
    }
}

void InstanceChannel::Answer(QLocalSocket* socket)
{
    if (!socket->canReadLine()) {
        // Nothing but the one request is ever sent.
        if (socket->bytesAvailable() > MaxRequestBytes)
            socket->abort();
        return;
    }
    const QByteArray request = socket->readLine(MaxRequestBytes + 1);
    QString file;
    if (request.startsWith(OpenRequest) && request.endsWith('\n')) {
        const QByteArray encoded = request.mid(OpenRequest.size()).chopped(1);
        const QByteArray name = QByteArray::fromPercentEncoding(encoded);
        file = QFile::decodeName(name);
        // No name holds a NUL byte; one would cut the name short on its way
        // to the system.
        if (name.contains('\0') || !QDir::isAbsolutePath(file)) {
            socket->abort();
            return;
        }
    } else if (request != Request) {
        socket->abort();
        return;
    }
    emit ComeForwardRequested();
    if (!file.isEmpty())
        emit FileHandedOver(file);
    // The second start shows its notice once answered. Answered when the
    // window is on the screen, the notice comes over it and takes the
    // keyboard on desktops that focus the newest window; answered at once,
    // the two would race and the window could cover the notice.
    AnswerOnceForward(socket, QDeadlineTimer(ComeForwardMs));
}

void InstanceChannel::AnswerOnceForward(QLocalSocket* socket, QDeadlineTimer deadline)
{
    if (cameForward_ && !cameForward_() && !deadline.hasExpired()) {
        // The socket is the timer's context: a second start that gave up
        // and closed it is not answered.
        QTimer::singleShot(ComeForwardPollMs, socket,
                           [this, socket, deadline] { AnswerOnceForward(socket, deadline); });
        return;
    }
    socket->write(Reply);
    socket->disconnectFromServer();
}

bool InstanceChannel::AskToComeForward(const QString& name, int timeoutMs)
{
    return Ask(name, Request, timeoutMs);
}

bool InstanceChannel::HandOverFile(const QString& name, const QString& path, int timeoutMs)
{
    if (!QDir::isAbsolutePath(path))
        return false;
    return Ask(name, OpenRequest + QFile::encodeName(path).toPercentEncoding("/") + '\n', timeoutMs);
}

bool InstanceChannel::Ask(const QString& name, const QByteArray& request, int timeoutMs)
{
    const QString path = PathOf(name);
    if (path.isEmpty())
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    socket.write(request);
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    return socket.readLine() == Reply;
}
