#include "ArchiveTestData.h"
#include "OrthancFixture.h"
#include "TestEnvironment.h"

#include "archive/DicomUid.h"
#include "archive/ObjectBuilder.h"
#include "archive/Outbox.h"

#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

namespace {
// A recording put in the outbox as Send puts it.
QString PutOne(const QString& folder)
{
    ObjectFacts facts;
    facts.Request = ArchiveTestData::HandEntered();
    facts.StationAE = "TQ5PRINT";
    facts.Modality = "US";
    facts.StudyInstanceUID = NewDicomUid();
    facts.SeriesInstanceUID = NewDicomUid();
    facts.SOPInstanceUID = NewDicomUid();
    facts.Created = QDateTime::currentDateTime();
    const BuiltObject built = BuildObject(facts);
    EXPECT_TRUE(built.Fault.isEmpty());
    EXPECT_EQ(Outbox(folder).Put(facts.SOPInstanceUID, built.File), QString());
    return facts.SOPInstanceUID;
}

QStringList Arguments(const QString& outbox, const OrthancFixture& orthanc)
{
    return {outbox, "127.0.0.1", QString::number(orthanc.DicomPort()), orthanc.AE()};
}

QStringList WebArguments(const QString& outbox, const OrthancFixture& orthanc)
{
    return {outbox, orthanc.DicomWebUrl()};
}

void KillAtAnyMoment(const OrthancFixture& orthanc,
                     QStringList (*Arguments)(const QString&, const OrthancFixture&))
{
    int recordings = 0;
    for (int delayMs : {0, 5, 15, 30, 60, 120}) {
        const QString outbox = TestEnvironment::NewFolder("outbox");
        const QString uid = PutOne(outbox);
        ++recordings;
        QProcess killed;
        killed.start(TQ5_OUTBOX_DELIVERER, Arguments(outbox, orthanc));
        ASSERT_TRUE(killed.waitForStarted());
        QThread::msleep(delayMs);
        killed.kill();
        killed.waitForFinished();

        // Whatever the moment, the recording is in the outbox or in the archive.
        const bool waiting = Outbox(outbox).Waiting().contains(uid);
        const bool stored = !orthanc.InstanceBySopUid(uid).isEmpty();
        ASSERT_TRUE(waiting || stored) << "lost at " << delayMs << " ms";

        QProcess restarted;
        restarted.setProcessChannelMode(QProcess::MergedChannels);
        restarted.start(TQ5_OUTBOX_DELIVERER, Arguments(outbox, orthanc));
        ASSERT_TRUE(restarted.waitForFinished(40000));
        EXPECT_EQ(restarted.exitCode(), 0) << "after a kill at " << delayMs << " ms";
        // Nothing about the patient on standard output or error.
        const QByteArray printed = restarted.readAll();
        EXPECT_FALSE(printed.contains("DOE") || printed.contains("Jane")) << printed.toStdString();
        EXPECT_EQ(Outbox(outbox).Count(), 0);
        EXPECT_FALSE(orthanc.InstanceBySopUid(uid).isEmpty());
        EXPECT_EQ(orthanc.Instances().size(), recordings) << "after a kill at " << delayMs << " ms";
    }
}

// Killed at any moment of a delivery, a restart delivers the recording, and
// the archive holds it once: the retry sends the same SOP Instance UID.
TEST(OutboxKill, KilledAtAnyMomentTheArchiveEndsWithExactlyOneCopy)
{
    OrthancFixture orthanc;
    QString error;
    ASSERT_TRUE(orthanc.Start(&error)) << error.toStdString();
    KillAtAnyMoment(orthanc, Arguments);
}

// The same over DICOMweb: killed during the POST, the same instance goes again.
TEST(OutboxKill, KilledDuringAStowRequestTheArchiveEndsWithExactlyOneCopy)
{
    OrthancFixture::Options options;
    options.DicomWeb = true;
    OrthancFixture orthanc(options);
    QString error;
    ASSERT_TRUE(orthanc.Start(&error)) << error.toStdString();
    KillAtAnyMoment(orthanc, WebArguments);
}
} // namespace
