#pragma once
// The steps the archive's whole-program checks share: a worklist patient
// with umlauts (the worklist answers in Latin-1), the program set up for a
// real archive (Orthanc), the recording read from the simulated device and
// sent for that patient with the keyboard, and what the archive must then
// hold.
#include "ArchiveTestData.h"
#include "OrthancFixture.h"
#include "ProgramFixture.h"
#include "TestFiles.h"
#include "TestPicture.h"

#include <QDir>
#include <QJsonObject>

class ArchiveProgramTest : public ProgramTest {
protected:
    // TQ5Print.ini naming the archive, with more [Archive] lines.
    void WriteSettings(const OrthancFixture& orthanc, const QString& moreArchiveLines = {})
    {
        TestFiles::Write(folder + "/cwd/TQ5Print.ini",
                         QStringLiteral("[Settings]\nReverseBL=0\n[Archive]\nHost=127.0.0.1\n"
                                        "Port=%1\nCalledAE=%2\n%3")
                             .arg(orthanc.DicomPort())
                             .arg(orthanc.AE(), moreArchiveLines)
                             .toUtf8());
    }

    // The program's outbox, under the data folder the program inherits.
    static QString OutboxFolder()
    {
        const QString data = qEnvironmentVariable("XDG_DATA_HOME", QDir::homePath() + "/.local/share");
        return data + "/tq5print/outbox";
    }
    static int OutboxCount() { return int(QDir(OutboxFolder()).entryList(QDir::Files).size()); }

    // The recording arrives and is not printed yet: first it goes to the
    // archive. Send, the worklist's patient, the left side, Send.
    void SendTheWorklistPatient(const QString& window)
    {
        const QString question = WaitForBox();
        ASSERT_FALSE(question.isEmpty());
        ASSERT_TRUE(AnswerBox(question, "Escape"));
        ASSERT_TRUE(WaitFor([&] { return ActiveWindow() == window; }, 10000));
        RunTool("xdotool", {"key", "alt+n"}); // Se&nd
        const QString dialog = WaitForWindow("^Send to the archive$");
        ASSERT_FALSE(dialog.isEmpty()) << "no send dialog";
        ASSERT_TRUE(WaitFor([&] { return ActiveWindow() == dialog; }, 10000));
        // The worklist's answer comes when it comes: the user goes to the list,
        // takes its row, picks the left side and presses Send until the dialog
        // takes it.
        const bool sent = WaitFor(
            [&] {
                RunTool("xdotool",
                        {"key", "--delay", "150", "alt+p", "Down", "alt+l", "Home", "Down", "alt+s"});
                return WaitFor([&] { return !Windows("^Send to the archive$").contains(dialog); }, 1500);
            },
            40000);
        if (!sent)
            RunTool(QStringLiteral(TQ5_GRAB_PATH), {dialog, folder + "/send-dialog.png"});
        ASSERT_TRUE(sent) << "the send dialog did not take the worklist's patient: " << folder.toStdString()
                          << "/send-dialog.png";
    }

    // The archive holds one instance: the worklist's patient and study in
    // UTF-8, the recording's bytes unaltered, and nothing dciodvfy finds wrong.
    void ExpectTheArchiveHoldsTheRecording(const OrthancFixture& orthanc, int within)
    {
        ASSERT_TRUE(WaitFor([&] { return orthanc.Instances().size() == 1; }, within))
            << "the archive holds " << orthanc.Instances().size() << " instances";
        const QString instance = orthanc.Instances().first();
        const QJsonObject tags = orthanc.SimplifiedTags(instance);
        EXPECT_EQ(tags["PatientID"].toString(), QStringLiteral("P-1001"));
        EXPECT_EQ(tags["PatientName"].toString(), QStringLiteral("MÜLLER^Jürgen"));
        EXPECT_EQ(tags["StudyInstanceUID"].toString(), QStringLiteral("1.2.826.0.1.3680043.2.1125.1.42"));
        EXPECT_EQ(tags["AccessionNumber"].toString(), QStringLiteral("ACC42"));
        EXPECT_EQ(tags["ImageLaterality"].toString(), QStringLiteral("L"));
        const std::vector<uint8_t> picture = BuiltInTestPicture();
        EXPECT_EQ(orthanc.RawFrame(instance),
                  QByteArray(reinterpret_cast<const char*>(picture.data()), qsizetype(picture.size())));
        const QString stored = folder + "/stored.dcm";
        TestFiles::Write(stored, orthanc.File(instance));
        EXPECT_EQ(ArchiveTestData::DciodvfyErrors(stored).toStdString(), "");
    }

    // Names, IDs and birth dates belong in the windows and the DICOM objects
    // only: after the program has ended, its standard output and error hold
    // none of the patient's, in any of the forms the program met them in.
    static void ExpectNothingAboutThePatientIn(QProcess& program)
    {
        const QByteArray said = program.readAllStandardOutput() + program.readAllStandardError();
        for (const QByteArray& value :
             {QByteArray("M\xc3\x9cLLER"), QByteArray("M\xdcLLER"), QByteArray("J\xc3\xbcrgen"),
              QByteArray("J\xfcrgen"), QByteArray("P-1001"), QByteArray("19610403"),
              QByteArray("1961-04-03")})
            EXPECT_FALSE(said.contains(value)) << value.toStdString() << " in:\n" << said.toStdString();
    }
};
