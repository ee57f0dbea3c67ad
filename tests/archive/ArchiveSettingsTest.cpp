/*
 * Checks archive-setting validation and how settings survive a trip through an ini file.
 * AETitleFault and PortFault are tried on single values, and WriteArchiveSettings followed by
 * ReadArchiveSettings goes through a real file. ArchiveSettingsFaults is then asked about the
 * settings as a whole. Reading gathers one fault per unusable key in Faults, while Settings keeps
 * a fallback for that key. A file with no host gives no faults at all. Each test writes into its
 * own fresh folder from TestEnvironment.
 */
#include "NamedRows.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include "archive/ArchiveSettings.h"
#include "shell/IniFile.h"

#include <gtest/gtest.h>

namespace {
// One title case; name becomes the test's name through TQ5_ROW_PRINTS_ITS_NAME and RowName, and
// accepted says whether AETitleFault must return an empty string.
struct TitleRow {
    std::string name;
    QString title;
    bool accepted;
    TQ5_ROW_PRINTS_ITS_NAME(TitleRow)
};

class AETitles : public testing::TestWithParam<TitleRow> {};

TEST_P(AETitles, FollowDicomsRules)
{
    // An empty fault text means the title is accepted, so the comparison is against accepted; on
    // failure the fault text itself is printed.
    EXPECT_EQ(AETitleFault(GetParam().title).isEmpty(), GetParam().accepted)
        << AETitleFault(GetParam().title).toStdString();
}

// The rows sit at the edges: 16 characters pass and 17 fail, and an empty title and one of only
// spaces both fail. A backslash, a tab as control character and a non-ASCII letter each fail on
// their own.
INSTANTIATE_TEST_SUITE_P(Archive, AETitles,
                         testing::Values(TitleRow{"Default", "TQ5PRINT", true},
                                         TitleRow{"SixteenCharacters", "ABCDEFGHIJKLMNOP", true},
                                         TitleRow{"SeventeenCharacters", "ABCDEFGHIJKLMNOPQ", false},
                                         TitleRow{"Empty", "", false}, TitleRow{"OnlySpaces", "   ", false},
                                         TitleRow{"Backslash", "PACS\\1", false},
                                         TitleRow{"ControlCharacter", "PACS\t1", false},
                                         TitleRow{"Umlaut", QStringLiteral("PÄCS"), false}),
                         RowName());

TEST(ArchiveSettings, PortsAreOneTo65535)
{
    // 1 and 65535 are the bounds themselves, 0 and 65536 lie one step outside, and -1 covers
    // negatives.
    for (int port : {1, 104, 65535})
        EXPECT_TRUE(PortFault(port).isEmpty()) << port;
    for (int port : {0, -1, 65536})
        EXPECT_FALSE(PortFault(port).isEmpty()) << port;
}

TEST(ArchiveSettings, WrittenValuesReadBackUnderTheTablesKeys)
{
    const QString path = TestEnvironment::NewFolder("settings") + "/TQ5Print.ini";
    ArchiveSettings s;
    s.Host = "pacs.example";
    s.Port = 11112;
    s.CalledAE = "PACS";
    s.WorklistAE = "RIS";
    s.Commitment = true;
    s.CommitmentPort = 4006;
    // A non-ASCII institution name checks that the writer's encoding reads back unchanged.
    s.Institution = QStringLiteral("Klinikum Süd");
    {
        IniFile ini(path);
        WriteArchiveSettings(ini, s);
        ASSERT_TRUE(ini.UpdateFile());
    }
    const QByteArray text = TestFiles::Read(path);
    // Every key in the ArchiveSettingKeys table must appear as "Key=" in the written text, so the
    // table and the writer cannot drift apart.
    for (const ArchiveSettingKey& key : ArchiveSettingKeys())
        EXPECT_TRUE(text.contains(QByteArray(key.Key) + '=')) << key.Key;
    const ArchiveSettingsRead read = ReadArchiveSettings(IniFile(path));
    EXPECT_TRUE(read.Faults.isEmpty()) << read.Faults.join("; ").toStdString();
    // The round trip is judged by comparing the whole ArchiveSettings object, so every field must
    // come back as written.
    EXPECT_EQ(read.Settings, s);
}

TEST(ArchiveSettings, UnusableValuesInTheFileAreNamedAndNotUsed)
{
    const QString path = TestEnvironment::NewFolder("settings") + "/TQ5Print.ini";
    // Every line but Host is unusable: the title has 21 characters (limit 16), 70000 exceeds
    // 65535, "abc" is no number, 2 is no boolean, and the modality is lower case.
    TestFiles::Write(path, "[Archive]\nHost=pacs\nCalledAE=MUCH_TOO_LONG_A_TITLE\nPort=70000\n"
                           "WorklistPort=abc\nCommitment=2\nModality=us\n");
    const ArchiveSettingsRead read = ReadArchiveSettings(IniFile(path));
    const QString faults = read.Faults.join('\n');
    // Each fault starts with its key and a colon, which is what is searched for here.
    for (const char* key : {"CalledAE:", "Port:", "WorklistPort:", "Commitment:", "Modality:"})
        EXPECT_TRUE(faults.contains(QLatin1String(key))) << key << "\n" << faults.toStdString();
    // The unusable port falls back to 104. The modality is still kept, upper-cased to "US",
    // although a fault was named for it.
    EXPECT_EQ(read.Settings.Port, 104);
    EXPECT_EQ(read.Settings.Modality, "US");
    // The title it cannot use stays empty, so the archive is not used at all.
    EXPECT_FALSE(ArchiveSettingsFaults(read.Settings).isEmpty());
}

TEST(ArchiveSettings, WithoutHostThereIsNoArchiveAndNothingToComplainAbout)
{
    const QString path = TestEnvironment::NewFolder("settings") + "/TQ5Print.ini";
    // The file has only an unrelated section, so there is no Archive section and no host.
    TestFiles::Write(path, "[Settings]\nLanguage=0\n");
    const ArchiveSettingsRead read = ReadArchiveSettings(IniFile(path));
    EXPECT_FALSE(read.Settings.Configured());
    EXPECT_TRUE(read.Faults.isEmpty());
    EXPECT_TRUE(ArchiveSettingsFaults(read.Settings).isEmpty());
}

TEST(ArchiveSettings, TlsNeedsTheTrustedAuthorityAndKeyWithCertificate)
{
    ArchiveSettings s;
    s.Host = "pacs";
    s.CalledAE = "PACS";
    s.Tls = true;
    s.Certificate = "/etc/station.pem";
    // With Tls on, a Certificate alone is not enough: both the missing trusted authority and the
    // missing private key must be named, by key.
    const QString faults = ArchiveSettingsFaults(s).join('\n');
    EXPECT_TRUE(faults.contains("TrustedCertificates:")) << faults.toStdString();
    EXPECT_TRUE(faults.contains("PrivateKey:")) << faults.toStdString();
}
} // namespace
