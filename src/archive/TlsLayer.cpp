/*
 * Builds DCMTK's TLS layer for one side of an association from three PEM files, refusing with
 * words for the user at the first file or setting that cannot be used. It also explains afterwards
 * why a TLS connection failed. MakeTlsLayer installs two OpenSSL callbacks that record, per
 * thread, the first certificate-check error and the first alert read from the peer.
 * TlsFailureWords reads these back before it looks at DCMTK's condition text. Because only the
 * first of each is kept, ResetTlsVerifyError must run on the same thread before each connection
 * for the words to describe that connection. TlsFilesFault builds a layer only for its fault text.
 */
#include "archive/TlsLayer.h"

#include "platform/RegularFile.h"

#include <QCoreApplication>

#include <dcmtk/dcmnet/assoc.h>
#include <dcmtk/dcmtls/tlslayer.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include <mutex>

namespace {
// The certificate check's error, kept for the words: DCMTK's own
// condition only says that the handshake failed.
thread_local int lastVerifyError = X509_V_OK;

// The last alert the peer sent: with TLS 1.3 a peer that refuses this
// station's certificate says so only after the handshake.
thread_local int lastAlert = -1;

// OpenSSL info callback. It keeps only the first alert read since the last reset. The low byte of
// value is the alert's description; the high byte is its level.
void RememberAlert(const SSL*, int where, int value)
{
    if ((where & SSL_CB_READ_ALERT) == SSL_CB_READ_ALERT && lastAlert < 0)
        lastAlert = value & 0xff;
}

// Verify callback that never changes OpenSSL's decision, since it returns ok as given. It only
// records the first failing error until reset.
int RememberVerifyError(int ok, X509_STORE_CTX* store)
{
    if (!ok && lastVerifyError == X509_V_OK)
        lastVerifyError = X509_STORE_CTX_get_error(store);
    return ok;
}

// Translates at run time a text marked with QT_TRANSLATE_NOOP, then fills in its %1 (and %2 in the
// overload below) with file paths.
QString Fault(const char* text, const QString& path)
{
    return QCoreApplication::translate("Archive", text).arg(path);
}

QString Fault(const char* text, const QString& path, const QString& second)
{
    return QCoreApplication::translate("Archive", text).arg(path, second);
}
} // namespace

void ResetTlsVerifyError()
{
    lastVerifyError = X509_V_OK;
    lastAlert = -1;
}

std::unique_ptr<DcmTLSTransportLayer> MakeTlsLayer(bool acceptor, const TlsFiles& files, QString& fault)
{
    // OpenSSL is initialised once per process, by whichever thread first builds a layer.
    static std::once_flag initialized;
    std::call_once(initialized, [] { DcmTLSTransportLayer::initializeOpenSSL(); });
    if (files.TrustedCertificates.isEmpty()) {
        fault = QCoreApplication::translate(
            "Archive", "TLS needs the file of trusted certificates (TrustedCertificates).");
        return nullptr;
    }
    // Giving either file makes the station show its own certificate. From then on the checks below
    // use both paths, the empty one included.
    const bool own = !files.Certificate.isEmpty() || !files.PrivateKey.isEmpty();
    if (acceptor && !own) {
        fault = QCoreApplication::translate(
            "Archive",
            "To hear the archive's reports over TLS, this station needs its own certificate and key.");
        return nullptr;
    }
    if (own) {
        std::string reason;
        // The key file's permissions are checked before OpenSSL reads it. A key readable by other
        // users is refused outright.
        switch (RegularFile::CheckPrivate(files.PrivateKey.toStdString(), reason)) {
        case RegularFile::Privacy::Private:
            break;
        case RegularFile::Privacy::OpenToOthers:
            fault = Fault(QT_TRANSLATE_NOOP("Archive",
                                            "The private key file %1 can be read by other users; only you "
                                            "may be able to read it (chmod 600)."),
                          files.PrivateKey);
            return nullptr;
        case RegularFile::Privacy::Unusable:
            fault = Fault(QT_TRANSLATE_NOOP("Archive", "The private key file %1 cannot be used: %2"),
                          files.PrivateKey, QString::fromStdString(reason));
            return nullptr;
        }
    }
    auto layer =
        std::make_unique<DcmTLSTransportLayer>(acceptor ? NET_ACCEPTOR : NET_REQUESTOR, nullptr, OFFalse);
    // A failure here does not depend on the files, so the words blame the computer. The BCP 195
    // profile fixes the protocol versions and cipher suites offered.
    if (!*layer || layer->setTLSProfile(TSP_Profile_BCP195_ND).bad() || layer->activateCipherSuites().bad()) {
        fault = QCoreApplication::translate("Archive", "TLS cannot be set up on this computer.");
        return nullptr;
    }
    if (layer
            ->addTrustedCertificateFile(files.TrustedCertificates.toLocal8Bit().constData(), DCF_Filetype_PEM)
            .bad()) {
        fault = Fault(QT_TRANSLATE_NOOP("Archive", "The trusted certificates in %1 cannot be read."),
                      files.TrustedCertificates);
        return nullptr;
    }
    if (own) {
        // An empty passphrase: a protected key fails to load instead of
        // asking on a console nobody watches.
        layer->setPrivateKeyPasswd("");
        // Key first, then certificate, then whether they match. The fault therefore names the
        // first of these that is wrong.
        if (layer->setPrivateKeyFile(files.PrivateKey.toLocal8Bit().constData(), DCF_Filetype_PEM).bad()) {
            fault = Fault(
                QT_TRANSLATE_NOOP(
                    "Archive",
                    "The private key in %1 cannot be read (a key protected by a passphrase cannot be used)."),
                files.PrivateKey);
            return nullptr;
        }
        if (layer->setCertificateFile(files.Certificate.toLocal8Bit().constData(), DCF_Filetype_PEM).bad()) {
            fault = Fault(QT_TRANSLATE_NOOP("Archive", "The certificate in %1 cannot be read."),
                          files.Certificate);
            return nullptr;
        }
        if (!layer->checkPrivateKeyMatchesCertificate()) {
            fault = Fault(QT_TRANSLATE_NOOP(
                              "Archive", "The private key in %1 does not belong to the certificate in %2."),
                          files.PrivateKey, files.Certificate);
            return nullptr;
        }
    }
    // The SSL_CTX flags are added to the mode DCMTK set. FAIL_IF_NO_PEER_CERT makes a peer without
    // a certificate fail the handshake on the listening side as well. The callbacks that record
    // the error and the alert are installed on the same context.
    layer->setCertificateVerification(DCV_requireCertificate);
    SSL_CTX* context = layer->getNativeHandle();
    SSL_CTX_set_verify(context,
                       SSL_CTX_get_verify_mode(context) | SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT,
                       RememberVerifyError);
    SSL_CTX_set_info_callback(context, RememberAlert);
    return layer;
}

