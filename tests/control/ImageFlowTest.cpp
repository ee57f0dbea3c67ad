// The main window's drawing, saving and printing, with the dialogs answered
// by the test and real files, real decoders and a real PDF behind them. The
// recordings come from the simulated device or are put into the list.
#include "HungPrintServer.h"
#include "LinkScenario.h"
#include "NamedRows.h"
#include "SmallFileSystem.h"
#include "TestFiles.h"
#include "TestPicture.h"
#include "WindowDrop.h"
#include "control/FileNotices.h"
#include "control/PrintNotices.h"
#include "device/DeviceContract.h"
#include "image/AnnotationHeader.h"
#include "image/DisplayPalette.h"
#include "image/PrinterSetupDialog.h"
#include "image/PrinterSetupPort.h"
#include "image/RecordingFile.h"
#include "image/SaveDialogPort.h"
#include "image/SaveFormats.h"
#include "shell/TrayIcon.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QMetaObject>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <sys/stat.h>

namespace {

// The save dialog as a user answers it: each Execute takes the next answer.
class ScriptedSaveDialog : public SaveDialogPort {
public:
    struct Answer {
        bool accept;
        int filterIndex;
        QString fileName;
    };
    void SetFilterIndex(int index) override { offeredFilters.push_back(index); }
    int FilterIndex() const override { return filter_; }
    void SetFolder(const QString& folder) override { folder_ = folder; }
    QString Folder() const override { return folder_; }
    bool Execute() override
    {
        ++executions;
        if (answers.empty())
            return false;
        const Answer answer = answers.front();
        answers.pop_front();
        if (answer.accept) {
            filter_ = answer.filterIndex;
            name_ = answer.fileName;
        }
        return answer.accept;
    }
    QString FileName() const override { return name_; }

    std::deque<Answer> answers;
    std::vector<int> offeredFilters;
    int executions = 0;

private:
    int filter_ = 1;
    QString folder_;
    QString name_;
};

// The printer setup confirmed with a PDF printer, or cancelled.
class PdfPrinterSetup : public PrinterSetupPort {
public:
    explicit PdfPrinterSetup(const QString& file)
    {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(file);
        printer_.setResolution(150);
        printer_.setPageSize(QPageSize(QPageSize::A4));
    }
    bool Execute() override
    {
        ++executions;
        return confirm;
    }
    QPrinter& Printer() override { return printer_; }
    bool confirm = true;
    int executions = 0;

private:
    QPrinter printer_;
};

constexpr uint8_t DevicePictureColour = 249;

// The window beside a simulated device that is not yet plugged in; its
// picture is one colour all over but for a black top row, which Reverse B/W
// turns white.
class ImageFlowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = TestEnvironment::NewFolder("images");
        TrayIcon::SetAvailabilityOverride([this] { return trayAvailable; });
        SimulatedDeviceOptions options;
        options.Picture = devicePicture;
        if (options.Picture.empty()) {
            options.Picture.assign(DeviceContract::PictureBytes, DevicePictureColour);
            std::fill_n(options.Picture.begin(), DeviceContract::PictureWidth, 0);
        }
        s = std::make_unique<LinkScenario>(options, false);
        main = s->main.get();
        auto dialog = std::make_unique<ScriptedSaveDialog>();
        save = dialog.get();
        main->SetSaveDialog(std::move(dialog));
        auto setup = std::make_unique<PdfPrinterSetup>(folder + "/page.pdf");
        printer = setup.get();
        main->SetPrinterSetup(std::move(setup));
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        s.reset();
        TrayIcon::SetAvailabilityOverride(nullptr);
    }

    // Plugs the device in and runs until its recording has been drawn and
    // the print question answered.
    bool ReceiveRecording()
    {
        s->Plug();
        return s->RunUntil(
            [&] { return s->boxes.CountOf(PrintQuestion) > 0 && !s->Fields().AutoReadStarted; });
    }
    void LoadRecording(const QStringList& lines) { main->Link().LoadRecording(lines); }
    static QStringList UniformRecording(uint8_t value)
    {
        QStringList lines(240, QString::asprintf("%02x", value).repeated(320));
        lines.push_back("ZE");
        return lines;
    }
    // A Reverse B/W change, and the redraw it asks for.
    void ToggleReverseBW()
    {
        auto* box = main->findChild<QCheckBox*>("CheckBoxReverseBW");
        box->setChecked(!box->isChecked());
        QCoreApplication::processEvents();
    }
    // Dark pixels in the label band of an image (rows 482..525 at dot size 2).
    static int DarkInBand(const QImage& image)
    {
        int dark = 0;
        for (int y = 486; y < 520 && y < image.height(); ++y)
            for (int x = 8; x < 360; ++x)
                dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        return dark;
    }

    // The top row's colour on the screen.
    QRgb TopRow() { return main->WaveformImage().pixel(100, 2) & 0xFFFFFF; }

    const QString PrintQuestion = QStringLiteral("Printing waveform?");
    // The simulated device's picture; empty for the one-colour picture.
    std::vector<uint8_t> devicePicture;
    bool trayAvailable = true;
    QString folder;
    std::unique_ptr<LinkScenario> s;
    TFrmMain* main = nullptr;
    ScriptedSaveDialog* save = nullptr;
    PdfPrinterSetup* printer = nullptr;
};

