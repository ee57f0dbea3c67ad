/*
 * Points CUPS_SERVER at a loopback listener that never accepts a connection, and on destruction
 * restores the variable's earlier value, or removes it if it was not set before.
 */
#include "HungPrintServer.h"

#include <QtGlobal>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

HungPrintServer::HungPrintServer()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The zeroed address leaves port 0, so the kernel picks a free port, and getsockname reads
    // that port back into address.
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The kernel completes connections into the backlog without anyone
    // accepting them: a client connects, sends, and waits for ever.
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 16) != 0 || ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (fd >= 0)
            ::close(fd);
        return;
    }
    fd_ = fd;
    address_ = QStringLiteral("127.0.0.1:%1").arg(ntohs(address.sin_port));
    // Both are kept because an empty value and no value at all are different states to restore.
    hadServer_ = qEnvironmentVariableIsSet("CUPS_SERVER");
    savedServer_ = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", address_.toLatin1());
}

HungPrintServer::~HungPrintServer()
{
    if (fd_ < 0)
        return;
    if (hadServer_)
        qputenv("CUPS_SERVER", savedServer_);
    else
        qunsetenv("CUPS_SERVER");
    ::close(fd_);
}
