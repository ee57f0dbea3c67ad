#include "image/ImageFileSaver.h"
#include "FailDevice.h"
#include "NamedRows.h"
#include "QtPrinters.h"
#include "TestEnvironment.h"
#include "WriterTestImages.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

struct FormatRow {
    std::string name;
    int filterIndex;
    QByteArray magic;
    const char* format;
};

class SaveFormat : public testing::TestWithParam<FormatRow> {};

TEST_P(SaveFormat, WritesTheFormatOfTheFilterIndexUnderTheGivenName)
{
    const FormatRow& row = GetParam();
    const QString folder = TestEnvironment::NewFolder("save");
    const QImage image = WriterTestImages::Waveform();
    // The name alone never decides the format.
    const QString path = folder + "/my.png.old";
    QString error;
    ASSERT_TRUE(SaveImageFile(image, path, row.filterIndex, &error)) << error.toStdString();
    const QByteArray content = ReadFile(path);
    EXPECT_TRUE(content.startsWith(row.magic));
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(content, row.format));
    EXPECT_EQ(decoded.size(), image.size());
    EXPECT_EQ(Entries(folder), QStringList({"my.png.old"}));
}

TEST(ImageFileSaver, ReplacesAnExistingFileWhole)
{
    const QString folder = TestEnvironment::NewFolder("replace");
    const QString path = folder + "/Waveform.png";
    WriteFile(path, QByteArray(5'000'000, 'x'));
    ASSERT_TRUE(SaveImageFile(WriterTestImages::Waveform(), path, 1, nullptr));
    const QByteArray content = ReadFile(path);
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
    EXPECT_FALSE(SaveImageFile(WriterTestImages::Waveform(), folder + "/a.png", GetParam().filterIndex, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(Entries(folder).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Indexes, SaveUnknownFormat,
                         testing::Values(UnknownIndexRow{"Zero", 0}, UnknownIndexRow{"Four", 4},
                                         UnknownIndexRow{"Negative", -1}),
                         RowName());

TEST(ImageFileSaver, FolderThatCannotExistGivesTheSystemsMessage)
{
    const QString folder = TestEnvironment::NewFolder("notdir");
    WriteFile(folder + "/plain", "text");
    QString error;
    EXPECT_FALSE(SaveImageFile(WriterTestImages::Waveform(), folder + "/plain/a.png", 1, &error));
    EXPECT_EQ(error, "Not a directory");
    EXPECT_EQ(ReadFile(folder + "/plain"), "text");
    EXPECT_EQ(Entries(folder), QStringList({"plain"}));
}

TEST(ImageFileSaver, FolderWithoutWritePermissionKeepsTheExistingFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    const QString folder = TestEnvironment::NewFolder("readonly");
    WriteFile(folder + "/a.png", "old");
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QString error;
    EXPECT_FALSE(SaveImageFile(WriterTestImages::Waveform(), folder + "/a.png", 1, &error));
    EXPECT_EQ(error, "Permission denied");
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(ReadFile(folder + "/a.png"), "old");
    EXPECT_EQ(Entries(folder), QStringList({"a.png"}));
}

// Lowers the file size limit of this process for one scope, so that writes
// fail half-way with a real error from the system, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lowered = old_;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_P(SaveFormat, WriteFailingHalfWayLeavesNoTemporaryAndTheOldFileIntact)
{
    const QString folder = TestEnvironment::NewFolder("full");
    const QString path = folder + "/Waveform.bmp";
    WriteFile(path, "previous picture");
    QString error;
    bool saved = true;
    {
        FileSizeLimit limit(20000);
        saved = SaveImageFile(WriterTestImages::Noise(400, 300), path, GetParam().filterIndex, &error);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(error, "File too large");
    EXPECT_EQ(ReadFile(path), "previous picture");
    EXPECT_EQ(Entries(folder), QStringList({"Waveform.bmp"}));
}

TEST_P(SaveFormat, WriteImageFileReportsTheDevicesFailure)
{
    FailDevice device(100);
    QString error;
    EXPECT_FALSE(WriteImageFile(WriterTestImages::Waveform(), device, GetParam().filterIndex, &error));
    EXPECT_EQ(error, "No space left on device");
}

INSTANTIATE_TEST_SUITE_P(Formats, SaveFormat,
                         testing::Values(FormatRow{"PNG", 1, "\x89PNG", "PNG"}, FormatRow{"BMP", 2, "BM", "BMP"},
                                         FormatRow{"JPEG", 3, "\xff\xd8\xff", "JPEG"}),
                         RowName());
} // namespace