// Three sources are tried in order: a failed check of the archive's certificate, then an alert
// from the peer, then patterns in DCMTK's text. The first that names a cause gives the words.
QString TlsFailureWords(const QString& conditionText, bool ownCertificate)
{
    // Expiry and not-yet-valid are named. Every other check error is reported as a chain that does
    // not reach the trusted certificates.
    switch (lastVerifyError) {
    case X509_V_OK:
        break;
    case X509_V_ERR_CERT_HAS_EXPIRED:
        return QCoreApplication::translate("Archive", "the archive's certificate has expired");
    case X509_V_ERR_CERT_NOT_YET_VALID:
        return QCoreApplication::translate("Archive", "the archive's certificate is not valid yet");
    default:
        return QCoreApplication::translate(
            "Archive", "the archive's certificate does not chain to the trusted certificates");
    }
    const auto untrusted = [] {
        return QCoreApplication::translate("Archive",
                                           "the archive does not trust this station's certificate");
    };
    const auto wanted = [] {
        return QCoreApplication::translate(
            "Archive", "the archive asks for this station's certificate (Certificate, PrivateKey)");
    };
    // Alerts that reject a certificate mean the archive refused this station's one. A bare
    // handshake failure is read by whether a certificate was shown: with one shown it was refused,
    // with none it was asked for.
    switch (lastAlert) {
    case -1:
        break;
    case SSL_AD_UNKNOWN_CA:
    case SSL_AD_BAD_CERTIFICATE:
    case SSL_AD_CERTIFICATE_UNKNOWN:
    case SSL_AD_DECRYPT_ERROR:
    case SSL_AD_UNSUPPORTED_CERTIFICATE:
        return untrusted();
    case SSL_AD_CERTIFICATE_EXPIRED:
        return QCoreApplication::translate("Archive", "the archive finds this station's certificate expired");
    case SSL_AD_CERTIFICATE_REQUIRED:
        return wanted();
    case SSL_AD_HANDSHAKE_FAILURE:
        return ownCertificate ? untrusted() : wanted();
    // Any other alert is given in OpenSSL's own long description.
    default:
        return QCoreApplication::translate("Archive", "the archive ended the TLS connection: %1")
            .arg(QString::fromLatin1(SSL_alert_desc_string_long(lastAlert)));
    }
    // The condition text is lower-cased so the patterns match in any case.
    const QString text = conditionText.toLower();
    // A TLS handshake answered by something that is no TLS at all.
    if (text.contains("ssl_error_syscall") || text.contains("wrong version number") ||
        text.contains("unexpected eof") || text.contains("packet length") || text.contains("record layer"))
        return QCoreApplication::translate("Archive", "the archive does not speak TLS on this port");
    // The handshake went through and the archive hung up at once: with
    // TLS 1.3 that is how a refused station certificate shows.
    if (text.contains("reset by peer") || text.contains("aborted") || text.contains("never connected"))
        return ownCertificate ? untrusted() : wanted();
    // Other text naming TLS or SSL is passed on as it is. Text naming neither yields empty,
    // leaving the words to the caller.
    if (text.contains("tls") || text.contains("ssl"))
        return QCoreApplication::translate("Archive", "the TLS handshake failed: %1").arg(conditionText);
    return {};
}

// The layer built here is dropped at once. The returned text is empty exactly when MakeTlsLayer
// found no fault.
QString TlsFilesFault(const TlsFiles& files, bool listening)
{
    QString fault;
    MakeTlsLayer(listening, files, fault);
    return fault;
}