TEST_F(ImageFlowTest, DrawingAfterATransferShowsTheWindowAndAsksToPrintOnce)
{
    main->show();
    main->close(); // to the tray
    ASSERT_TRUE(main->isHidden());
    ASSERT_TRUE(ReceiveRecording());
    EXPECT_EQ(main->WaveformImage().pixel(100, 100) & 0xFFFFFF,
              DisplayPalette::Entry(DevicePictureColour) & 0xFFFFFF);
    EXPECT_FALSE(main->isHidden());
    EXPECT_FALSE(main->Tray()->isVisible());
    EXPECT_FALSE(s->wait.isVisible());
    EXPECT_EQ(s->boxes.CountOf(PrintQuestion), 1);
    EXPECT_FALSE(s->Fields().WaitingForHandler);
    EXPECT_EQ(printer->executions, 0) << "answered No";
}

TEST_F(ImageFlowTest, ReverseBlackAndWhiteRedrawsWithoutAQuestion)
{
    ASSERT_TRUE(ReceiveRecording());
    s->boxes.boxes.clear();
    LoadRecording(UniformRecording(0));
    ToggleReverseBW();
    EXPECT_EQ(main->WaveformImage().pixel(100, 100) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_TRUE(s->boxes.boxes.empty());

    // Not connected: the redraw happens all the same.
    s->Unplug();
    ASSERT_TRUE(s->RunUntil([&] { return s->Fields().LinkState == Disconnected; }));
    ToggleReverseBW();
    EXPECT_EQ(main->WaveformImage().pixel(100, 100) & 0xFFFFFF, 0u);
    EXPECT_TRUE(s->boxes.boxes.empty());
}

// Clicks Reverse B/W while the link's first drawing runs: the click is
// handled in the turn the drawing gives the event loop after a row.
class ClickDuringTheDrawing : public QObject {
public:
    ClickDuringTheDrawing(DeviceLink& link, QCheckBox& box) : link_(link), box_(box)
    {
        link_.installEventFilter(this);
    }
    ~ClickDuringTheDrawing() override { link_.removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (!clicked && event->type() == static_cast<int>(LinkMessage::MsgDrawRecording)) {
            clicked = true;
            QMetaObject::invokeMethod(&box_, &QCheckBox::click, Qt::QueuedConnection);
        }
        return false;
    }
    bool clicked = false;

private:
    DeviceLink& link_;
    QCheckBox& box_;
};

TEST_F(ImageFlowTest, RedrawAskedForDuringARecordingsDrawingIsDrawnAndTheQuestionStillComes)
{
    ClickDuringTheDrawing click(main->Link(), *main->findChild<QCheckBox*>("CheckBoxReverseBW"));
    ASSERT_TRUE(ReceiveRecording());
    s->Run(3000);
    EXPECT_TRUE(click.clicked);
    EXPECT_EQ(TopRow(), 0xFFFFFFu) << "the redraw was drawn";
    EXPECT_EQ(s->boxes.CountOf(PrintQuestion), 1);
    EXPECT_FALSE(s->Fields().AutoReadStarted) << "the next connection reads by itself";
}

TEST_F(ImageFlowTest, RedrawWhileNotConnectedDoesNotSilenceTheNextRecording)
{
    ASSERT_TRUE(ReceiveRecording());
    s->Unplug();
    ASSERT_TRUE(s->RunUntil([&] { return s->Fields().LinkState == Disconnected; }));
    ToggleReverseBW();
    EXPECT_EQ(TopRow(), 0xFFFFFFu);
    s->Replug();
    ASSERT_TRUE(s->RunUntil([&] { return s->boxes.CountOf(PrintQuestion) == 2; }));
    EXPECT_FALSE(s->Fields().AutoReadStarted) << "the next connection reads by itself";
}

// How the window was put away before a recording is drawn, and whether the
// drawing brings it back: only from where the program itself put it.
struct PutAwayCase {
    const char* name;
    bool trayAvailable;
    void (*putAway)(TFrmMain&);
    bool comesBack;
};
void PrintTo(const PutAwayCase& c, std::ostream* os)
{
    *os << c.name;
}

class WindowComesBackTest : public ImageFlowTest, public ::testing::WithParamInterface<PutAwayCase> {};

TEST_P(WindowComesBackTest, DrawingBringsTheWindowBackOnlyFromWhereTheProgramPutIt)
{
    const PutAwayCase& c = GetParam();
    trayAvailable = c.trayAvailable;
    main->show();
    c.putAway(*main);
    ASSERT_TRUE(ReceiveRecording());
    if (c.comesBack) {
        EXPECT_FALSE(main->isHidden());
        EXPECT_FALSE(main->isMinimized());
        EXPECT_FALSE(main->Tray()->isVisible());
    } else {
        EXPECT_TRUE(main->isMinimized());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowComesBackTest,
    ::testing::Values(PutAwayCase{"HiddenInTheTray", true, [](TFrmMain& w) { w.close(); }, true},
                      PutAwayCase{"MinimisedForLackOfATray", false, [](TFrmMain& w) { w.close(); }, true},
                      PutAwayCase{"MinimisedByTheUser", true, [](TFrmMain& w) { w.showMinimized(); }, false}),
    RowName());

// A redraw of a list that holds something else than a whole recording.
struct StopCase {
    const char* name;
    QStringList lines;
    int rowsPlotted;
    int printQuestions; // a list that is no recording at all asks like a transfer's
};

void PrintTo(const StopCase& c, std::ostream* os)
{
    *os << c.name;
}

class DrawingStopTest : public ImageFlowTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(DrawingStopTest, DrawingStopsCleanlyAtWhatIsNotARecordingRow)
{
    const StopCase& c = GetParam();
    ASSERT_TRUE(ReceiveRecording());
    s->boxes.boxes.clear();
    LoadRecording(c.lines);
    ToggleReverseBW();
    const QImage& image = main->WaveformImage();
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(image.pixel(10, 2 + 2 * r) & 0xFFFFFF,
                  r < c.rowsPlotted ? DisplayPalette::Entry(249) & 0xFFFFFF : 0xFFFFFFu)
            << r;
    EXPECT_EQ(s->boxes.CountOf(PrintQuestion), c.printQuestions);
}

const QString Row = QString("f9").repeated(320);
INSTANTIATE_TEST_SUITE_P(
    Lists, DrawingStopTest,
    ::testing::Values(StopCase{"StartsWithZE", {"ZE", Row}, 0, 0},
                      StopCase{"StartsWithALogLine", {"Start", Row}, 0, 1},
                      StopCase{"MalformedRowAfterTwoGoodOnes", {Row, Row, "f9f9zz", Row}, 2, 0},
                      StopCase{"LongerThan640Digits", {Row + "0000", "ZE"}, 1, 0}),
    RowName());

// A name given in the save dialog, relative to the test's folder, and the
// file that is written.
struct SaveCase {
    const char* name;
    int filter;
    const char* given;
    const char* written;
    const char* format;
};
void PrintTo(const SaveCase& c, std::ostream* os)
{
    *os << c.name;
}

class SaveTest : public ImageFlowTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveTest, SaveAddsTheExtensionAndRemembersFormatAndFolder)
{
    const SaveCase& c = GetParam();
    LoadRecording(UniformRecording(252));
    main->DrawRecording();
    QDir(folder).mkpath("sub");
    const QString written = folder + "/" + c.written;
    save->answers.push_back({true, c.filter, folder + "/" + c.given});
    main->SaveWaveformImage();
    ASSERT_TRUE(QFileInfo::exists(written)) << written.toStdString();
    QImageReader reader(written);
    EXPECT_EQ(reader.format(), QByteArray(c.format));
    const QImage saved = reader.read();
    EXPECT_EQ(saved.size(), QSize(644, 527));
    EXPECT_GT(DarkInBand(saved), 50) << "the saved image carries the labels";
    EXPECT_EQ(main->Settings().FileFilter, c.filter);
    EXPECT_EQ(main->Settings().Directory, QFileInfo(written).absolutePath());
    EXPECT_EQ(DarkInBand(main->WaveformImage()), 0) << "the screen image does not keep them";
    EXPECT_TRUE(s->boxes.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Names, SaveTest,
    ::testing::Values(SaveCase{"OfferedNameWithPNG", 1, "Waveform", "Waveform.png", "png"},
                      SaveCase{"UpperCaseExtensionKept", 3, "scan.JPG", "scan.JPG", "jpeg"},
                      SaveCase{"OtherExtensionGetsTheFilters", 1, "waveform.jpg", "waveform.jpg.png", "png"},
                      SaveCase{"ExtensionInsideTheName", 1, "my.png.old", "my.png.old", "png"},
                      SaveCase{"BitmapInASubfolder", 2, "sub/w", "sub/w.bmp", "bmp"}),
    RowName());

TEST_F(ImageFlowTest, OverwriteQuestionLoopsBackToTheDialog)
{
    const QString existing = folder + "/keep.png";
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old");
    file.close();

    // No, then Cancel: nothing written, the filter just chosen offered again.
    save->answers = {{true, 1, existing}, {false, 0, {}}};
    s->boxes.AnswerNext(false);
    main->SaveWaveformImage();
    EXPECT_EQ(s->boxes.CountOf("Overwrite?"), 1);
    EXPECT_EQ(save->executions, 2);
    EXPECT_EQ(save->offeredFilters.back(), 1);
    QFile check(existing);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray("old"));
    check.close();
    EXPECT_EQ(DarkInBand(main->WaveformImage()), 0) << "cancelling wipes the labels too";

    // Yes replaces it.
    save->answers = {{true, 1, existing}};
    s->boxes.AnswerNext(true);
    main->SaveWaveformImage();
    EXPECT_EQ(QImageReader(existing).format(), QByteArray("png"));
}

TEST_F(ImageFlowTest, FailedSaveShowsTheReasonAndKeepsTheFolder)
{
    const QString before = main->Settings().Directory;
    QFile blocker(folder + "/not-a-folder");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    save->answers = {{true, 1, folder + "/not-a-folder/w.png"}};
    main->SaveWaveformImage();
    ASSERT_EQ(s->boxes.boxes.size(), 1u);
    EXPECT_TRUE(s->boxes.boxes[0].text.contains("Not a directory")) << s->boxes.boxes[0].text.toStdString();
    EXPECT_EQ(main->Settings().Directory, before);
    EXPECT_EQ(DarkInBand(main->WaveformImage()), 0);
}

TEST_F(ImageFlowTest, PrintQuestionAnsweredYesPrintsOnePdfPageAndClearsTheFlags)
{
    s->boxes.AnswerNext(true);
    ASSERT_TRUE(ReceiveRecording());
    EXPECT_EQ(printer->executions, 1);
    EXPECT_FALSE(s->Fields().WaitingForHandler);
    ASSERT_TRUE(QFileInfo::exists(folder + "/page.pdf"));
    QProcess info;
    info.start("pdfinfo", {folder + "/page.pdf"});
    ASSERT_TRUE(info.waitForFinished());
    const QString text = QString::fromLocal8Bit(info.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QRegularExpression("Pages:\\s+1\\b"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("Title:\\s+TQ-5 Print"))) << text.toStdString();
    EXPECT_EQ(DarkInBand(main->WaveformImage()), 0);
}

// The recording kept as a file, with the simulated device's own picture.
class RecordingFileFlow : public ImageFlowTest {
protected:
    RecordingFileFlow() { devicePicture = BuiltInTestPicture(); }

    // The picture with its labels, as a save writes it.
    static QImage Labelled(QImage image)
    {
        DrawAnnotationHeader(image, true, MessageTable::Line(MessageLine::LabelName),
                             MessageTable::Line(MessageLine::LabelDate),
                             MessageTable::Line(MessageLine::LabelNotes));
        return image;
    }
    static QImage Read(const QString& path) { return QImage(path).convertToFormat(QImage::Format_RGB32); }
};

TEST_F(RecordingFileFlow, SavedAsTextDroppedBackAndRenderedIsTheSamePicture)
{
    ASSERT_TRUE(ReceiveRecording());
    const QImage received = main->WaveformImage().copy();
    save->answers.push_back({true, ImageFilter::RecordingText, folder + "/scan"});
    main->SaveWaveformImage();
    const QStringList kept = ReadRecordingFile(folder + "/scan.txt").lines;
    EXPECT_EQ(kept.size(), 241);
    EXPECT_EQ(kept.last(), "ZE");
    EXPECT_EQ(main->Settings().FileFilter, ImageFilter::RecordingText);

    // A cleared window has no recording to keep: it says so and writes nothing.
    main->ClearDisplay();
    s->boxes.boxes.clear();
    save->answers.push_back({true, ImageFilter::RecordingText, folder + "/nothing"});
    main->SaveWaveformImage();
    ASSERT_EQ(s->boxes.boxes.size(), 1u);
    EXPECT_TRUE(s->boxes.boxes[0].text.contains("no recording")) << s->boxes.boxes[0].text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder + "/nothing.txt"));

    // Dropped back: drawn at once, asking nothing, and a save gives it.
    s->boxes.boxes.clear();
    ASSERT_TRUE(DropOnWindow(*main, {QUrl::fromLocalFile(folder + "/scan.txt")}));
    EXPECT_EQ(main->WaveformImage(), received);
    save->answers.push_back({true, ImageFilter::Png, folder + "/dropped"});
    main->SaveWaveformImage();
    EXPECT_EQ(Read(folder + "/dropped.png"), Labelled(received));
    EXPECT_TRUE(s->boxes.boxes.empty()) << s->boxes.Texts().join(" | ").toStdString();

    // In the window's colours: the renderer's default is the ticked box.
    QStringList arguments{folder + "/scan.txt", "-o", folder + "/rendered.png"};
    if (!main->findChild<QCheckBox*>("CheckBoxReverseBW")->isChecked())
        arguments << "--no-reverse-bw";
    QProcess render;
    render.start(TQ5_RENDER_PATH, arguments);
    ASSERT_TRUE(render.waitForFinished(60000));
    ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
    EXPECT_EQ(Read(folder + "/rendered.png"), Labelled(received));
}

