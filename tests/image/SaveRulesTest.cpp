#include "image/SaveRules.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {
struct ExtensionCase {
    QString name;
    int filterIndex;
    QString expected;
};

TEST(SaveRules, ApplyFilterExtensionAppendsOnlyWhenTheNameLacksIt)
{
    const ExtensionCase cases[] = {
        {"/home/u/Waveform", 1, "/home/u/Waveform.png"},
        {"/home/u/Waveform", 2, "/home/u/Waveform.bmp"},
        {"/home/u/Waveform", 3, "/home/u/Waveform.jpg"},
        {"/scans/scan.JPG", 3, "/scans/scan.JPG"},
        {"/scans/waveform.jpg", 1, "/scans/waveform.jpg.png"},
        {"/scans/my.png.old", 1, "/scans/my.png.old"},
        {"/my.png.d/trace", 1, "/my.png.d/trace"},
        {"/scans/a.jpeg", 3, "/scans/a.jpeg.jpg"},
        {"/scans/a.PNG", 2, "/scans/a.PNG.bmp"},
        {"", 1, ".png"},
        {"/scans/a", 0, "/scans/a"},
        {"/scans/a", 4, "/scans/a"},
    };
    for (const ExtensionCase& c : cases) {
        QString name = c.name;
        ApplyFilterExtension(name, c.filterIndex);
        EXPECT_EQ(name, c.expected) << c.name.toStdString() << " / " << c.filterIndex;
    }
}

TEST(SaveRules, SaveFolderOfTakesTheTextBeforeTheLastSlash)
{
    const std::pair<QString, QString> cases[] = {
        {"/scans/a.png", "/scans"},
        {"/home/u/Bilder/Waveform.png", "/home/u/Bilder"},
        {"/a.png", "/"},
        {"a.png", ""},
        {"", ""},
        {"/scans/", "/scans"},
        {"relative/dir/a.png", "relative/dir"},
        {"/scans\\dir/a.png", "/scans\\dir"},
    };
    for (const auto& [path, folder] : cases)
        EXPECT_EQ(SaveFolderOf(path), folder) << path.toStdString();
}

TEST(SaveRules, DialogFiltersAreInFilterIndexOrder)
{
    EXPECT_EQ(ImageFilter::DialogFilters(), QStringList({"PNG (*.png)", "BMP (*.bmp)", "JPG (*.jpg)"}));
    EXPECT_EQ(FilterExtension(ImageFilter::Png), ".png");
    EXPECT_EQ(FilterExtension(ImageFilter::Bmp), ".bmp");
    EXPECT_EQ(FilterExtension(ImageFilter::Jpeg), ".jpg");
}
} // namespace
