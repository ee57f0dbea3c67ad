// Recording files read as the window and the renderer read them: what the
// save writes is taken whole, anything else refused with its first fault.
#include "image/RecordingFile.h"
#include "DamagedRecordings.h"
#include "NamedRows.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "TestRecording.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {
// Each row supplies the file bytes, the expected fault, its line number and the words the
// description must contain.
class DamagedRecording : public testing::TestWithParam<DamagedRecordings::Row> {};

TEST_P(DamagedRecording, IsRefusedWithItsFirstFaultNamed)
{
    const DamagedRecordings::Row& row = GetParam();
    const QString path = TestEnvironment::NewFolder("damaged") + "/scan.txt";
    TestFiles::Write(path, row.bytes());
    const RecordingFileCheck read = ReadRecordingFile(path);
    // Compared as ints, so the fault enum needs no printer.
    EXPECT_EQ(int(read.fault), int(row.fault));
    EXPECT_EQ(read.line, row.line);
    // A refused file yields no lines at all, not the lines read before the fault.
    EXPECT_TRUE(read.lines.isEmpty());
    const QString text = DescribeRecordingFault(read);
    EXPECT_TRUE(text.contains(row.words)) << text.toStdString();
    // The message is checked for a line number only when the row gives one above 0.
    if (row.line > 0) {
        EXPECT_TRUE(text.contains(QString("line %1").arg(row.line))) << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedRecording, testing::ValuesIn(DamagedRecordings::Rows()), RowName());

// Every fault the reader knows has a damaged file that shows it.
TEST(DamagedRecordings, ShowEveryFaultOfTheTable)
{
    QSet<int> shown;
    for (const DamagedRecordings::Row& row : DamagedRecordings::Rows())
        shown.insert(int(row.fault));
    QSet<QString> names;
    for (const RecordingFaultRow& fault : RecordingFaults()) {
        names.insert(fault.name);
        // Unreadable is left out: it comes from a path that cannot be read, shown by the folder
        // test below, not from file bytes.
        if (fault.fault != RecordingFault::Unreadable) {
            EXPECT_TRUE(shown.contains(int(fault.fault))) << fault.name;
        }
    }
    // The sizes only match when no two faults share a name.
    EXPECT_EQ(names.size(), qsizetype(RecordingFaults().size()));
}

struct WholeRow {
    std::string name;
    std::function<QByteArray(const QByteArray& saved)> bytes;
    int rows;
    TQ5_ROW_PRINTS_ITS_NAME(WholeRow)
};

class WholeRecording : public testing::TestWithParam<WholeRow> {};

// What the save writes, and the forms such a file may have taken since.
TEST_P(WholeRecording, IsTakenAsItsRowsAndTheEndMark)
{
    const WholeRow& row = GetParam();
    const QString path = TestEnvironment::NewFolder("whole") + "/scan.txt";
    // Each row's function reshapes the bytes of a saved file.
    TestFiles::Write(path, row.bytes(DamagedRecordings::Whole()));
    const RecordingFileCheck read = ReadRecordingFile(path);
    ASSERT_TRUE(read.Complete()) << DescribeRecordingFault(read).toStdString();
    // The expected lines are the first rows lines of the DopplerPixel recording plus the end mark.
    // Both sides are lower-cased, so the case of the hex digits does not matter.
    QStringList expected = TestRecording::Recording(TestRecording::DopplerPixel).mid(0, row.rows);
    expected << "ZE";
    EXPECT_EQ(read.lines.join('\n').toLower(), expected.join('\n').toLower());
}

// A saved row is 2 * kPictureColumns digits plus a newline, so left(100 * (2 * kPictureColumns +
// 1)) keeps exactly the first 100 rows before the end mark is added again; chopped(1) drops only
// the final newline.
INSTANTIATE_TEST_SUITE_P(
    Files, WholeRecording,
    testing::Values(
        WholeRow{"AsSaved", [](const QByteArray& saved) { return saved; }, kPictureRows},
        WholeRow{"WindowsLineEnds",
                 [](const QByteArray& saved) { return QByteArray(saved).replace("\n", "\r\n"); },
                 kPictureRows},
        WholeRow{"NoLineEndAfterTheEndMark", [](const QByteArray& saved) { return saved.chopped(1); },
                 kPictureRows},
        WholeRow{"UpperCaseDigits", [](const QByteArray& saved) { return saved.toUpper(); }, kPictureRows},
        // A transfer that stayed short after its re-reads is shown
        // and saved with the rows it has.
        WholeRow{"ShortTransferAsSaved",
                 [](const QByteArray& saved) { return saved.left(100 * (2 * kPictureColumns + 1)) + "ZE\n"; },
                 100}),
    RowName());

TEST(RecordingFile, ThatIsNoFileIsNamedWithTheSystemsReason)
{
    const QString folder = TestEnvironment::NewFolder("folder");
    // A folder path cannot be read as a file, which gives the Unreadable fault.
    const RecordingFileCheck read = ReadRecordingFile(folder);
    EXPECT_EQ(int(read.fault), int(RecordingFault::Unreadable));
    EXPECT_TRUE(DescribeRecordingFault(read).contains("folder"))
        << DescribeRecordingFault(read).toStdString();
}
} // namespace
