#include "shell/InstanceChannel.h"

#include "platform/Paths.h"
#include "platform/PeerCredentials.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>

namespace {
const QByteArray Request = "come forward\n";
const QByteArray Reply = "done\n";
} // namespace

InstanceChannel::InstanceChannel(const QString& name, QObject* parent) : QObject(parent), path_(PathOf(name)) {}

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
        // Nothing but the one short request is ever sent.
        if (socket->bytesAvailable() > Request.size())
            socket->abort();
        return;
    }
    if (socket->readLine(Request.size() + 1) != Request) {
        socket->abort();
        return;
    }
    // Answered first: the second start goes on with its notice while the
    // window comes forward.
    socket->write(Reply);
    socket->disconnectFromServer();
    emit ComeForwardRequested();
}

bool InstanceChannel::AskToComeForward(const QString& name, int timeoutMs)
{
    const QString path = PathOf(name);
    if (path.isEmpty())
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    socket.write(Request);
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    return socket.readLine() == Reply;
}
