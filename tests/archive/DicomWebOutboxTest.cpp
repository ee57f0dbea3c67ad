// The outbox delivered over DICOMweb as over DICOM: a recording waits while
// the archive is away and goes by itself when it is back; a refused login is
// told once and nothing more is sent; a certificate for another host sends
// nothing; a patient the archive already holds gets a new study under the
// archive's own patient ID.
#include "ArchiveWaits.h"
#include "DicomWebTestData.h"

#include "archive/ArchiveService.h"

#include <QJsonArray>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {
using namespace DicomWebTestData;

// Each test gets a fresh outbox folder, created before the test runs.
class DicomWebOutbox : public testing::Test {
protected:
    void SetUp() override { outbox_ = TestEnvironment::NewFolder("outbox"); }

    // Settings holds only the DICOMweb transport and URL; each test adds logins or authorities
    // itself.
    static ArchiveSettings Settings(const QString& url)
    {
        ArchiveSettings s;
        s.Transport = ArchiveSettings::TransportDicomWeb;
        s.Url = url;
        return s;
    }
    // Reads the outbox folder anew on each call, so it can serve as a wait condition.
    int InOutbox() const { return int(Outbox(outbox_).Waiting().size()); }

    QString outbox_;
};

TEST_F(DicomWebOutbox, ARecordingSentWhileTheArchiveIsDownArrivesWhenItComesBack)
{
    QString error;
    const TestCertificates c = TestCertificates::Make(TestEnvironment::NewFolder("certificates"), error);
    ASSERT_FALSE(c.Folder.isEmpty()) << error.toStdString();
    OrthancFixture orthanc(WebOptions());
    ASSERT_TRUE(orthanc.Start(&error)) << error.toStdString();
    // Starting and then stopping fixes the HTTP port, so the TLS front forwards to a port where
    // nothing answers yet.
    orthanc.Stop();
    TlsFront front(c.Pem("webserver"), c.Key("webserver"), TestEnvironment::NewFolder("front"));
    // The front takes HTTPS with the webserver certificate and forwards to the archive's plain
    // HTTP port.
    ASSERT_TRUE(front.Start(orthanc.HttpPort(), &error)) << error.toStdString();
    ArchiveSettings s = Settings(QStringLiteral("https://localhost:%1/dicom-web").arg(front.Port()));
    s.TrustedCertificates = c.Pem("ca");
    ArchiveService service(s, outbox_);
    ASSERT_EQ(service.Send(ArchiveTestData::HandEntered()), QString());
    // An unreachable archive is a Problem, not a Refusal, and the recording stays counted as
    // waiting.
    ASSERT_TRUE(WaitUntil([&] { return !service.Status().Problem.isEmpty(); }, 20000));
    EXPECT_TRUE(service.Status().Refusal.isEmpty()) << service.Status().Refusal.toStdString();
    EXPECT_EQ(service.Status().Waiting, 1);

    // No RetryNow follows: the service must retry by itself once the archive answers again.
    ASSERT_TRUE(orthanc.Start(&error)) << error.toStdString();
    ASSERT_TRUE(WaitUntil([&] { return InOutbox() == 0; }, 30000)) << service.Status().Problem.toStdString();
    ASSERT_EQ(orthanc.Instances().size(), 1);
    EXPECT_EQ(orthanc.RawFrame(orthanc.Instances().first()), ArchiveTestData::Picture());
    // Waiting can drop after the outbox file is gone, so it is waited for on its own.
    ASSERT_TRUE(WaitUntil([&] { return service.Status().Waiting == 0; }, 5000));
    EXPECT_TRUE(service.Status().Problem.isEmpty()) << service.Status().Problem.toStdString();
    // The stored name is shown as "family, given".
    EXPECT_EQ(service.Status().LastStoredName, "DOE, Jane");
}

TEST_F(DicomWebOutbox, ARefusedLoginIsToldOnceAndNothingMoreIsSentUntilTheUserRetries)
{
    const QString folder = TestEnvironment::NewFolder("token");
    const QString requests = folder + "/requests";
    OrthancFixture::Options options = WebOptions();
    // Counts the DICOMweb requests and takes only the right token.
    options.Lua =
        QStringLiteral("count = 0\n"
                       "function IncomingHttpRequestFilter(method, uri, ip, username, httpHeaders)\n"
                       "  if string.sub(uri, 1, 11) ~= '/dicom-web/' then return true end\n"
                       "  count = count + 1\n"
                       "  local f = io.open('%1', 'w')\n"
                       "  f:write(tostring(count))\n"
                       "  f:close()\n"
                       "  return httpHeaders['authorization'] == 'Bearer right-token'\n"
                       "end\n")
            .arg(requests);
    OrthancFixture orthanc(options);
    QString error;
    ASSERT_TRUE(orthanc.Start(&error)) << error.toStdString();
    const QString token = folder + "/token";
    TestFiles::Write(token, "wrong-token\n");
    ArchiveSettings s = Settings(orthanc.DicomWebUrl());
    s.Authorization = ArchiveSettings::AuthorizationBearer;
    // The token command prints the token file, so changing the file changes the next token
    // fetched.
    s.TokenCommand = "/bin/cat \"" + token + '"';
    ArchiveService service(s, outbox_);
    ASSERT_EQ(service.Send(ArchiveTestData::HandEntered()), QString());
    ASSERT_TRUE(WaitUntil([&] { return !service.Status().Refusal.isEmpty(); }, 20000));
    const QString refusal = service.Status().Refusal;
    EXPECT_TRUE(refusal.contains("refused this station's login")) << refusal.toStdString();
    // The refusal must not repeat the token it was given.
    EXPECT_FALSE(refusal.contains("wrong-token"));
    // The first request, and one more with a token fetched anew.
    EXPECT_EQ(TestFiles::Read(requests), "2");

    // A second recording waits behind the refusal without another request.
    ASSERT_EQ(service.Send(ArchiveTestData::HandEntered("H-2")), QString());
    // The second recording reaches Waiting 2, while the request count stays at 2: after a refusal
    // nothing is sent on its own.
    ASSERT_TRUE(WaitUntil([&] { return service.Status().Waiting == 2; }, 5000));
    EXPECT_EQ(TestFiles::Read(requests), "2");
    EXPECT_EQ(service.Status().Refusal, refusal);
    EXPECT_TRUE(orthanc.Instances().isEmpty());

    // The administrator mends the token; the user retries: both go in one request.
    TestFiles::Write(token, "right-token\n");
    // After RetryNow the token is fetched again, and the count rising by exactly one shows both
    // recordings went in a single request.
    service.RetryNow();
    ASSERT_TRUE(WaitUntil([&] { return InOutbox() == 0; }, 20000)) << service.Status().Refusal.toStdString();
    EXPECT_EQ(orthanc.Instances().size(), 2);
    EXPECT_EQ(TestFiles::Read(requests), "3");
}