TEST_F(ImageFlowTest, PrintingErrorIsReportedAndCancelIsSilent)
{
    printer->confirm = false;
    main->PrintWaveformImage();
    EXPECT_TRUE(s->boxes.boxes.empty());

    printer->confirm = true;
    const QString pdf = folder + "/no-such-folder/page.pdf";
    printer->Printer().setOutputFileName(pdf);
    s->boxes.AnswerNext(true);
    ASSERT_TRUE(ReceiveRecording());
    EXPECT_EQ(s->boxes.CountOf(PrintNotices::FileNotWritten(pdf, "No such file or directory")), 1)
        << s->boxes.Texts().join(" | ").toStdString();
    EXPECT_FALSE(s->Fields().WaitingForHandler);
}

// Print to File is written as a save is: on a full disk the PDF that was
// there stays byte for byte, and the user is told which file and why.
TEST_F(ImageFlowTest, PrintToFileOnAFullDiskLeavesTheOldPdfAndSaysWhy)
{
    SmallFileSystem disk(folder + "/small");
    if (!disk.Mounted())
        GTEST_SKIP() << "a file system of the test's own needs root";
    const QString pdf = disk.Folder() + "/page.pdf";
    printer->Printer().setOutputFileName(pdf);
    main->PrintWaveformImage();
    ASSERT_TRUE(s->boxes.boxes.empty()) << s->boxes.Texts().join(" | ").toStdString();
    const QByteArray old = TestFiles::Read(pdf);
    ASSERT_TRUE(old.startsWith("%PDF-"));

    ASSERT_TRUE(disk.Fill());
    main->PrintWaveformImage();
    ASSERT_EQ(s->boxes.boxes.size(), 1u);
    EXPECT_EQ(s->boxes.boxes[0].text, PrintNotices::FileNotWritten(pdf, "No space left on device"));
    EXPECT_EQ(TestFiles::Read(pdf), old);
    EXPECT_EQ(TestFiles::Entries(disk.Folder()), QStringList({".filler", "page.pdf"}));
}

