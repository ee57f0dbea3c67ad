/*
 * Sends DICOMweb GET and POST requests synchronously on the calling thread. The constructor trims
 * the base URL and builds the TLS configuration once, keeping in fault_ the first reason it
 * cannot. Any fault_ makes every request a SetupFault without touching the network. Exchange runs
 * each request in a local event loop until it finishes, is aborted or runs out of time. It then
 * sorts what happened into a WebReply whose PeerOutcome kind and words name the host or the
 * certificate problem.
 */
#include "archive/DicomWebConnection.h"

#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QSslKey>
#include <QTimer>

namespace {
// The words for the first reason the service's certificate was refused.
QString CertificateWords(const QList<QSslError>& errors, const QString& host)
{
    // The first error of one of the four named kinds, in list order, chooses the words. Otherwise
    // the first error's own text is used; an empty list gives empty words.
    for (const QSslError& e : errors) {
        switch (e.error()) {
        case QSslError::HostNameMismatch:
            return QCoreApplication::translate(
                       "Archive", "the archive's certificate is made out for another host name than %1")
                .arg(host);
        case QSslError::CertificateExpired:
            return QCoreApplication::translate("Archive", "the archive's certificate has expired");
        case QSslError::CertificateNotYetValid:
            return QCoreApplication::translate("Archive", "the archive's certificate is not valid yet");
        case QSslError::CertificateRevoked:
            return QCoreApplication::translate("Archive", "the archive's certificate has been revoked");
        default:
            break;
        }
    }
    if (!errors.isEmpty())
        return QCoreApplication::translate("Archive", "the archive's certificate is not trusted (%1)")
            .arg(errors.first().errorString());
    return {};
}

// PEM certificates from a file; the file itself is checked to be a
// regular file of a sensible size first.
QList<QSslCertificate> Certificates(const QString& path, QString& reason)
{
    std::string bytes;
    std::string why;
    // Files over 1 MiB are refused, and a refusal without words is reported as the size limit. A
    // file with no PEM certificate gives an empty list and leaves reason empty.
    if (RegularFile::Read(path.toStdString(), 1024 * 1024, bytes, why) != RegularFile::ReadResult::Read) {
        reason = why.empty() ? QCoreApplication::translate("Archive", "it is too large")
                             : QString::fromStdString(why);
        return {};
    }
    return QSslCertificate::fromData(QByteArray::fromStdString(bytes), QSsl::Pem);
}
} // namespace

// OwnCertificate is true only when a certificate and key were both loaded, and it picks the words
// for a failed handshake.
struct DicomWebConnection::Tls {
    QSslConfiguration Configuration;
    bool OwnCertificate = false;
};

DicomWebConnection::DicomWebConnection(const ArchiveSettings& settings, const WebTimeouts& timeouts,
                                       const std::atomic<bool>* stopping)
    : base_(settings.Url), timeouts_(timeouts), stopping_(stopping), tls_(std::make_unique<Tls>())
{
    while (base_.endsWith(QLatin1Char('/')))
        base_.chop(1);
    // TLS is set up only for a usable URL; a URL fault is kept with the setting's name in front.
    if (const QString urlFault = UrlFault(settings.Url); !urlFault.isEmpty())
        fault_ = QStringLiteral("Url: %1").arg(urlFault);
    else
        SetUpTls(settings);
}

DicomWebConnection::~DicomWebConnection() = default;

