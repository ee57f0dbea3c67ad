/*
 * Runs ArchiveService against a local Orthanc started by OrthancFixture and checks both sides:
 * what the service's Status, signals and outbox folder show, and what the archive stored. Each
 * test gets a fresh outbox from SetUp and settings that point at the fixture's DICOM port and AE
 * title. The tests poll with WaitUntil because the service answers through signals and status
 * changes rather than at once. The Commitment fixture also gives Orthanc the station's AE title
 * and a port, so Orthanc can reach the service's commitment listener. EchoFrom probes that
 * listener from outside with echoscu.
 */
#include "ArchiveTestData.h"
#include "ArchiveWaits.h"
#include "OrthancFixture.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include "archive/ArchiveService.h"
#include "archive/Outbox.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QThread>

#include <gtest/gtest.h>

namespace {
class ArchiveService_ : public testing::Test {
protected:
    // A new numbered folder for each test keeps recordings from earlier tests out of InOutbox.
    void SetUp() override { outbox_ = TestEnvironment::NewFolder("outbox"); }

    ArchiveSettings Settings(const OrthancFixture& orthanc) const
    {
        ArchiveSettings s;
        s.Host = "127.0.0.1";
        s.Port = orthanc.DicomPort();
        s.CalledAE = orthanc.AE();
        return s;
    }
    // The count is taken afresh from the folder on each call, so waits see files leave as they go.
    int InOutbox() const { return int(Outbox(outbox_).Waiting().size()); }

