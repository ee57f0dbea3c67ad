// The program's manual lists every key of section [Archive] from the
// settings' own table, with its default, and the guide names the keys a
// user sets.
#include "TestFiles.h"
#include "archive/ArchiveSettings.h"

#include <gtest/gtest.h>

namespace {
TEST(ArchiveDocs, TheManualListsEveryArchiveKeyWithItsDefault)
{
    const QString manual = QString::fromUtf8(TestFiles::Read(TQ5_PROGRAM_MANUAL_PATH));
    ASSERT_TRUE(manual.contains("[Archive]"));
    for (const ArchiveSettingKey& key : ArchiveSettingKeys()) {
        EXPECT_TRUE(manual.contains(QLatin1String(key.Key))) << key.Key;
        const QString fallback = QLatin1String(key.Default);
        if (!fallback.isEmpty() && fallback != QLatin1String("0"))
            EXPECT_TRUE(manual.contains(QStringLiteral("%1 \" (%2)\"").arg(QLatin1String(key.Key), fallback)))
                << key.Key << " with its default " << key.Default;
    }
}

TEST(ArchiveDocs, TheGuideSaysWhereKeptRecordingsAndTheOutboxAre)
{
    const QString guide = QString::fromUtf8(TestFiles::Read(TQ5_USER_GUIDE_PATH));
    EXPECT_TRUE(guide.contains("## Sending to the hospital archive"));
    EXPECT_TRUE(guide.contains("~/.local/share/tq5print/recordings/"));
    EXPECT_TRUE(guide.contains("~/.local/share/tq5print/outbox/"));
}
} // namespace
