// Every recording received from the device is kept as a recording file of
// its own, which the program opens again as it opens any recording.
#include "LinkScenario.h"
#include "image/RecordingFile.h"
#include "platform/Paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString PrintQuestion = QStringLiteral("Printing waveform?");

QStringList KeptFiles()
{
    QStringList files;
    QDirIterator it(QString::fromStdString(Paths::RecordingsFolder()), {"*.txt"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

TEST(KeptRecording, AReceivedRecordingIsKeptUnderTheDayAndTimeItArrived)
{
    const QStringList before = KeptFiles();
    LinkScenario s;
    ASSERT_TRUE(s.RunUntil([&] { return s.boxes.CountOf(PrintQuestion) > 0; }));
    QStringList kept = KeptFiles();
    for (const QString& old : before)
        kept.removeAll(old);
    ASSERT_EQ(kept.size(), 1) << kept.join(' ').toStdString();
    // <date>/<time>.txt, dated today.
    EXPECT_TRUE(kept[0].contains(QDate::currentDate().toString("/yyyy-MM-dd/"))) << kept[0].toStdString();
    // The program's own reader takes it as a whole recording.
    const RecordingFileCheck check = ReadRecordingFile(kept[0]);
    ASSERT_TRUE(check.Complete()) << DescribeRecordingFault(check).toStdString();
    EXPECT_EQ(check.lines, s.ResultLines());
    EXPECT_EQ(check.lines.size(), 241);
    // Only the received recording's box: nothing told of the keeping.
    EXPECT_EQ(s.boxes.boxes.size(), 1u);
}

TEST(KeptRecording, AFolderThatCannotBeMadeIsToldAndTheRecordingStaysShown)
{
    const QString data = QDir::homePath() + "/.local/share";
    QDir(data + "/tq5print").removeRecursively();
    ASSERT_TRUE(QDir().mkpath(data));
    // A file where the program's folder belongs: nothing can be made in it.
    QFile blocker(data + "/tq5print");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    LinkScenario s;
    ASSERT_TRUE(s.RunUntil([&] { return s.boxes.CountOf(PrintQuestion) > 0; }));
    s.Run(100);
    QFile::remove(data + "/tq5print");
    int told = 0;
    for (const auto& box : s.boxes.boxes)
        told += box.text.contains("could not be kept") ? 1 : 0;
    EXPECT_EQ(told, 1);
    EXPECT_EQ(s.ResultLines().size(), 241) << "the recording itself is untouched";
}

} // namespace
