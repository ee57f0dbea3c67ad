/*
 * Runs the archive service against a TLS-configured archive fixture. It shows that a recording is
 * stored and committed only when both sides trust each other. Each kind of mismatch leaves the
 * recording in the outbox, with a matching message in Status. Certificates are made once per suite
 * in SetUpTestSuite and shared through static members, and each row picks named ones for the
 * station and the archive. A second test calls the station's commitment listener directly with
 * echoscu.
 */
#include "ArchiveTestData.h"
#include "ArchiveWaits.h"
#include "NamedRows.h"
#include "OrthancFixture.h"
#include "TestCertificates.h"
#include "TestEnvironment.h"

#include "archive/ArchiveService.h"
#include "archive/Outbox.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {
// One TLS case. The certificate-name fields are names handed to TestCertificates' Pem and Key.
// told is a phrase expected in the Refusal or Problem text; empty means the recording must be
// stored and committed.
struct TlsRow {
    std::string name;
    bool stationTls;
    QString trusted;     // the station's trusted authority
    QString certificate; // the station's certificate and key; empty: none
    bool archiveTls;
    QString archiveCertificate;
    bool keyOpenToOthers;
    QString told; // empty: stored and committed
    TQ5_ROW_PRINTS_ITS_NAME(TlsRow)
};

class ArchiveTls : public testing::TestWithParam<TlsRow> {
protected:
    // If Make fails, Folder stays empty and the error is kept. Each test then asserts on it and
    // prints why, instead of failing during suite setup.
    static void SetUpTestSuite()
    {
        QString error;
        certificates_ = TestCertificates::Make(TestEnvironment::NewFolder("certificates"), error);
        error_ = error;
    }
    static TestCertificates certificates_;
    static QString error_;
};
// Out-of-class definitions of the shared static members.
TestCertificates ArchiveTls::certificates_;
QString ArchiveTls::error_;

TEST_P(ArchiveTls, SendsOnlyOverATrustedConnectionAndSaysWhy)
{
    const TlsRow& row = GetParam();
    ASSERT_FALSE(certificates_.Folder.isEmpty()) << error_.toStdString();
    const TestCertificates& c = certificates_;
    // The station's commitment port is registered with the archive under the TQ5PRINT title, so
    // the archive can call back with the commitment result.
    const int commitmentPort = OrthancFixture::FreePort();
    OrthancFixture::Options options;
    options.Modalities = {{"TQ5PRINT", commitmentPort, true}};
    // The archive side trusts only "ca" and requires the remote certificate, so the station must
    // present one that chains to it.
    if (row.archiveTls)
        options.Extra = QJsonObject{{"DicomTlsEnabled", true},
                                    {"DicomTlsCertificate", c.Pem(row.archiveCertificate)},
                                    {"DicomTlsPrivateKey", c.Key(row.archiveCertificate)},
                                    {"DicomTlsTrustedCertificates", c.Pem("ca")},
                                    {"DicomTlsRemoteCertificateRequired", true}};
    OrthancFixture orthanc(options);
    QString error;
    ASSERT_TRUE(orthanc.Start(&error)) << error.toStdString();

    ArchiveSettings s;
    s.Host = "127.0.0.1";
    s.Port = orthanc.DicomPort();
    s.CalledAE = orthanc.AE();
    s.Tls = row.stationTls;
    s.TrustedCertificates = c.Pem(row.trusted);
    if (!row.certificate.isEmpty()) {
        s.Certificate = c.Pem(row.certificate);
        // The key is copied into a fresh folder, so its permissions can be changed without
        // touching the shared certificate files.
        s.PrivateKey = TestEnvironment::NewFolder("key") + "/station.key";
        QFile::copy(c.Key(row.certificate), s.PrivateKey);
        QFile::setPermissions(s.PrivateKey, row.keyOpenToOthers
                                                ? QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther
                                                : QFile::ReadOwner | QFile::WriteOwner);
    }
    // Commitment over TLS too where everything is right.
    s.Commitment = row.told.isEmpty();
    s.CommitmentPort = commitmentPort;
    const QString outbox = TestEnvironment::NewFolder("outbox");
    ArchiveService service(s, outbox);
    // An empty return means the recording was taken into the outbox; delivery happens afterwards,
    // which is why the test waits.
    ASSERT_EQ(service.Send(ArchiveTestData::HandEntered()), QString());
    if (row.told.isEmpty()) {
        // Success is seen as an empty outbox. On timeout, both status texts are printed.
        ASSERT_TRUE(WaitUntil([&] { return Outbox(outbox).Count() == 0; }, 30000))
            << service.Status().Refusal.toStdString() << service.Status().Problem.toStdString();
        EXPECT_EQ(orthanc.Instances().size(), 1);
        return;
    }
    // A message may arrive as a Refusal or as a Problem, so both are joined and the row's phrase
    // is looked for in either.
    const auto told = [&] { return service.Status().Refusal + service.Status().Problem; };
    ASSERT_TRUE(WaitUntil([&] { return told().contains(row.told); }, 30000)) << told().toStdString();
    // A refused connection keeps the recording waiting, and the archive holds nothing.
    EXPECT_EQ(Outbox(outbox).Count(), 1);
    EXPECT_EQ(orthanc.Instances().size(), 0);
}