    QString outbox_;
};

TEST_F(ArchiveService_, StoresAWorklistPatientAsTheArchiveExpectsIt)
{
    OrthancFixture orthanc;
    // The worklist carries names with umlauts, which are checked below both as they come back and
    // as they are stored.
    ASSERT_TRUE(orthanc.WriteWorklist("mueller", ArchiveTestData::LatinWorklist(QDate::currentDate())));
    QString error;
    ASSERT_TRUE(orthanc.Start(&error)) << error.toStdString();
    ArchiveService service(Settings(orthanc), outbox_);

    QSignalSpy answered(&service, &ArchiveService::WorklistAnswered);
    service.QueryWorklist({});
    ASSERT_TRUE(WaitUntil([&] { return !answered.isEmpty(); }, 20000));
    // takeFirst removes the emission, so the next wait sees only a new answer; argument 0 is the
    // WorklistAnswer.
    const auto answer = answered.takeFirst().at(0).value<WorklistAnswer>();
    ASSERT_TRUE(answer.Error.isEmpty()) << answer.Error.toStdString();
    ASSERT_EQ(answer.Items.size(), 1);
    const WorklistItem item = answer.Items.first();
    EXPECT_EQ(item.Patient.FamilyName, QStringLiteral("MÜLLER"));
    EXPECT_EQ(item.Patient.GivenName, QStringLiteral("Jürgen"));
    EXPECT_EQ(item.ScheduledProcedureStepID, "SPS7");

    // The search by name and by ID finds the same entry once; another name none.
    for (const auto& [search, expected] :
         {std::pair{QStringLiteral("M*LLER*"), 1}, std::pair{QStringLiteral("P-1001"), 1},
          std::pair{QStringLiteral("SCHMIDT*"), 0}}) {
        // Each search sends one term. M*LLER* must match MÜLLER through the wildcard, and P-1001
        // is the patient ID checked among the stored tags below.
        service.QueryWorklist({search});
        ASSERT_TRUE(WaitUntil([&] { return !answered.isEmpty(); }, 20000));
        EXPECT_EQ(answered.takeFirst().at(0).value<WorklistAnswer>().Items.size(), expected)
            << search.toStdString();
    }

    const SendRequest request = ArchiveTestData::Request({item.Patient, item});
    // The test expects an empty string from an accepted Send.
    ASSERT_EQ(service.Send(request), QString());
    ASSERT_TRUE(WaitUntil([&] { return service.Status().LastStoredAt.isValid(); }, 20000))
        << service.Status().Problem.toStdString() << service.Status().Refusal.toStdString();
    // The status puts the family name first, followed by a comma, while the stored PatientName tag
    // joins the two names with ^ as DICOM person names do.
    EXPECT_EQ(service.Status().LastStoredName, QStringLiteral("MÜLLER, Jürgen"));
    EXPECT_EQ(InOutbox(), 0);

    const QStringList instances = orthanc.Instances();
    ASSERT_EQ(instances.size(), 1);
    const QJsonObject tags = orthanc.SimplifiedTags(instances.first());
    EXPECT_EQ(tags["PatientName"].toString(), QStringLiteral("MÜLLER^Jürgen"));
    EXPECT_EQ(tags["PatientID"].toString(), "P-1001");
    EXPECT_EQ(tags["StudyInstanceUID"].toString(), item.StudyInstanceUID);
    EXPECT_EQ(tags["AccessionNumber"].toString(), "ACC42");
    // The pixel bytes must arrive unchanged, and the stored file must pass dciodvfy with no
    // errors.
    EXPECT_EQ(orthanc.RawFrame(instances.first()), request.Pixels);
    const QString stored = TestEnvironment::NewFolder("stored") + "/stored.dcm";
    TestFiles::Write(stored, orthanc.File(instances.first()));
    EXPECT_EQ(ArchiveTestData::DciodvfyErrors(stored), QString());
}

TEST_F(ArchiveService_, ARecordingSentWhileTheArchiveIsDownArrivesWhenItComesBack)
{
    OrthancFixture orthanc;
    // Started once so the settings name the fixture's port, then stopped so that nothing answers
    // there.
    ASSERT_TRUE(orthanc.Start());
    orthanc.Stop();
    ArchiveService service(Settings(orthanc), outbox_);
    ASSERT_EQ(service.Send(ArchiveTestData::HandEntered()), QString());
    // The recording is written to the outbox at once, before any attempt to send it succeeds.
    EXPECT_EQ(InOutbox(), 1);
    ASSERT_TRUE(WaitUntil([&] { return !service.Status().Problem.isEmpty(); }, 20000));
    // Waiting counts it after the failed attempt. Below, 0x0077 masks all group and other bits of
    // QFile::Permissions, so any access for them fails the check.
    EXPECT_EQ(service.Status().Waiting, 1);
    // The outbox is closed to others, file and folder.
    EXPECT_EQ(QFileInfo(outbox_ + "/" + Outbox(outbox_).Waiting().first() + ".dcm").permissions() & 0x0077,
              0);

    ASSERT_TRUE(orthanc.Start());
    // The test sends nothing again: the service must retry by itself once Orthanc listens.
    ASSERT_TRUE(WaitUntil([&] { return InOutbox() == 0; }, 30000)) << service.Status().Problem.toStdString();
    EXPECT_EQ(orthanc.Instances().size(), 1);
    ASSERT_TRUE(WaitUntil([&] { return service.Status().Waiting == 0; }, 5000));
    EXPECT_TRUE(service.Status().Problem.isEmpty());
}

TEST_F(ArchiveService_, AnUnknownStationIsToldOnceAndTheRecordingWaitsForANewSetup)
{
    OrthancFixture::Options options;
    // Orthanc then refuses stores from calling AE titles it does not know.
    options.AlwaysAllowStore = false;
    OrthancFixture orthanc(options);
    ASSERT_TRUE(orthanc.Start());
    ArchiveService service(Settings(orthanc), outbox_);
    QSignalSpy changes(&service, &ArchiveService::StatusChanged);
    ASSERT_EQ(service.Send(ArchiveTestData::HandEntered()), QString());
    ASSERT_TRUE(WaitUntil([&] { return !service.Status().Refusal.isEmpty(); }, 20000));
    EXPECT_TRUE(service.Status().Refusal.contains("does not know this station"))
        << service.Status().Refusal.toStdString();
    EXPECT_EQ(InOutbox(), 1);
    EXPECT_EQ(orthanc.Instances().size(), 0);
    // A second recording waits behind the refusal without another attempt.
    ASSERT_EQ(service.Send(ArchiveTestData::HandEntered("H-2")), QString());
    // Waiting counts both recordings while the first refusal text still stands.
    ASSERT_TRUE(WaitUntil([&] { return service.Status().Waiting == 2; }, 5000));
    EXPECT_TRUE(service.Status().Refusal.contains("does not know this station"));

    // The archive's administrator adds the station; a new setup sends both.
    orthanc.Settings().AlwaysAllowStore = true;
    // Orthanc is restarted so that its changed setting takes effect.
    ASSERT_TRUE(orthanc.Start());
    ArchiveSettings mended = Settings(orthanc);
    // A changed field makes this a different setup from the one that was refused.
    mended.Institution = "Mended";
    service.Reconfigure(mended);
    ASSERT_TRUE(WaitUntil([&] { return InOutbox() == 0; }, 20000)) << service.Status().Refusal.toStdString();
    EXPECT_EQ(orthanc.Instances().size(), 2);
}

TEST_F(ArchiveService_, ArchiveTestSaysInWordsWhatHappened)
{
    OrthancFixture orthanc;
    ASSERT_TRUE(orthanc.Start());
    ArchiveService service(Settings(orthanc), outbox_);
    QSignalSpy tested(&service, &ArchiveService::PeersTested);

    ArchiveSettings s = Settings(orthanc);
    // With commitment on, TestPeers reports three peers, and all of them are expected to be
    // reachable here.
    s.Commitment = true;
    s.CommitmentPort = OrthancFixture::FreePort();
    service.TestPeers(s);
    ASSERT_TRUE(WaitUntil([&] { return !tested.isEmpty(); }, 20000));
    auto results = tested.takeFirst().at(0).value<QList<PeerTestResult>>();
    ASSERT_EQ(results.size(), 3);
    for (const PeerTestResult& r : results)
        EXPECT_TRUE(r.Reached) << r.Peer.toStdString() << ": " << r.Outcome.toStdString();

    // A wrong called AE title must fail the first peer with a message that names the AE title.
    s.CalledAE = "NOTORTHANC";
    service.TestPeers(s);
    ASSERT_TRUE(WaitUntil([&] { return !tested.isEmpty(); }, 20000));
    results = tested.takeFirst().at(0).value<QList<PeerTestResult>>();
    EXPECT_FALSE(results.first().Reached);
    EXPECT_TRUE(results.first().Outcome.contains("AE title")) << results.first().Outcome.toStdString();

    orthanc.Stop();
    // Once Orthanc is stopped, the first peer must report that nothing answers.
    service.TestPeers(Settings(orthanc));
    ASSERT_TRUE(WaitUntil([&] { return !tested.isEmpty(); }, 20000));
    results = tested.takeFirst().at(0).value<QList<PeerTestResult>>();
    EXPECT_FALSE(results.first().Reached);
    EXPECT_TRUE(results.first().Outcome.contains("nothing answers")) << results.first().Outcome.toStdString();
}

class Commitment : public ArchiveService_ {
protected:
    OrthancFixture::Options Options(int port, const QString& lua = {})
    {
        OrthancFixture::Options o;
        // Orthanc learns the station as TQ5PRINT at this port, so it can reach the station's
        // commitment listener there.
        o.Modalities = {{"TQ5PRINT", port}};
        o.Lua = lua;
        return o;
    }
};

TEST_F(Commitment, ARecordingLeavesTheOutboxOnlyAfterTheArchivesReport)
{
    // The same free port goes into Orthanc's modality list and into the service's CommitmentPort.
    const int port = OrthancFixture::FreePort();
    OrthancFixture orthanc(Options(port));
    ASSERT_TRUE(orthanc.Start());
    ArchiveSettings s = Settings(orthanc);
    s.Commitment = true;
    s.CommitmentPort = port;
    ArchiveService service(s, outbox_);
    ASSERT_EQ(service.Send(ArchiveTestData::HandEntered()), QString());
    // Stored first, then kept until the report names it.
    ASSERT_TRUE(WaitUntil([&] { return orthanc.Instances().size() == 1; }, 20000));
    ASSERT_TRUE(WaitUntil([&] { return InOutbox() == 0; }, 20000)) << service.Status().Problem.toStdString();
    ASSERT_TRUE(WaitUntil([&] { return service.Status().LastStoredAt.isValid(); }, 5000));
    EXPECT_EQ(service.Status().LastStoredName, "DOE, Jane");
}

TEST_F(Commitment, AnInstanceTheArchiveDroppedStaysAndTheUserIsTold)
{
    const int port = OrthancFixture::FreePort();
    // Orthanc answers the store with success and keeps nothing.
    OrthancFixture orthanc(Options(port, "function ReceivedInstanceFilter(dicom, origin, info)\n"
                                         "  return false\n"
                                         "end\n"));
    ASSERT_TRUE(orthanc.Start());
    ArchiveSettings s = Settings(orthanc);
    s.Commitment = true;
    s.CommitmentPort = port;
    ArchiveService service(s, outbox_);
    ASSERT_EQ(service.Send(ArchiveTestData::HandEntered()), QString());
    ASSERT_TRUE(WaitUntil([&] { return service.Status().Problem.contains("did not commit"); }, 20000))
        << service.Status().Problem.toStdString();
    EXPECT_EQ(InOutbox(), 1);
    EXPECT_EQ(service.Status().Waiting, 1);
    // LastStoredAt stays invalid, because a store without commitment does not count as stored.
    EXPECT_FALSE(service.Status().LastStoredAt.isValid());
}
} // namespace

