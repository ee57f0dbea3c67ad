#pragma once

#include <QString>

#include <memory>

class DcmTLSTransportLayer;

// The files TLS is made of (settings TrustedCertificates, Certificate,
// PrivateKey); all PEM.
struct TlsFiles {
    QString TrustedCertificates;
    QString Certificate;
    QString PrivateKey;
};

// DCMTK's TLS layer for one side of an association: the peer's certificate
// must chain to the trusted authorities (DCMTK checks no host name: the
// trusted file should hold only the hospital's own authority); the
// station's own certificate and key when given (always on the listening
// side). A key file others may read is refused, and no passphrase is ever
// asked for on a console.
std::unique_ptr<DcmTLSTransportLayer> MakeTlsLayer(bool acceptor, const TlsFiles& files, QString& fault);
// Why these files cannot make this station's side of a TLS connection, in
// the words MakeTlsLayer uses (a key others may read, a file that cannot be
// read, a key protected by a passphrase, a key of another certificate, no
// certificate of its own for hearing the archive's reports); empty when they
// can. listening: the station also hears the archive's commitment reports.
QString TlsFilesFault(const TlsFiles& files, bool listening);

// Why a TLS connection failed, in words that say which of the known causes
// it was, from DCMTK's condition text, the certificate check's own error and
// the last alert the peer sent on this thread; empty when it was not a TLS
// failure. ownCertificate: whether this station showed a certificate.
QString TlsFailureWords(const QString& conditionText, bool ownCertificate);
// Forgets the last certificate check's error and alert on this thread.
void ResetTlsVerifyError();
