/*
 * Builds the TLS test certificates by running openssl command lines in one folder, where each
 * command writes files named after a stem. Every helper goes through Run, and Make joins them with
 * &&, so the first failing command stops the chain and leaves its message in error. Make creates
 * the two self-signed authorities, then the signed certificates, then one with fixed past dates
 * through openssl's ca command. Only after all of that succeeds does it make the keys owner-only
 * and fill Folder.
 */
#include "TestCertificates.h"

#include <QFile>
#include <QProcess>

namespace {
bool Run(const QString& folder, const QStringList& args, QString& error)
{
    QProcess openssl;
    openssl.setWorkingDirectory(folder);
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start("openssl", args);
    // A timeout, a crash or a non-zero exit all count as failure; with the channels merged, error
    // then carries whatever openssl printed on either one.
    if (openssl.waitForFinished(60000) && openssl.exitStatus() == QProcess::NormalExit &&
        openssl.exitCode() == 0)
        return true;
    error = "openssl " + args.join(' ') + ": " + QString::fromLocal8Bit(openssl.readAll());
    return false;
}

bool Authority(const QString& folder, const QString& name, QString& error)
{
    // req -x509 makes a self-signed certificate directly, and -nodes leaves the key unencrypted so
    // later commands and the tests need no passphrase.
    return Run(folder,
               {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-sha256", "-days", "30", "-keyout",
                name + ".key", "-out", name + ".pem", "-subj", "/CN=TQ5 test authority " + name},
               error);
}

bool Request(const QString& folder, const QString& name, QString& error)
{
    return Run(folder,
               {"req", "-newkey", "rsa:2048", "-nodes", "-sha256", "-keyout", name + ".key", "-out",
                name + ".csr", "-subj", "/CN=127.0.0.1"},
               error);
}

bool Signed(const QString& folder, const QString& name, const QString& authority, QString& error,
            const QString& altNames = {})
{
    // Request runs first, so each name gets its own fresh key; -CAcreateserial lets x509 start a
    // serial file for an authority that has none yet.
    QStringList args = {"x509",
                        "-req",
                        "-sha256",
                        "-days",
                        "30",
                        "-in",
                        name + ".csr",
                        "-CA",
                        authority + ".pem",
                        "-CAkey",
                        authority + ".key",
                        "-CAcreateserial",
                        "-out",
                        name + ".pem"};
    if (!altNames.isEmpty()) {
        QFile extensions(folder + "/" + name + ".ext");
        extensions.open(QIODevice::WriteOnly);
        extensions.write("subjectAltName=" + altNames.toLatin1() + "\n");
        extensions.close();
        args << "-extfile" << name + ".ext";
    }
    return Request(folder, name, error) && Run(folder, args, error);
}
} // namespace

TestCertificates TestCertificates::Make(const QString& folder, QString& error)
{
    TestCertificates made;
    const bool done = Authority(folder, "ca", error) && Authority(folder, "other", error) &&
                      Signed(folder, "server", "ca", error) && Signed(folder, "client", "ca", error) &&
                      Signed(folder, "otherclient", "other", error) &&
                      Signed(folder, "otherserver", "other", error) &&
                      Signed(folder, "webserver", "ca", error, "DNS:localhost,IP:127.0.0.1") &&
                      Signed(folder, "wronghost", "ca", error, "DNS:archive.example.org") &&
                      Request(folder, "expiredserver", error);
    // Folder stays empty, which is how callers tell failure.
    if (!done)
        return made;
    // A certificate that ran out long ago needs openssl's ca command, which
    // takes the dates as given.
    QFile config(folder + "/ca.cnf");
    config.open(QIODevice::WriteOnly);
    config.write("[ca]\ndefault_ca = tq5\n[tq5]\ndatabase = index.txt\nnew_certs_dir = .\nserial = serial\n"
                 "default_md = sha256\npolicy = any\n[any]\ncommonName = supplied\n");
    config.close();
    // The ca command needs the index file to exist; opening it write-only creates it empty, and
    // the temporary QFile closes it at once.
    QFile(folder + "/index.txt").open(QIODevice::WriteOnly);
    QFile serial(folder + "/serial");
    serial.open(QIODevice::WriteOnly);
    serial.write("1000\n");
    serial.close();
    if (!Run(folder,
             {"ca", "-batch", "-config", "ca.cnf", "-cert", "ca.pem", "-keyfile", "ca.key", "-in",
              "expiredserver.csr", "-out", "expiredserver.pem", "-startdate", "20200101000000Z", "-enddate",
              "20200102000000Z", "-notext"},
             error))
        return made;
    // Every stem that got a key above, so each .key ends readable and writable by its owner only.
    for (const char* name : {"ca", "other", "server", "client", "otherclient", "otherserver", "expiredserver",
                             "webserver", "wronghost"})
        QFile::setPermissions(folder + "/" + name + ".key", QFile::ReadOwner | QFile::WriteOwner);
    made.Folder = folder;
    return made;
}