void DicomWebConnection::SetUpTls(const ArchiveSettings& s)
{
    QSslConfiguration& c = tls_->Configuration;
    // Starts from Qt's defaults, then allows only TLS 1.2 or later and requires a verified peer
    // certificate.
    c = QSslConfiguration::defaultConfiguration();
    c.setProtocol(QSsl::TlsV1_2OrLater);
    c.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!s.TrustedCertificates.isEmpty()) {
        // Only the hospital's own authorities, none of the system's.
        QString reason;
        const QList<QSslCertificate> trusted = Certificates(s.TrustedCertificates, reason);
        if (trusted.isEmpty()) {
            fault_ =
                reason.isEmpty()
                    ? QCoreApplication::translate("Archive", "The trusted certificates in %1 cannot be read.")
                          .arg(s.TrustedCertificates)
                    : QCoreApplication::translate("Archive",
                                                  "The trusted certificates in %1 cannot be read: %2")
                          .arg(s.TrustedCertificates, reason);
            return;
        }
        c.setCaCertificates(trusted);
    }
    // With neither a certificate nor a key set, none is offered. When either is set, both must be
    // usable or fault_ is set.
    if (s.Certificate.isEmpty() && s.PrivateKey.isEmpty())
        return;
    std::string why;
    // The key file's permissions are checked before its bytes are read.
    switch (RegularFile::CheckPrivate(s.PrivateKey.toStdString(), why)) {
    case RegularFile::Privacy::Private:
        break;
    case RegularFile::Privacy::OpenToOthers:
        fault_ = QCoreApplication::translate("Archive",
                                             "The private key file %1 can be read by other users; only you "
                                             "may be able to read it (chmod 600).")
                     .arg(s.PrivateKey);
        return;
    case RegularFile::Privacy::Unusable:
        fault_ = QCoreApplication::translate("Archive", "The private key file %1 cannot be used: %2")
                     .arg(s.PrivateKey, QString::fromStdString(why));
        return;
    }
    std::string keyBytes;
    RegularFile::Read(s.PrivateKey.toStdString(), 1024 * 1024, keyBytes, why);
    const QByteArray pem = QByteArray::fromStdString(keyBytes);
    QSslKey key;
    // An empty passphrase: a protected key fails instead of being asked for.
    for (QSsl::KeyAlgorithm algorithm : {QSsl::Rsa, QSsl::Ec, QSsl::Dsa})
        if (key = QSslKey(pem, algorithm, QSsl::Pem, QSsl::PrivateKey, QByteArray()); !key.isNull())
            break;
    if (key.isNull()) {
        fault_ = QCoreApplication::translate(
                     "Archive",
                     "The private key in %1 cannot be read (a key protected by a passphrase cannot be used).")
                     .arg(s.PrivateKey);
        return;
    }
    QString reason;
    const QList<QSslCertificate> own = Certificates(s.Certificate, reason);
    if (own.isEmpty()) {
        fault_ = QCoreApplication::translate("Archive", "The certificate in %1 cannot be read.")
                     .arg(s.Certificate);
        return;
    }
    // All certificates in the file are sent as the chain, in the file's order.
    c.setLocalCertificateChain(own);
    c.setPrivateKey(key);
    tls_->OwnCertificate = true;
}

QUrl DicomWebConnection::Address(const QString& path, const QString& query) const
{
    // In strict mode, a query that is not already properly encoded makes the URL invalid.
    QUrl url(base_ + path);
    if (!query.isEmpty())
        url.setQuery(query, QUrl::StrictMode);
    return url;
}

WebReply DicomWebConnection::Get(const QUrl& url, const QByteArray& accept, const QByteArray& authorization)
{
    QNetworkRequest request(url);
    request.setRawHeader("Accept", accept);
    if (!authorization.isEmpty())
        request.setRawHeader("Authorization", authorization);
    return Exchange(request, "GET", {});
}

WebReply DicomWebConnection::Post(const QUrl& url, const QByteArray& contentType, const QByteArray& body,
                                  const QByteArray& accept, const QByteArray& authorization)
{
    QNetworkRequest request(url);
    request.setRawHeader("Content-Type", contentType);
    request.setRawHeader("Accept", accept);
    if (!authorization.isEmpty())
        request.setRawHeader("Authorization", authorization);
    return Exchange(request, "POST", body);
}

