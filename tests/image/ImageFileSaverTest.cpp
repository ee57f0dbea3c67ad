/*
 * Tests saving waveform pictures and recordings to disk. The format comes from the filter index,
 * an existing file is replaced whole, and a failed save keeps the old file and adds nothing to the
 * folder. Failures come from the system itself. FileSizeLimit lowers RLIMIT_FSIZE so writes stop
 * part way. Unprivileged::Run repeats a save as a user without rights, over chosen folder and file
 * modes. FailDevice refuses writes after a set number of bytes. Entries checks that no temporary
 * file is left behind, and inode numbers show whether a file was renamed over or rewritten in
 * place.
 */
#include "image/ImageFileSaver.h"
#include "FailDevice.h"
#include "NamedRows.h"
#include "QtPrinters.h"
#include "SaveFormatRows.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "TestRecording.h"
#include "Unprivileged.h"
#include "WriterTestImages.h"
#include "image/PngWriter.h"
#include "image/RecordingFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <gtest/gtest.h>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
using TestFiles::Entries;
using TestFiles::Read;
using TestFiles::Write;

class SaveInFormat : public testing::TestWithParam<int> {};

// The waveform a save gets: a labelled picture and the recording it shows,
// with a log line after the recording that must not be kept.
struct TestWaveform {
    QImage image = WriterTestImages::Waveform();
    // Appending to the returned list leaves the reference recording, fetched again in the checks,
    // without the extra line.
    QStringList recording = TestRecording::Recording(TestRecording::DopplerPixel) << "End";
    SavedWaveform Saved() const { return {image, recording}; }
};

TEST_P(SaveInFormat, WritesTheFormatOfTheFilterIndexUnderTheGivenName)
{
    const SaveFormat& format = *SaveFormatAt(GetParam());
    const QString folder = TestEnvironment::NewFolder("save");
    const TestWaveform waveform;
    // The name alone never decides the format.
    const QString path = folder + "/my.png.old";
    QString error;
    ASSERT_TRUE(SaveWaveformFile(waveform.Saved(), path, GetParam(), &error)) << error.toStdString();
    const QByteArray content = Read(path);
    if (format.picture) {
        // Read back by the reader of the extension's format.
        QImage decoded;
        // The extension without its dot names the Qt image format, so ".png" gives "png".
        ASSERT_TRUE(decoded.loadFromData(content, format.extension.substr(1).data()));
        EXPECT_EQ(decoded.size(), waveform.image.size());
    } else {
        const RecordingFileCheck read = ReadRecordingFile(path);
        ASSERT_TRUE(read.Complete()) << DescribeRecordingFault(read).toStdString();
        // The comparison is with the recording without "End", so a kept log line would fail here.
        EXPECT_EQ(read.lines, TestRecording::Recording(TestRecording::DopplerPixel));
    }
    // Only the saved name remains, so no temporary file was left beside it.
    EXPECT_EQ(Entries(folder), QStringList({"my.png.old"}));
}

