#pragma once

#include <QString>

// A print server that takes every connection and never answers: a socket
// of the test's own that listens on the loopback and is never read. While
// the object lives, the print system's client is pointed at it
// (CUPS_SERVER), as a user's client.conf points at a print server.
class HungPrintServer {
public:
    HungPrintServer();
    ~HungPrintServer();
    HungPrintServer(const HungPrintServer&) = delete;
    HungPrintServer& operator=(const HungPrintServer&) = delete;

    bool Listening() const { return fd_ >= 0; }
    // "127.0.0.1:port", as the print system names the server.
    const QString& Address() const { return address_; }

private:
    int fd_ = -1;
    QString address_;
    QByteArray savedServer_;
    bool hadServer_ = false;
};
