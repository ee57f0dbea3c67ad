// The road of a recording to a DICOMweb archive over HTTPS with a Bearer
// token: the archive (Orthanc with its DICOMweb plugin behind a TLS front)
// already holds the patient, the send dialog finds them in the archive
// (QIDO-RS), and the recording goes with STOW-RS into a new study under the
// archive's patient ID. The token is in no output and no file the program
// wrote.
#include "ArchiveSteps.h"
#include "TestCertificates.h"

#include <QDirIterator>
#include <QFile>

namespace {

// An earlier study of MÜLLER, Jürgen in the archive, in Latin-1 as many
// systems still send them.
bool StoreEarlierStudy(const OrthancFixture& orthanc, const QString& folder)
{
    const QString text = folder + "/earlier.txt";
    const QString file = folder + "/earlier.dcm";
    TestFiles::Write(text, "(0008,0005) CS [ISO_IR 100]\n"
                           "(0008,0016) UI [1.2.840.10008.5.1.4.1.1.7]\n"
                           "(0008,0018) UI [1.2.826.0.1.3680043.2.1125.9.1.1]\n"
                           "(0008,0020) DA [20250102]\n"
                           "(0008,0060) CS [US]\n"
                           "(0010,0010) PN [M\xdcLLER^J\xfcrgen]\n"
                           "(0010,0020) LO [P-1001]\n"
                           "(0010,0030) DA [19610403]\n"
                           "(0010,0040) CS [M]\n"
                           "(0020,000d) UI [1.2.826.0.1.3680043.2.1125.9.1]\n"
                           "(0020,000e) UI [1.2.826.0.1.3680043.2.1125.9.1.0]\n");
    QProcess dump2dcm;
    dump2dcm.start("dump2dcm", {"--write-file", text, file});
    if (!dump2dcm.waitForFinished(20000) || dump2dcm.exitCode() != 0)
        return false;
    return orthanc.Post("/instances", TestFiles::Read(file)).Status == 200;
}

TEST_F(ArchiveProgramTest, ARecordingGoesOverHttpsWithATokenIntoANewStudyOfAPatientTheArchiveHolds)
{
    QString error;
    const TestCertificates c = TestCertificates::Make(TestEnvironment::NewFolder("certificates"), error);
    ASSERT_FALSE(c.Folder.isEmpty()) << error.toStdString();
    const QByteArray token = "tq5-secret-token-7f3a";
    OrthancFixture::Options options;
    options.DicomWeb = true;
    options.BearerToken = QString::fromLatin1(token);
    OrthancFixture orthanc(options);
    ASSERT_TRUE(orthanc.Start(&error)) << error.toStdString();
    TlsFront front(c.Pem("webserver"), c.Key("webserver"), TestEnvironment::NewFolder("front"));
    ASSERT_TRUE(front.Start(orthanc.HttpPort(), &error)) << error.toStdString();
    const QString given = TestEnvironment::NewFolder("given");
    ASSERT_TRUE(StoreEarlierStudy(orthanc, given));
    const QString tokenFile = given + "/token";
    TestFiles::Write(tokenFile, token + "\n");
    TestFiles::Write(folder + "/cwd/TQ5Print.ini",
                     QStringLiteral("[Settings]\nReverseBL=0\n[Archive]\nTransport=DICOMweb\n"
                                    "Url=https://localhost:%1/dicom-web\nAuthorization=Bearer\n"
                                    "TokenCommand=/bin/cat \"%2\"\nTrustedCertificates=%3\n")
                         .arg(front.Port())
                         .arg(tokenFile, c.Pem("ca"))
                         .toUtf8());
    QProcess simulator;
    ASSERT_TRUE(StartSimulator(simulator, {"--full-speed"}));
    QProcess& program = Start();
    const QString window = WaitForMainWindow();
    ASSERT_FALSE(window.isEmpty());

    // The list is the archive's patients; the one it holds is taken.
    ASSERT_NO_FATAL_FAILURE(SendTheWorklistPatient(window));
    ASSERT_TRUE(WaitFor([&] { return orthanc.Instances().size() == 2; }, 30000))
        << "the archive holds " << orthanc.Instances().size() << " instances";
    EXPECT_TRUE(WaitFor([&] { return OutboxCount() == 0; }, 20000)) << OutboxCount() << " in the outbox";
    const QString earlier = orthanc.InstanceBySopUid("1.2.826.0.1.3680043.2.1125.9.1.1");
    QString sent;
    for (const QString& instance : orthanc.Instances())
        if (instance != earlier)
            sent = instance;
    const QJsonObject tags = orthanc.SimplifiedTags(sent);
    EXPECT_EQ(tags["PatientID"].toString(), QStringLiteral("P-1001"));
    EXPECT_EQ(tags["PatientName"].toString(), QStringLiteral("MÜLLER^Jürgen"));
    EXPECT_NE(tags["StudyInstanceUID"].toString(), QStringLiteral("1.2.826.0.1.3680043.2.1125.9.1"));
    EXPECT_EQ(tags["ImageLaterality"].toString(), QStringLiteral("L"));
    const std::vector<uint8_t> picture = BuiltInTestPicture();
    const QByteArray frame = orthanc.RawFrame(sent);
    EXPECT_EQ(frame.size(), 76800);
    EXPECT_EQ(frame, QByteArray(reinterpret_cast<const char*>(picture.data()), qsizetype(picture.size())));

    ExpectEndsInOrderOnSigterm(program);
    Quit(simulator);
    // The token was fetched and sent, and went nowhere else.
    const QByteArray said = program.readAllStandardOutput() + program.readAllStandardError();
    EXPECT_FALSE(said.contains(token));
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        EXPECT_FALSE(TestFiles::Read(path).contains(token)) << path.toStdString();
    }
}

} // namespace
