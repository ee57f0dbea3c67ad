// The DICOMweb user agent against a real Orthanc with its DICOMweb plugin:
// STOW-RS and what its answer confirms, QIDO-RS, the logins, HTTPS through a
// real TLS front, and the words of the setup dialog's test.
#include "ArchiveWaits.h"
#include "DicomWebTestData.h"
#include "NamedRows.h"

#include "archive/DicomWebServices.h"
#include "archive/StowResponse.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace {
using namespace DicomWebTestData;

// Settings with only the DICOMweb transport and URL, as the outbox tests use.
ArchiveSettings WebSettings(const QString& url)
{
    ArchiveSettings s;
    s.Transport = ArchiveSettings::TransportDicomWeb;
    s.Url = url;
    return s;
}

// Paths of every waiting recording, in the order Waiting returns them.
QStringList Paths(const QString& outbox)
{
    QStringList paths;
    for (const QString& uid : Outbox(outbox).Waiting())
        paths << Outbox(outbox).PathOf(uid);
    return paths;
}

TEST(DicomWeb, OneRequestStoresEveryRecordingAndTheReferencedSequenceConfirmsEach)
{
    OrthancFixture orthanc(WebOptions());
    QString error;
    ASSERT_TRUE(orthanc.Start(&error)) << error.toStdString();
    const QString outbox = TestEnvironment::NewFolder("outbox");
    // Put returns the UID that InstanceBySopUid looks up in the archive.
    const QString first = Put(outbox);
    const QString second = Put(outbox, ArchiveTestData::HandEntered("H-2"));
    // The URL ends in a slash, so Store must still reach the right paths.
    DicomWebServices web(WebSettings(orthanc.DicomWebUrl() + "/"));
    // Both paths go to one Store call, and the answer must confirm each instance separately.
    const WebStoreOutcome outcome = web.Store(Paths(outbox));
    ASSERT_TRUE(outcome.Outcome.Ok()) << outcome.Outcome.Words.toStdString();
    ASSERT_EQ(outcome.Instances.size(), 2);
    for (const WebStored& s : outcome.Instances) {
        EXPECT_EQ(s.What, WebStored::Kind::Stored) << s.Words.toStdString();
        EXPECT_EQ(s.PatientName, "DOE^Jane");
    }
    const QString instance = orthanc.InstanceBySopUid(first);
    ASSERT_FALSE(instance.isEmpty());
    EXPECT_EQ(orthanc.RawFrame(instance), ArchiveTestData::Picture());
    EXPECT_FALSE(orthanc.InstanceBySopUid(second).isEmpty());

    // The same instance again (a retry after a lost answer): still one copy,
    // and the answer still names it.
    const WebStoreOutcome again = web.Store({Outbox(outbox).PathOf(first)});
    ASSERT_EQ(again.Instances.size(), 1);
    EXPECT_EQ(again.Instances.first().What, WebStored::Kind::Stored)
        << again.Instances.first().Words.toStdString();
    EXPECT_EQ(orthanc.Instances().size(), 2);
}

TEST(DicomWeb, BasicLoginTakesThePasswordFromAPrivateFileOnly)
{
    OrthancFixture::Options options = WebOptions();
    options.BasicUser = "station";
    // A colon and a space in the password check that it is sent whole in the Basic login.
    options.BasicPassword = "s3cret:with colon";
    OrthancFixture orthanc(options);
    QString error;
    ASSERT_TRUE(orthanc.Start(&error)) << error.toStdString();
    const QString folder = TestEnvironment::NewFolder("login");
    const QString outbox = TestEnvironment::NewFolder("outbox");
    Put(outbox);
    ArchiveSettings s = WebSettings(orthanc.DicomWebUrl());
    s.Authorization = ArchiveSettings::AuthorizationBasic;
    s.User = "station";

    // A password file readable by others is refused by Login before anything is sent, with a hint
    // to chmod 600.
    s.PasswordFile =
        PrivateFile(folder + "/open", "s3cret:with colon\n", QFile::ReadOwner | QFile::ReadOther);
    EXPECT_TRUE(DicomWebServices(s).Login().contains("chmod 600"));

    s.PasswordFile = PrivateFile(folder + "/wrong", "guess\n");
    const WebStoreOutcome refused = DicomWebServices(s).Store(Paths(outbox));
    EXPECT_TRUE(refused.LoginRefused);
    // The refusal gives the 401 status but never the password tried.
    EXPECT_TRUE(refused.Outcome.Words.contains("401")) << refused.Outcome.Words.toStdString();
    EXPECT_FALSE(refused.Outcome.Words.contains("guess"));
    EXPECT_TRUE(orthanc.Instances().isEmpty());

    // The file ends in a newline that the archive's password lacks, so the newline must not be
    // sent.
    s.PasswordFile = PrivateFile(folder + "/right", "s3cret:with colon\n");
    const WebStoreOutcome stored = DicomWebServices(s).Store(Paths(outbox));
    ASSERT_EQ(stored.Instances.size(), 1);
    EXPECT_EQ(stored.Instances.first().What, WebStored::Kind::Stored) << stored.Outcome.Words.toStdString();
}

