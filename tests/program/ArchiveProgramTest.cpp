// The road of a recording to the hospital's archive, as a user goes it: the
// program reads a recording from the simulated device, Send picks a patient
// of the worklist whose name has umlauts (the worklist answers in Latin-1),
// and a real archive (Orthanc) holds it; the page printed afterwards names
// the patient.
#include "ArchiveTestData.h"
#include "OrthancFixture.h"
#include "ProgramFixture.h"
#include "TestFiles.h"
#include "TestPicture.h"

#include <QDirIterator>
#include <QImage>
#include <QJsonObject>

namespace {

// Today's scheduled step for this station, in Latin-1 as many RIS send it.
QByteArray LatinWorklist()
{
    return "(0008,0005) CS [ISO_IR 100]\n"
           "(0008,0050) SH [ACC42]\n"
           "(0010,0010) PN [M\xdcLLER^J\xfcrgen]\n"
           "(0010,0020) LO [P-1001]\n"
           "(0010,0030) DA [19610403]\n"
           "(0010,0040) CS [M]\n"
           "(0020,000d) UI [1.2.826.0.1.3680043.2.1125.1.42]\n"
           "(0032,1060) LO [Doppler Beinvenen]\n"
           "(0040,1001) SH [RP7]\n"
           "(0040,0100) SQ\n"
           "(fffe,e000) -\n"
           "(0008,0060) CS [US]\n"
           "(0040,0001) AE [TQ5PRINT]\n"
           "(0040,0002) DA [" +
           QDate::currentDate().toString("yyyyMMdd").toLatin1() +
           "]\n"
           "(0040,0003) TM [140000]\n"
           "(0040,0007) LO [Doppler]\n"
           "(0040,0009) SH [SPS7]\n"
           "(fffe,e00d) -\n"
           "(fffe,e0dd) -\n";
}

// The PDF files under folder.
QStringList PdfFiles(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, {"*.pdf"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

// Dark pixels (all channels below 64) inside [x0, x1) x [y0, y1).
int DarkPixels(const QImage& image, int x0, int y0, int x1, int y1)
{
    int dark = 0;
    for (int y = y0; y < y1 && y < image.height(); ++y)
        for (int x = x0; x < x1 && x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            dark += qRed(p) < 64 && qGreen(p) < 64 && qBlue(p) < 64;
        }
    return dark;
}

TEST_F(ProgramTest, ARecordingFromTheDeviceReachesTheArchiveForAWorklistPatientAndItsPageNamesHim)
{
    OrthancFixture orthanc;
    ASSERT_TRUE(orthanc.WriteWorklist("mueller", LatinWorklist()));
    QString error;
    ASSERT_TRUE(orthanc.Start(&error)) << error.toStdString();
    TestFiles::Write(folder + "/cwd/TQ5Print.ini",
                     QStringLiteral("[Settings]\nReverseBL=0\n[Archive]\nHost=127.0.0.1\n"
                                    "Port=%1\nCalledAE=%2\n")
                         .arg(orthanc.DicomPort())
                         .arg(orthanc.AE())
                         .toUtf8());
    QProcess simulator;
    ASSERT_TRUE(StartSimulator(simulator, {"--full-speed"}));
    QProcess& program = Start();
    const QString window = WaitForMainWindow();
    ASSERT_FALSE(window.isEmpty());

    // The recording arrives; not printed yet: first it goes to the archive.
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
            RunTool("xdotool", {"key", "--delay", "150", "alt+p", "Down", "alt+l", "Home", "Down", "alt+s"});
            return WaitFor([&] { return !Windows("^Send to the archive$").contains(dialog); }, 1500);
        },
        40000);
    if (!sent)
        RunTool(QStringLiteral(TQ5_GRAB_PATH), {dialog, folder + "/send-dialog.png"});
    ASSERT_TRUE(sent) << "the send dialog did not take the worklist's patient: " << folder.toStdString()
                      << "/send-dialog.png";

    ASSERT_TRUE(WaitFor([&] { return orthanc.Instances().size() == 1; }, 20000))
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

    // Printed now, the page names the patient: the print dialog's own
    // choice with no printer about is a PDF file.
    const QStringList before = PdfFiles(TestEnvironment::Root());
    ASSERT_TRUE(WaitFor([&] { return ActiveWindow() == window; }, 10000));
    RunTool("xdotool", {"key", "ctrl+p"});
    ASSERT_TRUE(WaitFor([&] { return ActiveWindow() != window && !ActiveWindow().isEmpty(); }, 10000))
        << "no print dialog";
    RunTool("xdotool", {"key", "Return"});
    QStringList printed;
    ASSERT_TRUE(WaitFor([&] {
        printed = PdfFiles(TestEnvironment::Root());
        for (const QString& old : before)
            printed.removeAll(old);
        return !printed.isEmpty() && QFileInfo(printed.first()).size() > 0;
    })) << "nothing printed";
    QThread::msleep(500); // the PDF writer closes its file
    RunTool("pdfimages", {"-png", printed.first(), folder + "/page"});
    const QImage page(folder + "/page-000.png");
    ASSERT_FALSE(page.isNull());
    // "Name:" alone ends about 50 pixels from the left; the patient's name
    // follows it on the label line.
    EXPECT_GT(DarkPixels(page, 64, 490, 150, 508), 40);

    // The session ends while the send dialog is open: the program ends in
    // order all the same, and nothing more is sent.
    ASSERT_TRUE(WaitFor([&] { return ActiveWindow() == window; }, 10000));
    RunTool("xdotool", {"key", "alt+n"});
    ASSERT_FALSE(WaitForWindow("^Send to the archive$").isEmpty());
    ExpectEndsInOrderOnSigterm(program);
    EXPECT_EQ(orthanc.Instances().size(), 1);
    Quit(simulator);
}

} // namespace