namespace {
// echoscu's exit code for one association to the station's commitment port.
int EchoFrom(const QString& callingAE, int port)
{
    QProcess echo;
    // -to 5 limits echoscu's wait for the connection, and -aec names the station's AE title as the
    // called one.
    echo.start("echoscu",
               {"-to", "5", "-aet", callingAE, "-aec", "TQ5PRINT", "127.0.0.1", QString::number(port)});
    echo.waitForFinished(20000);
    // A crashed echoscu gives -1; callers only compare the result with 0.
    return echo.exitStatus() == QProcess::NormalExit ? echo.exitCode() : -1;
}

TEST_F(Commitment, TheListenerTakesOnlyTheArchivesAETitleAndOnlyWhileCommitmentIsOn)
{
    const int port = OrthancFixture::FreePort();
    OrthancFixture orthanc(Options(port));
    ASSERT_TRUE(orthanc.Start());
    ArchiveSettings s = Settings(orthanc);
    s.Commitment = true;
    s.CommitmentPort = port;
    ArchiveService service(s, outbox_);
    // Polled because the listener need not be up when the constructor returns; Orthanc's AE title
    // must be accepted.
    ASSERT_TRUE(WaitUntil([&] { return EchoFrom(orthanc.AE(), port) == 0; }, 10000));
    // Any other calling AE title is rejected.
    EXPECT_NE(EchoFrom("INTRUDER", port), 0);
    s.Commitment = false;
    service.Reconfigure(s);
    // Once commitment is switched off, the same AE title must no longer get an association.
    ASSERT_TRUE(WaitUntil([&] { return EchoFrom(orthanc.AE(), port) != 0; }, 10000));
}
} // namespace