TEST(ImageFileSaver, ReplacesAnExistingFileWhole)
{
    const QString folder = TestEnvironment::NewFolder("replace");
    const QString path = folder + "/Waveform.png";
    // The old file is far larger than the new PNG, so the size check below fails if the old bytes
    // were only partly overwritten.
    Write(path, QByteArray(5'000'000, 'x'));
    // Filter index 1 writes PNG, and the error pointer may be null.
    ASSERT_TRUE(SaveImageFile(WriterTestImages::Waveform(), path, 1, nullptr));
    const QByteArray content = Read(path);
    EXPECT_TRUE(content.startsWith("\x89PNG"));
    EXPECT_LT(content.size(), 100'000);
    EXPECT_EQ(Entries(folder), QStringList({"Waveform.png"}));
}

struct UnknownIndexRow {
    std::string name;
    int filterIndex;
};

class SaveUnknownFormat : public testing::TestWithParam<UnknownIndexRow> {};

TEST_P(SaveUnknownFormat, WritesNothing)
{
    const QString folder = TestEnvironment::NewFolder("unknown");
    QString error;
    EXPECT_FALSE(
        SaveImageFile(WriterTestImages::Waveform(), folder + "/a.png", GetParam().filterIndex, &error));
    // A refusal must give a reason, and nothing, not even a temporary file, may be created.
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(Entries(folder).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Indexes, SaveUnknownFormat,
                         testing::Values(UnknownIndexRow{"Zero", 0},
                                         UnknownIndexRow{"PastTheTable", int(SaveFormats().size()) + 1},
                                         UnknownIndexRow{"Negative", -1},
                                         UnknownIndexRow{"RecordingTextIsNoImage",
                                                         ImageFilter::RecordingText}),
                         RowName());

TEST(ImageFileSaver, FolderThatCannotExistGivesTheSystemsMessage)
{
    const QString folder = TestEnvironment::NewFolder("notdir");
    // A plain file stands where the parent folder must be. The error expected is the system's text
    // for that case.
    Write(folder + "/plain", "text");
    QString error;
    EXPECT_FALSE(SaveImageFile(WriterTestImages::Waveform(), folder + "/plain/a.png", 1, &error));
    EXPECT_EQ(error, "Not a directory");
    EXPECT_EQ(Read(folder + "/plain"), "text");
    EXPECT_EQ(Entries(folder), QStringList({"plain"}));
}

// Lowers the file size limit of this process for one scope, so that writes
// fail half-way with a real error from the system, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Past the limit, SIGXFSZ would end the process. Ignoring it makes the write fail with
        // EFBIG instead, which is reported as "File too large".
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lowered = old_;
        // Only the soft limit is lowered, so the destructor can raise it back again. A hard limit,
        // once lowered, could not be raised without privilege.
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        // The limit is restored before the signal handler, so no write can pass the low limit
        // while the signal is handled the default way again.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// Who may replace a file: the folder's and the file's permissions, checked
// as an unprivileged user. The size limit stands for a disk that fills up.
struct PermissionRow {
    std::string name;
    bool folderWritable;
    int fileMode; // 0: no file there yet
    int oldSize;
    rlim_t sizeLimit; // 0: none
    bool saved;
    const char* error; // part of the reason given
};

class SavePermissions : public testing::TestWithParam<PermissionRow> {};

ino_t Inode(const QString& path)
{
    struct stat info {};
    // Gives 0 when stat fails, as it does when no file exists, so rows without a file compare 0
    // with 0.
    return stat(path.toLocal8Bit().constData(), &info) == 0 ? info.st_ino : 0;
}

TEST_P(SavePermissions, ReplaceWhatTheUserMayWriteAndKeepEverythingElse)
{
    const PermissionRow& row = GetParam();
    // Beside the test's private folder, which the unprivileged user cannot enter.
    QTemporaryDir folder(QDir::tempPath() + "/tq5perm-XXXXXX");
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.path() + "/Waveform.png";
    const QByteArray old(row.oldSize, 'x');
    if (row.fileMode) {
        Write(path, old);
        // The unprivileged user owns the file, so its mode bits alone decide whether it can be
        // written.
        ASSERT_TRUE(Unprivileged::Own(path));
        ASSERT_EQ(chmod(path.toLocal8Bit().constData(), mode_t(row.fileMode)), 0);
    }
    ASSERT_TRUE(Unprivileged::Own(folder.path()));
    // 0555 lets the user enter the folder but not create or rename entries in it, so no temporary
    // file can be placed beside the target.
    ASSERT_EQ(chmod(folder.path().toLocal8Bit().constData(), row.folderWritable ? 0755 : 0555), 0);
    const ino_t before = Inode(path);
    const QImage image = WriterTestImages::Noise(400, 300);

    std::string whyNot;
    const std::optional<std::string> answer = Unprivileged::Run(
        [&] {
            QString error;
            // The limit is set inside the callback and wraps only the save.
            std::optional<FileSizeLimit> limit;
            if (row.sizeLimit)
                limit.emplace(row.sizeLimit);
            const bool saved = SaveImageFile(image, path, ImageFilter::Png, &error);
            return std::string(saved ? "saved" : "refused:") + error.toStdString();
        },
        whyNot);
    // Run gives no answer when the save could not be run as the unprivileged user; whyNot then
    // holds the reason.
    if (!answer)
        GTEST_SKIP() << whyNot;
    // Write rights are given back so QTemporaryDir can remove the folder and its contents when it
    // goes out of scope.
    chmod(folder.path().toLocal8Bit().constData(), 0755);

    if (row.saved)
        EXPECT_EQ(*answer, "saved");
    else
        EXPECT_TRUE(answer->starts_with("refused:") && answer->find(row.error) != std::string::npos)
            << *answer;
    // A saved file must match what WritePng makes, byte for byte. A refused save must leave the
    // old content untouched, including a save cut off by the size limit.
    EXPECT_EQ(Read(path), row.saved ? WriterTestImages::Encode(WritePng, image) : old);
    // A folder that takes new files gets a new file renamed over the old one;
    // in any other folder the file is the one that was there.
    if (row.fileMode) {
        EXPECT_EQ(Inode(path) == before, !row.folderWritable);
    }
    // With no old file and no save, the folder must stay empty.
    EXPECT_EQ(Entries(folder.path()),
              row.fileMode || row.saved ? QStringList{"Waveform.png"} : QStringList{});
}

// The 20000-byte limit is set for a 400 by 300 noise image that the row expects not to fit. The
// in-place rewrite must fail with the system's "File too large", and the old 16 bytes must
// survive.
INSTANTIATE_TEST_SUITE_P(
    Folders, SavePermissions,
    testing::Values(PermissionRow{"WritableFolder", true, 0644, 16, 0, true, ""},
                    PermissionRow{"WritableFolderNewFile", true, 0, 0, 0, true, ""},
                    PermissionRow{"ReadOnlyFolderWritableFile", false, 0644, 16, 0, true, ""},
                    PermissionRow{"ReadOnlyFolderLargerOldFile", false, 0644, 2'000'000, 0, true, ""},
                    PermissionRow{"ReadOnlyFolderDiskFullKeepsOldContent", false, 0644, 16, 20000, false,
                                  "File too large"},
                    PermissionRow{"ReadOnlyFolderReadOnlyFile", false, 0444, 16, 0, false, "is not writable"},
                    PermissionRow{"ReadOnlyFolderNoFile", false, 0, 0, 0, false, "Permission denied"}),
    RowName());

TEST_P(SaveInFormat, WriteFailingHalfWayLeavesNoTemporaryAndTheOldFileIntact)
{
    const QString folder = TestEnvironment::NewFolder("full");
    const QString path = folder + "/Waveform.bmp";
    Write(path, "previous picture");
    const QImage noise = WriterTestImages::Noise(400, 300);
    const TestWaveform waveform;
    QString error;
    // Starts true, so the check fails if the save never ran.
    bool saved = true;
    {
        // The braces lift the limit before the checks read the file back.
        FileSizeLimit limit(20000);
        saved = SaveWaveformFile({noise, waveform.recording}, path, GetParam(), &error);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(error, "File too large");
    EXPECT_EQ(Read(path), "previous picture");
    EXPECT_EQ(Entries(folder), QStringList({"Waveform.bmp"}));
}

TEST_P(SaveInFormat, ReportsTheDevicesFailure)
{
    FailDevice device(100);
    const TestWaveform waveform;
    QString error;
    // Writing goes straight to the device with no file name, so the message must be the device's
    // own error string.
    EXPECT_FALSE(WriteWaveformFile(waveform.Saved(), device, GetParam(), &error));
    EXPECT_EQ(error, "No space left on device");
}

INSTANTIATE_TEST_SUITE_P(Formats, SaveInFormat, EverySaveFormat(), SaveFormatName);

struct NoRecordingRow {
    std::string name;
    QStringList lines;
};

class SaveWithoutRecording : public testing::TestWithParam<NoRecordingRow> {};

// The recording text of a list that begins with no picture row would be a
// file no reader takes: it is refused, and the file there stays.
TEST_P(SaveWithoutRecording, KeepsTheFileThatIsThere)
{
    const QString folder = TestEnvironment::NewFolder("norecording");
    const QString path = folder + "/scan.txt";
    Write(path, "earlier recording");
    const QImage image = WriterTestImages::Waveform();
    QString error;
    // The image is present, but the recording text format is chosen, so only the lines decide
    // whether the save goes ahead.
    EXPECT_FALSE(SaveWaveformFile({image, GetParam().lines}, path, ImageFilter::RecordingText, &error));
    EXPECT_TRUE(error.contains("no recording")) << error.toStdString();
    EXPECT_EQ(Read(path), "earlier recording");
    EXPECT_EQ(Entries(folder), QStringList({"scan.txt"}));
}

// The rows are an empty list, a list of log lines only, and a first line that is not a picture row
// followed by the end mark.
INSTANTIATE_TEST_SUITE_P(Lists, SaveWithoutRecording,
                         testing::Values(NoRecordingRow{"Empty", {}},
                                         NoRecordingRow{"PortSearchLog",
                                                        {"Start", "COM5 Quorva Doppler USB (COM5)", "End"}},
                                         NoRecordingRow{"DeviceInformationLine", {"A1B2C3", "ZE"}}),
                         RowName());
} // namespace
