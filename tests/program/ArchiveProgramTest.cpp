// The road of a recording to the hospital's archive, as a user goes it: the
// program reads a recording from the simulated device, Send picks a patient
// of the worklist whose name has umlauts (the worklist answers in Latin-1),
// and a real archive (Orthanc) holds it; the page printed afterwards names
// the patient.
#include "ArchiveSteps.h"
#include "DarkPixels.h"

#include <QDirIterator>
#include <QImage>

namespace {

// The PDF files under folder.
QStringList PdfFiles(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, {"*.pdf"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

TEST_F(ArchiveProgramTest, ARecordingFromTheDeviceReachesTheArchiveForAWorklistPatientAndItsPageNamesHim)
{
    OrthancFixture orthanc;
    ASSERT_TRUE(orthanc.WriteWorklist("mueller", ArchiveTestData::LatinWorklist(QDate::currentDate())));
    QString error;
    ASSERT_TRUE(orthanc.Start(&error)) << error.toStdString();
    WriteSettings(orthanc);
    QProcess simulator;
    ASSERT_TRUE(StartSimulator(simulator, {"--full-speed"}));
    QProcess& program = Start();
    const QString window = WaitForMainWindow();
    ASSERT_FALSE(window.isEmpty());

    ASSERT_NO_FATAL_FAILURE(SendTheWorklistPatient(window));
    ASSERT_NO_FATAL_FAILURE(ExpectTheArchiveHoldsTheRecording(orthanc, 20000));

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
    ExpectNothingAboutThePatientIn(program);
    Quit(simulator);
}

} // namespace