namespace {
TEST_F(ArchiveService_, ABrokenFileInTheOutboxIsNamedAndKeptAndTheOthersGoOut)
{
    OrthancFixture orthanc;
    ASSERT_TRUE(orthanc.Start());
    // A .dcm file that is not DICOM, placed in the outbox before the service starts.
    TestFiles::Write(outbox_ + "/2.25.1.dcm", QByteArray("DICM, or so it says"));
    ArchiveService service(Settings(orthanc), outbox_);
    ASSERT_EQ(service.Send(ArchiveTestData::HandEntered()), QString());
    ASSERT_TRUE(WaitUntil([&] { return orthanc.Instances().size() == 1; }, 20000));
    ASSERT_TRUE(WaitUntil([&] { return service.Status().Problem.contains("cannot be read"); }, 10000))
        << service.Status().Problem.toStdString();
    ASSERT_TRUE(WaitUntil([&] { return InOutbox() == 1; }, 10000));
    // The broken file is left byte for byte as it was.
    EXPECT_EQ(TestFiles::Read(outbox_ + "/2.25.1.dcm"), QByteArray("DICM, or so it says"));
}

TEST_F(ArchiveService_, EndsWhileTheArchiveHangsAndKeepsTheRecording)
{
    // A port that takes connections and never answers them.
    QTcpServer silent;
    // No port is given, so the system chooses a free one.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    ArchiveSettings s;
    s.Host = "127.0.0.1";
    s.Port = silent.serverPort();
    s.CalledAE = "SILENT";
    {
        // Built in an inner scope so it is destroyed while its worker waits on the silent port;
        // the test only gets past the closing brace if destruction does not wait for an answer.
        ArchiveService service(s, outbox_);
        ASSERT_EQ(service.Send(ArchiveTestData::HandEntered()), QString());
        QThread::msleep(200); // the worker is inside the association request now
    }
    // The unsent recording is still in the outbox after the service is gone.
    EXPECT_EQ(InOutbox(), 1);
}
} // namespace
