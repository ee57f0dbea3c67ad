// The batch renderer as a user runs it: real recording files, the real
// program, the files it leaves behind.
#include "DamagedRecordings.h"
#include "NamedRows.h"
#include "QtPrinters.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "TestPicture.h"
#include "TestRecording.h"
#include "image/AnnotationHeader.h"
#include "image/ImageFileSaver.h"
#include "image/SaveFormats.h"
#include "shell/MessageTable.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {
// The outcome of one renderer run. exitCode stays -1 unless the process ended normally, so a crash
// or a kill after the timeout never passes for a status 0, 1 or 2.
struct RenderRun {
    int exitCode = -1;
    QString errors;
    QString output;
};

// Starts TQ5_RENDER_PATH with the arguments in the given environment and waits for it to end. The
// test's own environment is the default. Tests that need no desktop pass a trimmed copy.
RenderRun Render(const QStringList& arguments,
                 const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(TQ5_RENDER_PATH, arguments);
    // On a timeout of 60 s the process is killed and reaped before its output is read. The failure
    // is added without aborting, so the caller's checks still run on whatever was captured.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "tq5print-render did not finish";
    }
    // Both streams are read only after the end and decoded with the local 8-bit encoding.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardError()),
            QString::fromLocal8Bit(process.readAllStandardOutput())};
}

