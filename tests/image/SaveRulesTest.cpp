/*
 * Tests the save-path rules. ApplyFilterExtension adds the chosen filter's extension to a name
 * unless the name already ends with it, and SaveFolderOf gives the text before the last slash. The
 * dialog's filter list must follow the filter-index order, and every format it shows must be named
 * in the user guide and the manual.
 */
#include "image/SaveRules.h"
#include "NamedRows.h"
#include "QtPrinters.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

namespace {
struct ExtensionRow {
    std::string name;
    QString path;
    int filterIndex;
    QString expected;
};

class FilterExtensionRule : public testing::TestWithParam<ExtensionRow> {};

TEST_P(FilterExtensionRule, AppendsOnlyWhenTheNameLacksIt)
{
    // Copied because ApplyFilterExtension changes the name in place.
    QString name = GetParam().path;
    ApplyFilterExtension(name, GetParam().filterIndex);
    EXPECT_EQ(name, GetParam().expected);
}

// Filter indexes start at 1: png, bmp, jpg, then txt. The ending is matched without regard to
// case, but only the selected format's own extension counts, and only at the very end of the name.
// Index 0 and indexes past the table leave the name unchanged; an empty name becomes just .png.
INSTANTIATE_TEST_SUITE_P(
    Names, FilterExtensionRule,
    testing::Values(ExtensionRow{"FirstSavePng", "/home/u/Waveform", 1, "/home/u/Waveform.png"},
                    ExtensionRow{"FirstSaveBmp", "/home/u/Waveform", 2, "/home/u/Waveform.bmp"},
                    ExtensionRow{"FirstSaveJpg", "/home/u/Waveform", 3, "/home/u/Waveform.jpg"},
                    ExtensionRow{"UpperCaseExtensionKept", "/scans/scan.JPG", 3, "/scans/scan.JPG"},
                    ExtensionRow{"OtherFormatsExtension", "/scans/waveform.jpg", 1,
                                 "/scans/waveform.jpg.png"},
                    ExtensionRow{"ExtensionInTheMiddle", "/scans/my.png.old", 1, "/scans/my.png.old"},
                    ExtensionRow{"ExtensionInTheFolder", "/my.png.d/trace", 1, "/my.png.d/trace"},
                    ExtensionRow{"JpegIsNotJpg", "/scans/a.jpeg", 3, "/scans/a.jpeg.jpg"},
                    ExtensionRow{"UpperCaseOtherFormat", "/scans/a.PNG", 2, "/scans/a.PNG.bmp"},
                    ExtensionRow{"EmptyName", "", 1, ".png"},
                    ExtensionRow{"IndexZero", "/scans/a", 0, "/scans/a"},
                    ExtensionRow{"RecordingText", "/scans/a", 4, "/scans/a.txt"},
                    ExtensionRow{"IndexPastTheTable", "/scans/a", int(SaveFormats().size()) + 1, "/scans/a"}),
    RowName());

struct FolderRow {
    std::string name;
    QString path;
    QString folder;
};

class SaveFolder : public testing::TestWithParam<FolderRow> {};

TEST_P(SaveFolder, IsTheTextBeforeTheLastSlash)
{
    EXPECT_EQ(SaveFolderOf(GetParam().path), GetParam().folder);
}

// Only a forward slash separates folders. A path whose only slash is the first gives "/", a bare
// name gives an empty folder, and a trailing slash gives the text before it.
INSTANTIATE_TEST_SUITE_P(
    Paths, SaveFolder,
    testing::Values(FolderRow{"Folder", "/scans/a.png", "/scans"},
                    FolderRow{"DeepFolder", "/home/u/Bilder/Waveform.png", "/home/u/Bilder"},
                    FolderRow{"Root", "/a.png", "/"}, FolderRow{"BareName", "a.png", ""},
                    FolderRow{"Empty", "", ""}, FolderRow{"TrailingSlash", "/scans/", "/scans"},
                    FolderRow{"Relative", "relative/dir/a.png", "relative/dir"},
                    FolderRow{"BackslashIsAName", "/scans\\dir/a.png", "/scans\\dir"}),
    RowName());

TEST(SaveRules, DialogFiltersAreInFilterIndexOrder)
{
    // This order has to match the filter indexes the rules above use.
    EXPECT_EQ(ImageFilter::DialogFilters(),
              QStringList({"PNG (*.png)", "BMP (*.bmp)", "JPG (*.jpg)", "TQ-5 recording (*.txt)"}));
}

// A format added to the save dialog is one the user guide and the manual
// tell of, by the name the dialog shows.
TEST(SaveRules, GuideAndManualNameEverySaveFormat)
{
    const QString guide = QString::fromUtf8(TestFiles::Read(TQ5_USER_GUIDE_PATH));
    // Backslashes are removed, so a name written with them in the manual's text still matches.
    const QString manual = QString::fromUtf8(TestFiles::Read(TQ5_PROGRAM_MANUAL_PATH)).remove('\\');
    ASSERT_FALSE(guide.isEmpty());
    ASSERT_FALSE(manual.isEmpty());
    for (const QString& filter : ImageFilter::DialogFilters()) {
        // The shown name is the text before " (", for example PNG.
        const QString name = filter.section(QStringLiteral(" ("), 0, 0);
        EXPECT_TRUE(guide.contains(name)) << name.toStdString();
        EXPECT_TRUE(manual.contains(name)) << name.toStdString();
    }
}
} // namespace