WebReply DicomWebConnection::Exchange(QNetworkRequest& request, const QByteArray& verb,
                                      const QByteArray& body)
{
    WebReply answer;
    // A setup fault returns before the network manager is ever made.
    if (!fault_.isEmpty()) {
        answer.Outcome = {PeerOutcome::Kind::SetupFault, fault_};
        return answer;
    }
    if (!network_) {
        // Made at the first request, so a program without a DICOMweb
        // archive never sets up Qt's network access at all.
        network_ = std::make_unique<QNetworkAccessManager>();
        // A redirect comes back as an ordinary answer with its 3xx status instead of being
        // followed.
        network_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        // With Strict-Transport-Security off, no earlier answer's header turns a host from http to
        // https.
        network_->setStrictTransportSecurityEnabled(false);
    }
    const QString host = request.url().host();
    request.setSslConfiguration(tls_->Configuration);
    // Quiet bounds the silence between bytes; Whole is enforced by the watch timer below.
    request.setTransferTimeout(timeouts_.Quiet);
    // Nothing is answered from a cache or stored in one.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // A refused login is the answer; nobody is asked for another one.
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    // Cookies are neither stored nor sent automatically.
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("TQ5Print"));

    // No SSL error is ignored, so any collected here also fail the handshake; they are kept only
    // to word the outcome.
    QNetworkReply* reply = network_->sendCustomRequest(request, verb, body);
    QList<QSslError> sslErrors;
    QObject::connect(reply, &QNetworkReply::sslErrors, reply,
                     [&sslErrors](const QList<QSslError>& errors) { sslErrors += errors; });
    QEventLoop loop;
    bool tooLarge = false;
    bool stopped = false;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        // The body is not read while the request runs, so bytesAvailable holds everything received
        // so far. More than BodyLimit buffered aborts the request.
        if (reply->bytesAvailable() > BodyLimit) {
            tooLarge = true;
            reply->abort();
        }
    });
    QElapsedTimer elapsed;
    elapsed.start();
    bool timedOut = false;
    QTimer watch;
    watch.setInterval(100);
    // Every 100 ms the stop flag is looked at first, then the whole-request limit. Either abort
    // ends the loop through finished.
    QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
        if (stopping_ && *stopping_) {
            stopped = true;
            reply->abort();
        } else if (elapsed.elapsed() > timeouts_.Whole) {
            timedOut = true;
            reply->abort();
        }
    });
    watch.start();
    // A reply that has already finished needs no loop; its finished signal would not come again to
    // quit it.
    if (!reply->isFinished())
        loop.exec();
    if (!reply->isFinished()) {
        // The thread's own loop was told to quit: the program is ending.
        stopped = true;
        reply->abort();
    }
    watch.stop();
    const QNetworkReply::NetworkError error = reply->error();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // 0 when no HTTP status line came.
    answer.Status = status.isValid() ? status.toInt() : 0;
    answer.Reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().left(80);
    answer.ContentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    // One byte beyond BodyLimit is asked for, so an oversized body shows as Body.size() >
    // BodyLimit. A body of 8 MiB and 1 byte gives TooLarge and an empty Body.
    if (!tooLarge && !stopped && !timedOut && reply->isOpen())
        answer.Body = reply->read(BodyLimit + 1);
    answer.TooLarge = tooLarge || answer.Body.size() > BodyLimit;
    if (answer.TooLarge)
        answer.Body.clear();
    // errorString is taken before deleteLater; the reply is freed once control is back in an event
    // loop.
    const QString errorText = reply->errorString();
    reply->deleteLater();

    // A stop wins even over an HTTP answer, and its status is reset to 0. Any HTTP status within
    // the size limit is Reached, error statuses included.
    if (stopped) {
        answer.Outcome = {PeerOutcome::Kind::NoAnswer,
                          QCoreApplication::translate("Archive", "the program is ending")};
        answer.Status = 0;
    } else if (answer.Status != 0 && !answer.TooLarge) {
        answer.Outcome = {PeerOutcome::Kind::Reached, {}};
    } else if (answer.TooLarge) {
        answer.Outcome = {PeerOutcome::Kind::SetupFault,
                          QCoreApplication::translate(
                              "Archive", "the archive answered with more than a DICOMweb service says")};
    } else if (timedOut || error == QNetworkReply::TimeoutError ||
               error == QNetworkReply::OperationCanceledError) {
        // Here cancellation counts as running out of time, since stop and size aborts were sorted
        // out above. TimeoutError comes from the Quiet transfer limit.
        answer.Outcome = {PeerOutcome::Kind::NoAnswer,
                          QCoreApplication::translate("Archive", "%1 did not answer in time").arg(host)};
    } else if (!sslErrors.isEmpty()) {
        // Certificate errors are looked at before the generic handshake failure, so the specific
        // reason is given.
        answer.Outcome = {PeerOutcome::Kind::SetupFault, CertificateWords(sslErrors, host)};
    } else if (error == QNetworkReply::SslHandshakeFailedError) {
        // Without an own certificate, the words suggest the archive wants one and add Qt's error
        // text.
        answer.Outcome = {
            PeerOutcome::Kind::SetupFault,
            tls_->OwnCertificate
                ? QCoreApplication::translate(
                      "Archive", "the TLS handshake failed: the archive may not trust this station's "
                                 "certificate")
                : QCoreApplication::translate(
                      "Archive", "the TLS handshake failed; the archive may ask for this station's "
                                 "certificate (Certificate, PrivateKey): %1")
                      .arg(errorText)};
    } else if (error == QNetworkReply::ConnectionRefusedError) {
        answer.Outcome = {PeerOutcome::Kind::NoAnswer,
                          QCoreApplication::translate("Archive", "%1 refused the connection").arg(host)};
    } else if (error == QNetworkReply::HostNotFoundError) {
        answer.Outcome = {PeerOutcome::Kind::NoAnswer,
                          QCoreApplication::translate("Archive", "the host %1 was not found").arg(host)};
    } else if (error == QNetworkReply::RemoteHostClosedError) {
        answer.Outcome = {PeerOutcome::Kind::NoAnswer,
                          QCoreApplication::translate("Archive", "%1 closed the connection").arg(host)};
    } else {
        // Any other error keeps Qt's own text.
        answer.Outcome = {PeerOutcome::Kind::NoAnswer, errorText};
    }
    return answer;
}