// Runs a tool found on PATH and gives its standard output. The exit status is not checked, and a
// tool that cannot start gives empty text.
QString Tool(const QString& name, const QStringList& arguments)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(name), arguments);
    process.waitForFinished(60000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Joins the lines with newlines and ends the file with one more, in Latin-1. For example, {"A",
// "B"} is written as "A\nB\n".
void WriteRecording(const QString& path, const QStringList& lines)
{
    TestFiles::Write(path, (lines.join('\n') + '\n').toLatin1());
}

// The simulated device's picture as the program keeps it: 240 rows, then
// "ZE". With rows below 240 the recording stops early, as a cut transfer's.
QStringList SimulatorRecording(int rows = kPictureRows)
{
    const std::vector<uint8_t> picture = BuiltInTestPicture();
    // Cell (c, r) is read row by row from the built-in picture, at index r * kPictureColumns + c.
    // The rows count passes through, so fewer rows cut the recording short.
    return TestRecording::Recording(
        [&picture](int c, int r) { return picture[size_t(r * kPictureColumns + c)]; }, rows);
}

// What the window's save writes for the recording: drawn row by row with the
// window's image functions, labelled from the message table, written by the
// save, and read back.
QImage WindowSave(const QStringList& lines, int dotSize, bool reverseBW, const QString& path)
{
    // The same drawing code the window uses turns the recording into an image. The header below is
    // labelled with the message table's texts.
    QImage image = TestRecording::Draw(lines, dotSize, reverseBW);
    DrawAnnotationHeader(image, true, MessageTable::Line(MessageLine::LabelName),
                         MessageTable::Line(MessageLine::LabelDate),
                         MessageTable::Line(MessageLine::LabelNotes));
    QString error;
    // EXPECT rather than ASSERT because the function returns a value. A failed save leaves no
    // readable file, so the null image read back fails the caller's comparison too.
    EXPECT_TRUE(SaveImageFile(image, path, ImageFilter::Png, &error)) << error.toStdString();
    // The image is read back from the written PNG and converted to RGB32. Both sides of a
    // comparison then went through a file and have the same pixel format.
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// Writes the simulator's recording as sim.txt in the folder and renders it
// with the arguments.
RenderRun RenderSimulatorRecording(const QString& folder, const QStringList& arguments)
{
    WriteRecording(folder + "/sim.txt", SimulatorRecording());
    // The recording's path comes first, then the options.
    return Render(QStringList{folder + "/sim.txt"} + arguments);
}

// Converts to RGB32 so images from different file formats compare pixel by pixel with ==. A
// missing or unreadable file gives a null image.
QImage Read(const QString& path)
{
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// Options for the renderer, and the dot size and Reverse B/W setting with which the window save
// must give the same image.
struct OptionRow {
    std::string name;
    QStringList options;
    int dotSize;
    bool reverseBW;
};

class RenderOptions : public testing::TestWithParam<OptionRow> {};

TEST_P(RenderOptions, SimulatorRecordingBecomesThePngTheWindowSaves)
{
    const OptionRow& row = GetParam();
    const QString folder = TestEnvironment::NewFolder("window");
    const RenderRun run =
        RenderSimulatorRecording(folder, row.options + QStringList{"-o", folder + "/sim.png"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QImage rendered = Read(folder + "/sim.png");
    // The size is checked on its own first, so a wrong dot size reads plainly before the pixel
    // comparison.
    EXPECT_EQ(rendered.size(), WaveformImageSize(row.dotSize));
    // The window save is drawn from the same recording that the renderer read from sim.txt.
    EXPECT_EQ(rendered, WindowSave(SimulatorRecording(), row.dotSize, row.reverseBW, folder + "/window.png"));
}

// Only --no-reverse-bw turns reverseBW off. Passing --reverse-bw explicitly gives the same colours
// as the default.
INSTANTIATE_TEST_SUITE_P(
    Options, RenderOptions,
    // The defaults are the program's default settings: dot size 2, Reverse B/W ticked.
    testing::Values(OptionRow{"Defaults", {}, 2, true}, OptionRow{"DotSize1", {"--dot-size", "1"}, 1, true},
                    OptionRow{"DotSize3ReverseBW", {"--dot-size", "3", "--reverse-bw"}, 3, true},
                    OptionRow{"NoReverseBW", {"--no-reverse-bw"}, 2, false}),
    RowName());

// The output's file name, the bytes its file must start with, and whether the format keeps every
// pixel. Only lossless formats can equal the window's PNG save.
struct FormatRow {
    std::string name;
    QString file;
    QByteArray magic;
    bool lossless;
};

class RenderFormat : public testing::TestWithParam<FormatRow> {};

TEST_P(RenderFormat, FollowsTheExtensionOfOut)
{
    const FormatRow& row = GetParam();
    const QString folder = TestEnvironment::NewFolder("format");
    const QString out = folder + "/" + row.file;
    const RenderRun run = RenderSimulatorRecording(folder, {"-o", out});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // The format is judged by the written bytes, not the name, so the extension must really pick
    // the encoder.
    EXPECT_TRUE(TestFiles::Read(out).startsWith(row.magic));
    const QImage rendered = Read(out);
    // With no options the dot size is the default for every format, so every format gives the same
    // pixel size, lossy or not.
    EXPECT_EQ(rendered.size(), QSize(644, 527));
    // Only the input and the output may be in the folder. A temporary file left by the write would
    // show up as an extra name.
    QStringList expected{"sim.txt", row.file};
    expected.sort();
    EXPECT_EQ(TestFiles::Entries(folder), expected) << "no temporary file is left";
    if (row.lossless) {
        EXPECT_EQ(rendered, WindowSave(SimulatorRecording(), 2, true, folder + "/window.png"));
    }
}

// The last row checks that the extension matches in capitals, and that .jpeg is taken like .jpg.
INSTANTIATE_TEST_SUITE_P(Extensions, RenderFormat,
                         testing::Values(FormatRow{"Png", "out.png", "\x89PNG", true},
                                         FormatRow{"Bmp", "out.bmp", "BM", true},
                                         FormatRow{"Jpg", "out.jpg", "\xff\xd8\xff", false},
                                         FormatRow{"JpegInCapitals", "OUT.JPEG", "\xff\xd8\xff", false}),
                         RowName());

TEST(RenderProgram, ManyRecordingsBecomeAFolderOfPngImagesWithProgress)
{
    const QString folder = TestEnvironment::NewFolder("many");
    QStringList recordings;
    // Twelve recordings, each 10 rows shorter than the last. r01 has kPictureRows - 10 rows, r07
    // has kPictureRows - 70, r12 has kPictureRows - 120. The two-digit names keep them in numeric
    // order.
    for (int i = 1; i <= 12; ++i) {
        const QString path = folder + QString("/r%1.rec").arg(i, 2, 10, QChar('0'));
        WriteRecording(path, SimulatorRecording(kPictureRows - 10 * i));
        recordings << path;
    }
    const RenderRun run = Render(recordings + QStringList{"-o", folder + "/images"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // The progress count goes to standard error and ends at the number of recordings.
    EXPECT_TRUE(run.errors.contains("12/12")) << run.errors.toStdString();
    QStringList expected;
    for (int i = 1; i <= 12; ++i)
        expected << QString("r%1.png").arg(i, 2, 10, QChar('0'));
    // Each recording becomes a PNG with its base name in the output folder.
    ASSERT_EQ(TestFiles::Entries(folder + "/images"), expected);
    // A shortened recording is compared too, so a renderer that padded or dropped rows would
    // differ from the window save.
    EXPECT_EQ(Read(folder + "/images/r07.png"),
              WindowSave(SimulatorRecording(kPictureRows - 70), 2, true, folder + "/window.png"));
}

TEST(RenderProgram, ManyRecordingsBecomeAPdfWithOnePagePerRecording)
{
    // The page count is read with pdfinfo, so the test is skipped where it is not installed.
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
        GTEST_SKIP() << "pdfinfo (poppler-utils) reads the page count";
    const QString folder = TestEnvironment::NewFolder("pdf");
    QStringList recordings;
    for (const QString name : {"a.txt", "b.txt", "c.txt"}) {
        WriteRecording(folder + "/" + name, SimulatorRecording());
        recordings << folder + "/" + name;
    }
    const RenderRun run = Render(recordings + QStringList{"-o", folder + "/scans.pdf"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QString info = Tool("pdfinfo", {folder + "/scans.pdf"});
    // Three recordings give three pages, one each.
    EXPECT_TRUE(info.contains(QRegularExpression("Pages: +3\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Title: +TQ-5 Print"))) << info.toStdString();
}

// make creates the bad input at the path. reason is a part of the message that must name it.
struct BadInputRow {
    std::string name;
    void (*make)(const QString& path);
    const char* reason;
};

class RenderBadInput : public testing::TestWithParam<BadInputRow> {};

// A bad recording is named with its reason, the run ends with status 1, and
// nothing is written under a name that belongs to it: not its image in a
// folder, not the single image, not a PDF it would have been a page of.
TEST_P(RenderBadInput, IsRefusedAndLeavesNoOutput)
{
    const BadInputRow& row = GetParam();
    const QString folder = TestEnvironment::NewFolder("bad");
    const QString good = folder + "/good.txt";
    const QString bad = folder + "/bad.rec";
    WriteRecording(good, SimulatorRecording());
    row.make(bad);

    // The good recording comes first. In a folder run its image is still written, while the bad
    // one gets none.
    const RenderRun many = Render({good, bad, "-o", folder + "/images"});
    EXPECT_EQ(many.exitCode, 1);
    EXPECT_TRUE(many.errors.contains(bad + ": ") && many.errors.contains(row.reason))
        << many.errors.toStdString();
    EXPECT_EQ(TestFiles::Entries(folder + "/images"), QStringList{"good.png"});

    // A single-image run of the bad recording leaves no file at all.
    const RenderRun one = Render({bad, "-o", folder + "/single.png"});
    EXPECT_EQ(one.exitCode, 1);
    EXPECT_FALSE(QFile::exists(folder + "/single.png"));

    // In a PDF run the good page before the bad recording does not save the PDF. The error names
    // the PDF as not written.
    const RenderRun pdf = Render({good, bad, "-o", folder + "/both.pdf"});
    EXPECT_EQ(pdf.exitCode, 1);
    EXPECT_FALSE(QFile::exists(folder + "/both.pdf"));
    EXPECT_TRUE(pdf.errors.contains("both.pdf: not written")) << pdf.errors.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, RenderBadInput,
    testing::Values(
        BadInputRow{"BinaryFile",
                    [](const QString& path) {
                        // 4096 bytes computed from their position, written as a file the renderer
                        // must take for binary.
                        QByteArray bytes;
                        for (int i = 0; i < 4096; ++i)
                            bytes.append(char((i * 37) & 255));
                        TestFiles::Write(path, bytes);
                    },
                    "binary"},
        BadInputRow{"TextWithNulBytes",
                    [](const QString& path) {
                        // A valid recording with one byte at offset 700 replaced by a NUL. The
                        // length 1 is given explicitly because a NUL literal would otherwise end
                        // the string early.
                        TestFiles::Write(path,
                                         SimulatorRecording().join('\n').toLatin1().replace(700, 1, "\0", 1));
                    },
                    "binary"},
        BadInputRow{"Folder", [](const QString& path) { QDir().mkpath(path); }, "folder"},
        // Neither waits for a writer nor reads on without end.
        BadInputRow{
            "Fifo",
            [](const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); },
            "is a FIFO"},
        BadInputRow{"EndlessDevice", [](const QString& path) { ASSERT_TRUE(QFile::link("/dev/zero", path)); },
                    "is a device"},
        BadInputRow{"NoPictureRow",
                    [](const QString& path) {
                        // Lines around a picture, but no picture row.
                        TestFiles::Write(path, "Start\nCOM5 Quorva Doppler USB (COM5)\nEnd\n");
                    },
                    "picture row"},
        BadInputRow{"EmptyFile", [](const QString& path) { TestFiles::Write(path, ""); }, "empty"},
        BadInputRow{"MissingFile", [](const QString&) {}, "No such file"}),
    RowName());

// Rows come from DamagedRecordings. Each gives the file's bytes and the words its error must
// contain.
class RenderDamagedRecording : public testing::TestWithParam<DamagedRecordings::Row> {};

// A damaged recording is named with its first fault before anything is
// drawn: no image for it, and no PDF, not even a first page of the good
// recordings before it (the progress line a page gives is never printed).
TEST_P(RenderDamagedRecording, IsNamedBeforeTheFirstPage)
{
    const DamagedRecordings::Row& row = GetParam();
    const QString folder = TestEnvironment::NewFolder("damaged");
    const QString damaged = folder + "/damaged.txt";
    TestFiles::Write(damaged, row.bytes());
    QStringList recordings;
    // Eleven whole recordings before the damaged one make twelve inputs, so a drawn page would
    // print a count over 12.
    for (int i = 1; i <= 11; ++i) {
        recordings << folder + QString("/good%1.txt").arg(i);
        TestFiles::Write(recordings.last(), DamagedRecordings::Whole());
    }
    recordings << damaged;

    // Alone, the damaged recording is refused with its fault named, and no image is left.
    const RenderRun one = Render({damaged, "-o", folder + "/one.png"});
    EXPECT_EQ(one.exitCode, 1);
    EXPECT_TRUE(one.errors.contains(damaged + ": ") && one.errors.contains(row.words))
        << one.errors.toStdString();
    EXPECT_FALSE(QFile::exists(folder + "/one.png"));

    const RenderRun pdf = Render(recordings + QStringList{"-o", folder + "/all.pdf"});
    EXPECT_EQ(pdf.exitCode, 1);
    EXPECT_TRUE(pdf.errors.contains(damaged + ": ") && pdf.errors.contains(row.words))
        << pdf.errors.toStdString();
    // No "/12 " progress line, so no page was drawn before the fault was found.
    EXPECT_FALSE(pdf.errors.contains("/12 ")) << pdf.errors.toStdString();
    EXPECT_FALSE(QFile::exists(folder + "/all.pdf"));
}

INSTANTIATE_TEST_SUITE_P(Files, RenderDamagedRecording, testing::ValuesIn(DamagedRecordings::Rows()),
                         RowName());

// message is a part of the usage error expected on standard error.
struct UsageRow {
    std::string name;
    QStringList arguments; // "GOOD" stands for a good recording
    const char* message;
};

class RenderUsage : public testing::TestWithParam<UsageRow> {};

TEST_P(RenderUsage, WrongCommandLineWritesNothingAndEndsWithStatus2)
{
    const QString folder = TestEnvironment::NewFolder("usage");
    WriteRecording(folder + "/good.txt", SimulatorRecording());
    QStringList arguments = GetParam().arguments;
    // An argument that is exactly GOOD becomes the good recording's path. An argument starting
    // with OUT gets that prefix replaced by folder/out, so OUT.png becomes folder/out.png and OUT
    // becomes folder/out.
    arguments.replaceInStrings(QRegularExpression("^GOOD$"), folder + "/good.txt");
    arguments.replaceInStrings(QRegularExpression("^OUT"), folder + "/out");
    const RenderRun run = Render(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.contains(GetParam().message)) << run.errors.toStdString();
    // The folder must hold only the recording: a usage error writes nothing.
    EXPECT_EQ(TestFiles::Entries(folder), QStringList{"good.txt"});
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, RenderUsage,
    testing::Values(
        UsageRow{"NoOutput", {"GOOD"}, "-o OUT"}, UsageRow{"NoRecording", {"-o", "OUT.png"}, "recording"},
        UsageRow{"DotSizeZero", {"--dot-size", "0", "GOOD", "-o", "OUT.png"}, "--dot-size"},
        UsageRow{"DotSizeNine", {"--dot-size", "9", "GOOD", "-o", "OUT.png"}, "--dot-size"},
        UsageRow{"DotSizeNotANumber", {"--dot-size", "two", "GOOD", "-o", "OUT.png"}, "--dot-size"},
        UsageRow{"UnknownOption", {"--colour", "GOOD", "-o", "OUT.png"}, "colour"},
        UsageRow{"OutputTwice", {"GOOD", "-o", "OUT.png", "-o", "OUT.bmp"}, "once"},
        UsageRow{"OutputTwiceInBothSpellings", {"GOOD", "-o", "OUT.png", "--output", "OUT.png"}, "once"},
        UsageRow{"SeveralToOneImage", {"GOOD", "GOOD", "-o", "OUT.png"}, "several recordings"},
        UsageRow{"OneWithoutFormat", {"GOOD", "-o", "OUT"}, "format"},
        UsageRow{"BothColourOptions", {"--reverse-bw", "--no-reverse-bw", "GOOD", "-o", "OUT.png"}, "both"}),
    RowName());

TEST(RenderProgram, NeverWritesOverARecording)
{
    const QString folder = TestEnvironment::NewFolder("over");
    // Recordings whose names are those of the images they would become.
    const QString single = folder + "/scan.png";
    const QString inFolder = folder + "/images/a.png";
    QDir().mkpath(folder + "/images");
    WriteRecording(single, SimulatorRecording());
    WriteRecording(inFolder, SimulatorRecording());
    const QByteArray text = (SimulatorRecording().join('\n') + '\n').toLatin1();

    // The output is the recording itself, so the renderer must refuse before writing.
    const RenderRun one = Render({single, "-o", single});
    EXPECT_EQ(one.exitCode, 1);
    EXPECT_TRUE(one.errors.contains("is one of the recordings")) << one.errors.toStdString();
    // In the output folder a.png is the recording inFolder itself, while scan.png is free. The run
    // fails for the first and still writes the second.
    const RenderRun many = Render({inFolder, single, "-o", folder + "/images"});
    EXPECT_EQ(many.exitCode, 1);
    // Both recordings keep their exact text.
    EXPECT_EQ(TestFiles::Read(single), text);
    EXPECT_EQ(TestFiles::Read(inFolder), text);
    // The folder shows the untouched recording a.png and the image made from scan.png.
    EXPECT_EQ(TestFiles::Entries(folder + "/images"), QStringList({"a.png", "scan.png"}));
}
// Run from cron or over ssh there is no desktop session: the renderer still
// says nothing when everything went well.
TEST(RenderProgram, OutsideADesktopSessionPrintsNothingOnSuccess)
{
    const QString folder = TestEnvironment::NewFolder("quiet");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these variables the run has no runtime folder, no display and no chosen Qt platform.
    environment.remove("XDG_RUNTIME_DIR");
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    QStringList recordings;
    for (const QString name : {"a.txt", "b.txt"}) {
        WriteRecording(folder + "/" + name, SimulatorRecording());
        recordings << folder + "/" + name;
    }
    for (const QString& out : {folder + "/one.png", folder + "/images", folder + "/both.pdf"}) {
        // A single image takes one recording; several to one image is a usage error. The folder
        // and PDF runs take both.
        const RenderRun run = Render(
            (out.endsWith(".png") ? recordings.mid(0, 1) : recordings) + QStringList{"-o", out}, environment);
        EXPECT_EQ(run.exitCode, 0) << out.toStdString();
        // Nothing at all on either stream, not even a progress count.
        EXPECT_EQ(run.errors + run.output, "") << out.toStdString();
    }
}

// The help and the manual name every ending the renderer writes an image for.
TEST(RenderProgram, HelpAndManualNameEveryImageEnding)
{
    const RenderRun help = Render({"--help"});
    // Backslashes are removed from the manual, so an ending written with escapes, such as \.png,
    // still matches.
    const QString manual = QString::fromUtf8(TestFiles::Read(TQ5_MANUAL_PATH)).remove('\\');
    for (const SaveFormat& format : SaveFormats())
        for (const std::string_view ending : format.renderSuffixes) {
            // Only picture formats count, and an empty suffix names no ending.
            if (!format.picture || ending.empty())
                continue;
            const QString suffix = "." + QString::fromLatin1(ending.data(), qsizetype(ending.size()));
            EXPECT_TRUE(help.output.contains(suffix)) << suffix.toStdString();
            EXPECT_TRUE(manual.contains(suffix)) << suffix.toStdString();
        }
}

// An output name that stands for a device node or a FIFO is refused, and
// the node stays: the renderer never feeds it, nor puts a file in its place.
TEST(RenderProgram, OutputNamedByADeviceNodeOrAFifoIsRefusedAndStays)
{
    const QString folder = TestEnvironment::NewFolder("nodes");
    WriteRecording(folder + "/good.txt", SimulatorRecording());
    const QString fifo = folder + "/fifo.png";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // fifo.pdf is a symbolic link to the FIFO, so an output that reaches a FIFO only through a
    // link must be refused too.
    QStringList outputs{fifo, folder + "/fifo.pdf"};
    QFile::link(fifo, outputs.last());
    // The node of /dev/full, in the test's own folder; only root may make one.
    const QString device = folder + "/device.png";
    // Only root can make the node. Otherwise the device case is left out and the FIFO cases still
    // run.
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0)
        outputs << device;
    for (const QString& output : outputs) {
        const RenderRun run = Render({folder + "/good.txt", "-o", output});
        EXPECT_EQ(run.exitCode, 1) << output.toStdString();
        // The error names the output, followed by the kind of node found.
        EXPECT_TRUE(run.errors.contains(output + ": is a")) << run.errors.toStdString();
    }
    struct stat info = {};
    // After every run the FIFO is still a FIFO, so no regular file took its place.
    EXPECT_TRUE(::stat(QFile::encodeName(fifo).constData(), &info) == 0 && S_ISFIFO(info.st_mode));
    if (outputs.contains(device)) {
        // The device node keeps its type and its device number, so it was neither replaced nor
        // recreated.
        EXPECT_TRUE(::stat(QFile::encodeName(device).constData(), &info) == 0 && S_ISCHR(info.st_mode) &&
                    info.st_rdev == makedev(1, 7));
    }
}
} // namespace