TEST(DicomWeb, TheTokenCommandRunsWithoutAShellAndOnceMoreAfterARefusal)
{
    OrthancFixture::Options options = WebOptions();
    options.BearerToken = "tok-42";
    OrthancFixture orthanc(options);
    QString error;
    ASSERT_TRUE(orthanc.Start(&error)) << error.toStdString();
    const QString folder = TestEnvironment::NewFolder("token");
    const QString outbox = TestEnvironment::NewFolder("outbox");
    Put(outbox);
    ArchiveSettings s = WebSettings(orthanc.DicomWebUrl());
    s.Authorization = ArchiveSettings::AuthorizationBearer;

    // Shell words are passed on as they stand: nothing is run or expanded.
    s.TokenCommand = QStringLiteral("/bin/echo tok-42; touch %1/ran $HOME").arg(folder);
    const WebStoreOutcome literal = DicomWebServices(s).Store(Paths(outbox));
    EXPECT_EQ(literal.Outcome.What, PeerOutcome::Kind::SetupFault);
    EXPECT_TRUE(literal.Outcome.Words.contains("no token")) << literal.Outcome.Words.toStdString();
    EXPECT_FALSE(QFile::exists(folder + "/ran"));

    // The first token has run out; the command is asked again once.
    const QString count = folder + "/count";
    // The script adds a line to the count file on each run. It prints "old" on the first run and
    // tok-42 afterwards, and writes noise to stderr, which must not count as the token.
    const QString script =
        PrivateFile(folder + "/token.sh",
                    QStringLiteral("#!/bin/sh\necho x >> '%1'\nif [ $(wc -l < '%1') -eq 1 ]; then echo old; "
                                   "else echo tok-42; fi\necho 'noise' >&2\n")
                        .arg(count)
                        .toUtf8(),
                    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The script path is quoted so it is taken as one program path.
    s.TokenCommand = '"' + script + '"';
    const WebStoreOutcome stored = DicomWebServices(s).Store(Paths(outbox));
    ASSERT_EQ(stored.Instances.size(), 1) << stored.Outcome.Words.toStdString();
    EXPECT_EQ(stored.Instances.first().What, WebStored::Kind::Stored) << stored.Outcome.Words.toStdString();
    // Two lines mean the command ran exactly twice: once for the rejected token and once after the
    // refusal.
    EXPECT_EQ(TestFiles::Read(count), "x\nx\n");

    // A command that fails or prints no token is told in words without output.
    for (const QString& command : {QStringLiteral("/bin/false"), QStringLiteral("/bin/echo two words"),
                                   QStringLiteral("/nonexistent/token-tool")}) {
        s.TokenCommand = command;
        const QString fault = DicomWebServices(s).Login();
        EXPECT_FALSE(fault.isEmpty()) << command.toStdString();
        EXPECT_FALSE(fault.contains("words")) << fault.toStdString();
    }
}

TEST(DicomWeb, HttpsChecksTheCertificatesAuthorityAndHostName)
{
    QString error;
    const TestCertificates c = TestCertificates::Make(TestEnvironment::NewFolder("certificates"), error);
    ASSERT_FALSE(c.Folder.isEmpty()) << error.toStdString();
    OrthancFixture orthanc(WebOptions());
    ASSERT_TRUE(orthanc.Start(&error)) << error.toStdString();
    const QString outbox = TestEnvironment::NewFolder("outbox");
    Put(outbox);

    TlsFront right(c.Pem("webserver"), c.Key("webserver"), TestEnvironment::NewFolder("front"));
    ASSERT_TRUE(right.Start(orthanc.HttpPort(), &error)) << error.toStdString();
    ArchiveSettings s = WebSettings(QStringLiteral("https://localhost:%1/dicom-web").arg(right.Port()));
    // The system's authorities do not know the hospital's own.
    EXPECT_TRUE(DicomWebServices(s).Test().Words.contains("not trusted"))
        << DicomWebServices(s).Test().Words.toStdString();
    s.TrustedCertificates = c.Pem("ca");
    EXPECT_TRUE(DicomWebServices(s).Test().Ok()) << DicomWebServices(s).Test().Words.toStdString();

    // A certificate of the same authority for another host: nothing is sent.
    TlsFront wrong(c.Pem("wronghost"), c.Key("wronghost"), TestEnvironment::NewFolder("front"));
    ASSERT_TRUE(wrong.Start(orthanc.HttpPort(), &error)) << error.toStdString();
    s.Url = QStringLiteral("https://localhost:%1/dicom-web").arg(wrong.Port());
    // A certificate for another host stops Store as a setup fault, before any instance reaches the
    // archive.
    const WebStoreOutcome refused = DicomWebServices(s).Store(Paths(outbox));
    EXPECT_EQ(refused.Outcome.What, PeerOutcome::Kind::SetupFault);
    EXPECT_TRUE(refused.Outcome.Words.contains("another host name")) << refused.Outcome.Words.toStdString();
    EXPECT_TRUE(orthanc.Instances().isEmpty());

    // A front that wants this station's certificate gets it when one is set.
    TlsFront asking(c.Pem("webserver"), c.Key("webserver"), TestEnvironment::NewFolder("front"));
    // Given the CA as the third argument, the front asks the client for a certificate of that
    // authority.
    ASSERT_TRUE(asking.Start(orthanc.HttpPort(), &error, c.Pem("ca"))) << error.toStdString();
    s.Url = QStringLiteral("https://127.0.0.1:%1/dicom-web").arg(asking.Port());
    // Without a station certificate, the test connection to this front fails.
    EXPECT_FALSE(DicomWebServices(s).Test().Ok());
    s.Certificate = c.Pem("client");
    s.PrivateKey = c.Key("client");
    const WebStoreOutcome stored = DicomWebServices(s).Store(Paths(outbox));
    ASSERT_EQ(stored.Instances.size(), 1) << stored.Outcome.Words.toStdString();
    EXPECT_EQ(stored.Instances.first().What, WebStored::Kind::Stored) << stored.Outcome.Words.toStdString();
}

TEST(DicomWeb, QidoFindsAStoredPatientByPartOfTheNameWithAccentsAndByID)
{
    OrthancFixture orthanc(WebOptions());
    QString error;
    ASSERT_TRUE(orthanc.Start(&error)) << error.toStdString();
    const QString outbox = TestEnvironment::NewFolder("outbox");
    const WorklistItem mueller = ArchiveTestData::ScheduledMueller();
    // Two patients are stored: the scheduled one and the hand-entered one.
    Put(outbox, ArchiveTestData::Request({mueller.Patient, mueller}));
    Put(outbox);
    DicomWebServices web(WebSettings(orthanc.DicomWebUrl()));
    ASSERT_TRUE(web.Store(Paths(outbox)).Outcome.Ok());

    // A part of the name in mixed case, the full name in lower case, and the patient ID must each
    // find only the scheduled patient.
    for (const QString& text : {QStringLiteral("Mül"), QStringLiteral("müller"), QStringLiteral("P-1001")}) {
        const PatientSearch found = web.FindPatients(text);
        ASSERT_TRUE(found.Error.isEmpty()) << found.Error.toStdString();
        ASSERT_EQ(found.Found.Patients.size(), 1) << text.toStdString();
        const PatientIdentity& p = found.Found.Patients.first().Patient;
        EXPECT_EQ(p.FamilyName, QStringLiteral("MÜLLER"));
        EXPECT_EQ(p.GivenName, QStringLiteral("Jürgen"));
        EXPECT_EQ(p.PatientID, "P-1001");
        EXPECT_EQ(p.BirthDate, QDate(1961, 4, 3));
        EXPECT_TRUE(found.Found.Patients.first().LastStudy.isValid());
    }
    // Empty search text returns every patient, here 2; a name not stored returns none.
    EXPECT_EQ(web.FindPatients("").Found.Patients.size(), 2);
    EXPECT_TRUE(web.FindPatients("SCHMIDT").Found.Patients.isEmpty());
}

TEST(DicomWeb, TheTestSaysInWordsWhatAnsweredAndWhatDidNot)
{
    OrthancFixture::Options options = WebOptions();
    options.BasicUser = "station";
    options.BasicPassword = "pw";
    OrthancFixture orthanc(options);
    QString error;
    ASSERT_TRUE(orthanc.Start(&error)) << error.toStdString();
    const QString folder = TestEnvironment::NewFolder("login");
    ArchiveSettings s = WebSettings(orthanc.DicomWebUrl());
    s.Authorization = ArchiveSettings::AuthorizationBasic;
    s.User = "station";
    // This password file has no trailing newline, unlike those in the basic-login test.
    s.PasswordFile = PrivateFile(folder + "/pw", "pw");
    EXPECT_TRUE(DicomWebServices(s).Test().Ok());

    s.PasswordFile = PrivateFile(folder + "/wrong", "nope");
    EXPECT_TRUE(DicomWebServices(s).Test().Words.contains("refused the login"));

    // Orthanc's own REST root is no DICOMweb service.
    s.PasswordFile = PrivateFile(folder + "/pw", "pw");
    s.Url = QStringLiteral("http://127.0.0.1:%1/app").arg(orthanc.HttpPort());
    EXPECT_TRUE(DicomWebServices(s).Test().Words.contains("no DICOMweb service"))
        << DicomWebServices(s).Test().Words.toStdString();

    // A port that takes the connection and never answers.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    s.Url = QStringLiteral("http://127.0.0.1:%1/dicom-web").arg(silent.serverPort());
    // The silent server accepts the connection but never replies, so Test must end as NoAnswer and
    // say so.
    const PeerOutcome late = DicomWebServices(s, nullptr, {1000, 3000}).Test();
    EXPECT_EQ(late.What, PeerOutcome::Kind::NoAnswer);
    EXPECT_TRUE(late.Words.contains("did not answer in time")) << late.Words.toStdString();
}

// One STOW-RS answer with the counts of referenced and failed entries expected. reason is -1 for
// answers that must not be read.
struct ResponseRow {
    std::string name;
    QByteArray contentType;
    QByteArray body;
    int referenced;
    int failed;
    int reason; // of the first failed entry, or of the first referenced one
    TQ5_ROW_PRINTS_ITS_NAME(ResponseRow)
};

class StowResponses : public testing::TestWithParam<ResponseRow> {};

TEST_P(StowResponses, AreReadInJsonAndXmlAndRefusedWhenBroken)
{
    const ResponseRow& row = GetParam();
    const StowResponse r = ReadStowResponse(row.contentType, row.body);
    // Read is expected true when any entry is found, or when reason is 0. For example, BrokenJson
    // has 0 + 0 entries and reason -1, so Read must be false.
    EXPECT_EQ(r.Read, row.referenced + row.failed > 0 || row.reason == 0);
    EXPECT_EQ(r.Referenced.size(), row.referenced);
    EXPECT_EQ(r.Failed.size(), row.failed);
    // The reason compared is that of the first failed entry if there is one, otherwise that of the
    // first referenced entry.
    if (!r.Failed.isEmpty()) {
        EXPECT_EQ(r.Failed.first().Reason, row.reason);
    } else if (!r.Referenced.isEmpty()) {
        EXPECT_EQ(r.Referenced.first().Reason, row.reason);
    }
}

INSTANTIATE_TEST_SUITE_P(
    DicomWeb, StowResponses,
    testing::Values(
        ResponseRow{"JsonStoredWithWarning", "application/dicom+json",
                    R"({"00081199":{"vr":"SQ","Value":[{"00081155":{"vr":"UI","Value":["1.2.3"]},)"
                    R"("00081196":{"vr":"US","Value":[45056]}}]}})",
                    1, 0, 0xB000},
        ResponseRow{"JsonInAnArrayWithAFailure", "application/dicom+json",
                    R"([{"00081198":{"vr":"SQ","Value":[{"00081155":{"vr":"UI","Value":["1.2.4"]},)"
                    R"("00081197":{"vr":"US","Value":[42752]}}]}}])",
                    0, 1, 0xA700},
        ResponseRow{
            "Xml", "application/dicom+xml",
            R"(<?xml version="1.0"?><NativeDicomModel><DicomAttribute tag="00081199" vr="SQ">)"
            R"(<Item number="1"><DicomAttribute tag="00081155" vr="UI"><Value number="1">1.2.3</Value>)"
            R"(</DicomAttribute></Item></DicomAttribute><DicomAttribute tag="00081198" vr="SQ">)"
            R"(<Item number="1"><DicomAttribute tag="00081155" vr="UI"><Value number="1">1.2.4</Value>)"
            R"(</DicomAttribute><DicomAttribute tag="00081197" vr="US"><Value number="1">272</Value>)"
            R"(</DicomAttribute></Item></DicomAttribute></NativeDicomModel>)",
            1, 1, 0x0110},
        ResponseRow{"BrokenJson", "application/dicom+json", R"({"00081199":{"vr":"SQ","Value":[)", 0, 0, -1},
        ResponseRow{"HtmlPage", "text/html", "<html><body>Not here</body></html>", 0, 0, -1},
        ResponseRow{"DeepXml", "application/dicom+xml",
                    QByteArray("<NativeDicomModel>") + QByteArray(100, 'x').replace('x', "<a>"), 0, 0, -1}),
    RowName());
} // namespace
