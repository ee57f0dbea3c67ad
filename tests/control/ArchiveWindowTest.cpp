// The main window with and without an archive set up: the Send and Archive...
// buttons, the settings of [Archive] read and told, and the archive's line.
#include "MessageBoxRecorder.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "TestRecording.h"
#include "archive/ArchiveService.h"
#include "control/FrmMain.h"
#include "shell/MessageTable.h"
#include "shell/TrayIcon.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Forces the tray to count as available, then builds the main window from a settings text that
// each test gives. Message boxes are collected rather than shown.
class ArchiveWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tray tooltip check needs a tray icon, which the override makes available on any test
        // machine.
        TrayIcon::SetAvailabilityOverride([] { return true; });
    }
    void Start(const QByteArray& settings)
    {
        // The settings are in place before the window is built, and the window is built with them.
        TestEnvironment::StartIn(settings);
        main = std::make_unique<TFrmMain>(TFrmMainOptions{{"tq5print"}, false});
        main->show();
        // Lets the work queued by showing the window run before any check.
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The window goes first, while the tray override still stands, and the override is cleared
        // after it.
        main.reset();
        TrayIcon::SetAvailabilityOverride(nullptr);
    }
    template <typename T> T* Control(const char* name) { return main->findChild<T*>(name); }
    // Writes a Doppler test recording into a new folder and returns its path, ready for
    // OpenRecordFile.
    QString RecordingFile()
    {
        const QString file = TestEnvironment::NewFolder("recording") + "/scan.txt";
        TestFiles::Write(file, TestRecording::Recording(TestRecording::DopplerPixel).join('\n').toUtf8());
        return file;
    }

    // Collects the message boxes the window raises. The tests count and read them from its list.
    MessageBoxRecorder boxes;
    TFrmResource resource;
    std::unique_ptr<TFrmMain> main;
};

// A CalledAE without a Host means no archive. Send and the status line stay hidden, even with a
// recording open. Archive... appears only after Settings is pressed, and no box is raised.
TEST_F(ArchiveWindowTest, WithoutAHostTheWindowHasNoSendAndNoArchiveLine)
{
    Start("[Archive]\nCalledAE=PACS\n");
    EXPECT_FALSE(main->Archive());
    EXPECT_FALSE(Control<QWidget>("ButtonSend")->isVisible());
    EXPECT_FALSE(Control<QWidget>("LabelArchiveStatus")->isVisible());
    main->OpenRecordFile(RecordingFile());
    EXPECT_FALSE(Control<QWidget>("ButtonSend")->isVisible());
    // Archive... is one of the settings controls.
    EXPECT_FALSE(Control<QWidget>("ButtonArchive")->isVisible());
    Control<QPushButton>("ButtonSetting")->click();
    EXPECT_TRUE(Control<QWidget>("ButtonArchive")->isVisible());
    EXPECT_TRUE(boxes.boxes.empty());
}

// With a host set, Send is enabled only while a recording is shown: off at start, on after
// opening, off again after ClearDisplay.
TEST_F(ArchiveWindowTest, SendIsThereWithAnArchiveAndPressableWhileARecordingIsShown)
{
    Start("[Archive]\nHost=127.0.0.1\nCalledAE=PACS\n");
    ASSERT_TRUE(main->Archive());
    auto* send = Control<QPushButton>("ButtonSend");
    EXPECT_TRUE(send->isVisible());
    EXPECT_TRUE(Control<QWidget>("LabelArchiveStatus")->isVisible());
    EXPECT_FALSE(send->isEnabled());
    main->OpenRecordFile(RecordingFile());
    EXPECT_TRUE(send->isEnabled());
    main->ClearDisplay();
    EXPECT_FALSE(send->isEnabled());
}

TEST_F(ArchiveWindowTest, ValuesInTheFileThatCannotBeUsedAreToldOnce)
{
    // Two unusable values: an AE title longer than DICOM's 16 characters, and a port above 65535.
    Start("[Archive]\nHost=127.0.0.1\nCalledAE=A_TITLE_FAR_TOO_LONG\nPort=99999\n");
    // Gives any queued box a chance to appear before the boxes are counted.
    QCoreApplication::processEvents();
    QStringList told;
    for (const auto& box : boxes.boxes)
        if (box.text.contains("[Archive]"))
            told << box.text;
    // Both faults must arrive in one box that names both keys, not in one box each.
    ASSERT_EQ(told.size(), 1);
    const QString text = told[0];
    EXPECT_TRUE(text.contains("[Archive]")) << text.toStdString();
    EXPECT_TRUE(text.contains("CalledAE:")) << text.toStdString();
    EXPECT_TRUE(text.contains("Port:")) << text.toStdString();
}

// Statuses are emitted straight on the service's signal. The label shows the status text, and the
// tray tooltip ends with it as its last line.
TEST_F(ArchiveWindowTest, TheArchivesStateShowsInTheWindowAndTheTray)
{
    Start("[Archive]\nHost=127.0.0.1\nCalledAE=PACS\n");
    ArchiveStatus status;
    status.Waiting = 2;
    emit main->Archive()->StatusChanged(status);
    EXPECT_EQ(Control<QLabel>("LabelArchiveStatus")->text(), "2 recordings waiting for the archive");
    EXPECT_TRUE(main->Tray()->toolTip().endsWith("\n2 recordings waiting for the archive"))
        << main->Tray()->toolTip().toStdString();
    status.Waiting = 1;
    status.Refusal = QStringLiteral("The archive refused the recording: calling AE title not recognized");
    emit main->Archive()->StatusChanged(status);
    EXPECT_EQ(Control<QLabel>("LabelArchiveStatus")->text(),
              "The archive refused the recording: calling AE title not recognized\n"
              "1 recording waiting for the archive");
    // The same refusal is sent a second time. It must still have raised only one box.
    emit main->Archive()->StatusChanged(status);
    QCoreApplication::processEvents();
    // A refusal waits for the user: told once in a box, besides the line.
    int told = 0;
    for (const auto& box : boxes.boxes)
        told += box.text.startsWith(status.Refusal) ? 1 : 0;
    EXPECT_EQ(told, 1);
}

} // namespace