TEST_F(DicomWebOutbox, ACertificateForAnotherHostIsRefusedAndNothingIsSent)
{
    QString error;
    const TestCertificates c = TestCertificates::Make(TestEnvironment::NewFolder("certificates"), error);
    ASSERT_FALSE(c.Folder.isEmpty()) << error.toStdString();
    OrthancFixture orthanc(WebOptions());
    ASSERT_TRUE(orthanc.Start(&error)) << error.toStdString();
    // The wronghost certificate comes from the trusted authority but names another host, so only
    // the host-name check can refuse it.
    TlsFront front(c.Pem("wronghost"), c.Key("wronghost"), TestEnvironment::NewFolder("front"));
    ASSERT_TRUE(front.Start(orthanc.HttpPort(), &error)) << error.toStdString();
    ArchiveSettings s = Settings(QStringLiteral("https://localhost:%1/dicom-web").arg(front.Port()));
    s.TrustedCertificates = c.Pem("ca");
    ArchiveService service(s, outbox_);
    ASSERT_EQ(service.Send(ArchiveTestData::HandEntered()), QString());
    ASSERT_TRUE(WaitUntil([&] { return !service.Status().Refusal.isEmpty(); }, 20000));
    EXPECT_TRUE(service.Status().Refusal.contains("another host name"))
        << service.Status().Refusal.toStdString();
    // The refused recording stays in the outbox.
    EXPECT_EQ(InOutbox(), 1);
    EXPECT_TRUE(orthanc.Instances().isEmpty());
}

TEST_F(DicomWebOutbox, APatientFoundInTheArchiveGetsANewStudyUnderTheArchivesPatientID)
{
    OrthancFixture orthanc(WebOptions());
    QString error;
    ASSERT_TRUE(orthanc.Start(&error)) << error.toStdString();
    // Stored earlier by another station, with its own study.
    const QString earlier = TestEnvironment::NewFolder("earlier");
    const WorklistItem mueller = ArchiveTestData::ScheduledMueller();
    // The earlier recording uses the worklist choice, with patient and item from ScheduledMueller.
    Put(earlier, ArchiveTestData::Request({mueller.Patient, mueller}));
    {
        // This service drains its own outbox and ends at the close of the block, before the
        // station under test starts.
        ArchiveService other(Settings(orthanc.DicomWebUrl()), earlier);
        ASSERT_TRUE(WaitUntil([&] { return Outbox(earlier).Count() == 0; }, 20000));
    }
    ArchiveService service(Settings(orthanc.DicomWebUrl()), outbox_);
    QSignalSpy found(&service, &ArchiveService::PatientsFound);
    // A lower-case fragment with an umlaut must find the patient stored earlier.
    service.FindPatients(QStringLiteral("üll"));
    ASSERT_TRUE(WaitUntil([&] { return !found.isEmpty(); }, 20000));
    // The first argument of the first PatientsFound signal carries the PatientSearch.
    const PatientSearch search = found.takeFirst().at(0).value<PatientSearch>();
    ASSERT_TRUE(search.Error.isEmpty()) << search.Error.toStdString();
    ASSERT_EQ(search.Found.Patients.size(), 1);

    PatientChoice choice;
    // Only the found patient is chosen, with no worklist item, so the study comes from this
    // station.
    choice.Patient = search.Found.Patients.first().Patient;
    ASSERT_EQ(service.Send(ArchiveTestData::Request(choice)), QString());
    ASSERT_TRUE(WaitUntil([&] { return InOutbox() == 0; }, 20000)) << service.Status().Problem.toStdString();
    const QStringList instances = orthanc.Instances();
    ASSERT_EQ(instances.size(), 2);
    QSet<QString> studies;
    for (const QString& instance : instances) {
        const QJsonObject tags = orthanc.SimplifiedTags(instance);
        // Both instances share the archive's patient ID and name but have different study UIDs,
        // and the archive lists a single patient.
        EXPECT_EQ(tags["PatientID"].toString(), "P-1001");
        EXPECT_EQ(tags["PatientName"].toString(), QStringLiteral("MÜLLER^Jürgen"));
        studies.insert(tags["StudyInstanceUID"].toString());
    }
    EXPECT_EQ(studies.size(), 2);
    EXPECT_EQ(orthanc.GetJson("/patients").array().size(), 1);
}
} // namespace
