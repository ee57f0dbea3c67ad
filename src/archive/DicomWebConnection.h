#pragma once

#include "archive/ArchiveSettings.h"
#include "archive/Association.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <atomic>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// The time limits of one DICOMweb request, in milliseconds: a hung service
// must neither freeze the outbox nor hold up the program's end.
struct WebTimeouts {
    int Quiet = 30000;  // no byte in either direction for this long ends the request
    int Whole = 120000; // the whole request, however slowly bytes trickle
};

// What a DICOMweb service answered to one request. Reached means an HTTP
// answer came (whatever its status); the other kinds are PeerOutcome's.
struct WebReply {
    PeerOutcome Outcome;
    int Status = 0;
    QString Reason; // the status line's words ("Not Found")
    QByteArray ContentType;
    QByteArray Body;
    // The answer's body was larger than this program reads; Body is empty.
    bool TooLarge = false;
};

// HTTP(S) to the DICOMweb service at Url, through Qt Network on the
// calling thread (the archive's worker): the service's certificate checked
// against the system's authorities or only TrustedCertificates, and its
// host name checked; this station's certificate shown when the service asks
// for one; no redirect followed (a login must not go to another address);
// each request bounded in time and in the size of what is read.
class DicomWebConnection {
public:
    explicit DicomWebConnection(const ArchiveSettings& settings, const WebTimeouts& timeouts = {},
                                const std::atomic<bool>* stopping = nullptr);
    ~DicomWebConnection();
    DicomWebConnection(const DicomWebConnection&) = delete;
    DicomWebConnection& operator=(const DicomWebConnection&) = delete;

    // Why this station's side of HTTPS cannot be made from the settings (a
    // file of trusted certificates that holds none, a private key others may
    // read); empty when it can.
    QString Fault() const { return fault_; }
    // The service's address with this path and query after the base.
    QUrl Address(const QString& path, const QString& query = {}) const;

    WebReply Get(const QUrl& url, const QByteArray& accept, const QByteArray& authorization);
    WebReply Post(const QUrl& url, const QByteArray& contentType, const QByteArray& body,
                  const QByteArray& accept, const QByteArray& authorization);

    // The most of an answer's body that is read.
    static constexpr qsizetype BodyLimit = 8 * 1024 * 1024;

private:
    WebReply Exchange(QNetworkRequest& request, const QByteArray& verb, const QByteArray& body);
    void SetUpTls(const ArchiveSettings& settings);

    QString base_;
    WebTimeouts timeouts_;
    const std::atomic<bool>* stopping_;
    QString fault_;
    std::unique_ptr<QNetworkAccessManager> network_;
    struct Tls;
    std::unique_ptr<Tls> tls_;
};
