#pragma once

#include <QTcpServer>

// A loopback port that nobody listens on: taken from the system, then let
// go, so a connection to it is refused at once.
inline int ClosedLoopbackPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    const int port = server.serverPort();
    server.close();
    return port;
}