// A FIFO named as the PDF is refused at once: no writer waits for a reader.
TEST_F(ImageFlowTest, PrintToFileRefusesAFifo)
{
    const QString fifo = folder + "/page.pdf";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    printer->Printer().setOutputFileName(fifo);
    main->PrintWaveformImage();
    ASSERT_EQ(s->boxes.boxes.size(), 1u);
    EXPECT_EQ(s->boxes.boxes[0].text,
              PrintNotices::FileNotWritten(fifo, "is a FIFO (named pipe), not a file"));
    struct stat info = {};
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// A print server that takes the connection and never answers: the window
// goes on while the print system is asked, then says that it does not
// answer; nothing is printed and the busy pointer is gone.
TEST_F(ImageFlowTest, SilentPrintServerIsToldWhileTheWindowGoesOn)
{
    HungPrintServer server;
    ASSERT_TRUE(server.Listening());
    main->SetPrinterSetup(std::make_unique<PrinterSetupDialog>(main, std::chrono::milliseconds(1500)));
    int turns = 0;
    QTimer beat;
    beat.callOnTimeout([&] { ++turns; });
    beat.start(50);
    main->PrintWaveformImage();
    beat.stop();
    EXPECT_GE(turns, 10) << "the window's events waited for the print system";
    ASSERT_EQ(s->boxes.boxes.size(), 1u);
    EXPECT_EQ(s->boxes.boxes[0].text, PrintNotices::PrintSystemSilent(server.Address()));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A file dropped while the device's recording is on its way is refused
// with a notice, at every stage: the transfer, and the print question that
// ends it. Read stays disabled, and what is drawn and offered is the device's.
TEST_F(ImageFlowTest, DropDuringAReadIsRefusedAndTheDevicesRecordingIsKept)
{
    const QString dropped = folder + "/dropped.txt";
    TestFiles::Write(dropped, UniformRecording(3).join('\n').toLatin1());
    auto* read = main->findChild<QPushButton*>("ButtonRead");
    const auto drop = [&] {
        main->HandleDroppedFiles({QUrl::fromLocalFile(dropped)});
        QCoreApplication::processEvents();
    };
    const QString notice = FileNotices::DropDuringRead(dropped);
    // Dropped again while the print question waits for its answer.
    s->boxes.onBox = [&](const MessageBoxRecorder::Box& box) {
        if (box.text == PrintQuestion)
            drop();
    };
    s->boxes.AnswerNext(true);
    s->Plug();
    ASSERT_TRUE(
        s->RunUntil([&] { return s->Fields().TransferActive && s->Fields().RecordingByteCount > 0; }));
    drop();
    EXPECT_EQ(s->boxes.CountOf(notice), 1);
    // Handed over by a second start of the program, it is refused the same way.
    main->OpenHandedOverFile(dropped);
    QCoreApplication::processEvents();
    EXPECT_EQ(s->boxes.CountOf(FileNotices::HandedOverDuringRead(dropped)), 1);
    EXPECT_FALSE(read->isEnabled());
    ASSERT_TRUE(
        s->RunUntil([&] { return s->boxes.CountOf(PrintQuestion) > 0 && !s->Fields().AutoReadStarted; }));
    s->boxes.onBox = nullptr;
    EXPECT_EQ(s->boxes.CountOf(notice), 2);
    EXPECT_EQ(s->boxes.Texts().last(), notice);
    // What was offered and printed is the device's picture.
    EXPECT_EQ(printer->executions, 1);
    EXPECT_EQ(main->WaveformImage().pixel(100, 100) & 0xFFFFFF,
              DisplayPalette::Entry(DevicePictureColour) & 0xFFFFFF);
    EXPECT_EQ(main->Link().Lines().value(1).toLower(),
              QString::number(DevicePictureColour, 16).repeated(320));
    EXPECT_TRUE(read->isEnabled());

    // With the read done, a drop is taken again.
    drop();
    EXPECT_EQ(s->boxes.CountOf(notice), 2);
    EXPECT_EQ(main->Link().Lines().value(1), UniformRecording(3).value(1));
}
} // namespace
