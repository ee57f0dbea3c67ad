// The road of a recording to the archive over TLS, with storage commitment:
// the archive's port speaks only TLS and wants this station's certificate,
// and its commitment report comes back over TLS too. The archive drops the
// first copy while answering success, as only its report tells: the
// recording stays in the outbox, goes again, and leaves the outbox once the
// report names it. Nothing about the patient reaches the program's output.
#include "ArchiveSteps.h"
#include "TestCertificates.h"

#include <QFile>

namespace {

// Each copy the archive gets is counted in countFile; the first is dropped.
QString DropTheFirstCopy(const QString& countFile)
{
    return QStringLiteral("copies = 0\n"
                          "function ReceivedInstanceFilter(dicom, origin, info)\n"
                          "  copies = copies + 1\n"
                          "  local count = io.open('%1', 'w')\n"
                          "  count:write(tostring(copies))\n"
                          "  count:close()\n"
                          "  return copies > 1\n"
                          "end\n")
        .arg(countFile);
}

TEST_F(ArchiveProgramTest, ARecordingGoesOverTlsAndLeavesTheOutboxOnlyOnceTheArchiveReportsKeepingIt)
{
    QString error;
    const TestCertificates c = TestCertificates::Make(TestEnvironment::NewFolder("certificates"), error);
    ASSERT_FALSE(c.Folder.isEmpty()) << error.toStdString();
    const QString key = folder + "/station.key";
    ASSERT_TRUE(QFile::copy(c.Key("client"), key));
    QFile::setPermissions(key, QFile::ReadOwner | QFile::WriteOwner);

    const int commitmentPort = OrthancFixture::FreePort();
    const QString copies = folder + "/copies.txt";
    OrthancFixture::Options options;
    options.Modalities = {{"TQ5PRINT", commitmentPort, true}};
    options.Extra = QJsonObject{{"DicomTlsEnabled", true},
                                {"DicomTlsCertificate", c.Pem("server")},
                                {"DicomTlsPrivateKey", c.Key("server")},
                                {"DicomTlsTrustedCertificates", c.Pem("ca")},
                                {"DicomTlsRemoteCertificateRequired", true}};
    options.Lua = DropTheFirstCopy(copies);
    OrthancFixture orthanc(options);
    ASSERT_TRUE(orthanc.WriteWorklist("mueller", ArchiveTestData::LatinWorklist(QDate::currentDate())));
    ASSERT_TRUE(orthanc.Start(&error)) << error.toStdString();
    WriteSettings(orthanc, QStringLiteral("Commitment=1\nCommitmentPort=%1\nTls=1\nTrustedCertificates=%2\n"
                                          "Certificate=%3\nPrivateKey=%4\n")
                               .arg(commitmentPort)
                               .arg(c.Pem("ca"), c.Pem("client"), key));
    QProcess simulator;
    ASSERT_TRUE(StartSimulator(simulator, {"--full-speed"}));
    QProcess& program = Start();
    const QString window = WaitForMainWindow();
    ASSERT_FALSE(window.isEmpty());

    // The worklist came over TLS, or the patient would not be there to pick.
    ASSERT_NO_FATAL_FAILURE(SendTheWorklistPatient(window));
    // The first copy is dropped: its C-STORE succeeded, yet the recording
    // stays until the report, which names it failed.
    ASSERT_TRUE(WaitFor([&] { return TestFiles::Read(copies) == "1"; }, 20000)) << "the archive got no copy";
    EXPECT_EQ(OutboxCount(), 1);
    // Sent again by itself after a pause, kept this time and reported kept.
    ASSERT_NO_FATAL_FAILURE(ExpectTheArchiveHoldsTheRecording(orthanc, 60000));
    EXPECT_TRUE(WaitFor([&] { return OutboxCount() == 0; }, 20000))
        << OutboxCount() << " recordings still in the outbox";
    EXPECT_EQ(TestFiles::Read(copies), "2");

    ExpectEndsInOrderOnSigterm(program);
    EXPECT_EQ(orthanc.Instances().size(), 1);
    ExpectNothingAboutThePatientIn(program);
    Quit(simulator);
}

} // namespace
