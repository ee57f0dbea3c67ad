// The program's manual lists every key of section [Archive] from the
// settings' own table, with its default, and the guide names the keys a
// user sets.
#include "TestFiles.h"
#include "archive/ArchiveSettings.h"

#include <gtest/gtest.h>

namespace {
// Each key name must appear somewhere in the manual; a key whose default is empty or "0" has no
// default checked, and any other needs the literal text KEY " (DEFAULT)", so a key Port with
// default 104 must appear as Port " (104)".
TEST(ArchiveDocs, TheManualListsEveryArchiveKeyWithItsDefault)
{
    const QString manual = QString::fromUtf8(TestFiles::Read(TQ5_PROGRAM_MANUAL_PATH));
    ASSERT_TRUE(manual.contains("[Archive]"));
    for (const ArchiveSettingKey& key : ArchiveSettingKeys()) {
        EXPECT_TRUE(manual.contains(QLatin1String(key.Key))) << key.Key;
        const QString fallback = QLatin1String(key.Default);
        if (!fallback.isEmpty() && fallback != QLatin1String("0")) {
            EXPECT_TRUE(manual.contains(QStringLiteral("%1 \" (%2)\"").arg(QLatin1String(key.Key), fallback)))
                << key.Key << " with its default " << key.Default;
        }
    }
}

TEST(ArchiveDocs, TheGuideNamesEveryArchiveKey)
{
    // Here each name must appear between backticks, as inline code.
    const QString guide = QString::fromUtf8(TestFiles::Read(TQ5_USER_GUIDE_PATH));
    for (const ArchiveSettingKey& key : ArchiveSettingKeys())
        EXPECT_TRUE(guide.contains(QStringLiteral("`%1`").arg(QLatin1String(key.Key)))) << key.Key;
}

TEST(ArchiveDocs, TheGuideWarnsThatNoHostNameIsCheckedAndKeysStayPrivate)
{
    const QString guide = QString::fromUtf8(TestFiles::Read(TQ5_USER_GUIDE_PATH));
    // Fixed phrases, matched exactly as written.
    EXPECT_TRUE(guide.contains("only the hospital's own authority"));
    EXPECT_TRUE(guide.contains("checks no host name"));
    EXPECT_TRUE(guide.contains("chmod 600"));
    EXPECT_TRUE(guide.contains("passphrase cannot be used"));
}

TEST(ArchiveDocs, TheGuideSaysWhereKeptRecordingsAndTheOutboxAre)
{
    // The heading and both folder paths must appear verbatim.
    const QString guide = QString::fromUtf8(TestFiles::Read(TQ5_USER_GUIDE_PATH));
    EXPECT_TRUE(guide.contains("## Sending to the hospital archive"));
    EXPECT_TRUE(guide.contains("~/.local/share/tq5print/recordings/"));
    EXPECT_TRUE(guide.contains("~/.local/share/tq5print/outbox/"));
}
} // namespace
