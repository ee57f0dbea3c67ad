#pragma once

#include <QString>

// Certificates for the TLS checks, made by openssl in a folder of their
// own: an authority everybody trusts (ca), one nobody trusts (other), and
// certificates with their keys (0600) signed by them. Each name below is a
// file stem: <name>.pem, <name>.key.
struct TestCertificates {
    QString Folder;
    QString Pem(const QString& name) const { return Folder + "/" + name + ".pem"; }
    QString Key(const QString& name) const { return Folder + "/" + name + ".key"; }
    // "ca", "other" (authorities); "server", "client" (by ca); "otherclient",
    // "otherserver" (by other); "expiredserver" (by ca, expired in 2020);
    // for HTTPS, where the host name is checked: "webserver" (by ca, for
    // localhost and 127.0.0.1), "wronghost" (by ca, for archive.example.org).
    // Empty Folder when openssl failed; then error says why.
    static TestCertificates Make(const QString& folder, QString& error);
};