// Each row after TrustedBothWays changes one thing: the authority the station trusts, the
// station's certificate, TLS on one side only, an expired archive certificate, or key permissions.
INSTANTIATE_TEST_SUITE_P(
    Archive, ArchiveTls,
    testing::Values(
        TlsRow{"TrustedBothWays", true, "ca", "client", true, "server", false, {}},
        TlsRow{"ArchiveFromAnUntrustedAuthority", true, "other", "client", true, "server", false,
               "does not chain to the trusted certificates"},
        TlsRow{"StationFromAnotherAuthority", true, "ca", "otherclient", true, "server", false,
               "does not trust this station's certificate"},
        TlsRow{"NoStationCertificate", true, "ca", "", true, "server", false,
               "asks for this station's certificate"},
        TlsRow{"PlainToATlsPort", false, "ca", "client", true, "server", false, "does its port expect TLS"},
        TlsRow{"TlsToAPlainPort", true, "ca", "client", false, "server", false, "does not speak TLS"},
        TlsRow{"ExpiredArchiveCertificate", true, "ca", "client", true, "expiredserver", false,
               "has expired"},
        TlsRow{"KeyOpenToOthers", true, "ca", "client", true, "server", true, "can be read by other users"}),
    RowName());
} // namespace

namespace {
// echoscu's exit code for one association to the station's commitment port,
// in the clear or over TLS with a certificate and key of certificates_.
int EchoTo(int port, const TestCertificates& c, const QString& certificate)
{
    // echoscu calls in as ORTHANC, the station's CalledAE, and addresses the listener as TQ5PRINT,
    // with a 5-second timeout.
    QStringList args = {"-to", "5", "-aet", "ORTHANC", "-aec", "TQ5PRINT"};
    if (!certificate.isEmpty())
        args << "+tls" << c.Key(certificate) << c.Pem(certificate) << "-pw"
             << "+cf" << c.Pem("ca");
    args << "127.0.0.1" << QString::number(port);
    QProcess echo;
    echo.start("echoscu", args);
    echo.waitForFinished(20000);
    // An echoscu that crashed is reported as -1 and never as success.
    return echo.exitStatus() == QProcess::NormalExit ? echo.exitCode() : -1;
}

TEST_F(ArchiveTls, TheCommitmentPortTakesOnlyTlsFromATrustedCertificate)
{
    ASSERT_FALSE(certificates_.Folder.isEmpty()) << error_.toStdString();
    const TestCertificates& c = certificates_;
    ArchiveSettings s;
    s.Host = "127.0.0.1";
    // Nothing listens on this port; only the station's own commitment listener is tested.
    s.Port = OrthancFixture::FreePort(); // no archive needed: only the listener is asked
    s.CalledAE = "ORTHANC";
    s.Tls = true;
    s.TrustedCertificates = c.Pem("ca");
    s.Certificate = c.Pem("client");
    s.PrivateKey = c.Key("client");
    s.Commitment = true;
    s.CommitmentPort = OrthancFixture::FreePort();
    ArchiveService service(s, TestEnvironment::NewFolder("outbox"));
    // The first successful echo over TLS shows the listener is up; retrying for up to 10 s covers
    // its start-up.
    ASSERT_TRUE(WaitUntil([&] { return EchoTo(s.CommitmentPort, c, "server") == 0; }, 10000));
    // The same listener must refuse a plain connection and a certificate from another authority.
    EXPECT_NE(EchoTo(s.CommitmentPort, c, ""), 0) << "in the clear";
    EXPECT_NE(EchoTo(s.CommitmentPort, c, "otherclient"), 0) << "from an untrusted authority";
}
} // namespace
