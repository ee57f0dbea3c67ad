#pragma once

#include <QString>
#include <QStringList>

// The save dialog's filter index: which file format the user picked.
namespace ImageFilter {
constexpr int Png = 1;
constexpr int Bmp = 2;
constexpr int Jpeg = 3;

// "PNG (*.png)", "BMP (*.bmp)", "JPG (*.jpg)", in filter-index order.
QStringList DialogFilters();
} // namespace ImageFilter

// ".png", ".bmp" or ".jpg" for filter index 1, 2 or 3; empty for others.
QString FilterExtension(int filterIndex);

// Appends the filter's extension unless the lower-cased name already holds it
// anywhere, so "scan.JPG" and "my.png.old" keep their names.
void ApplyFilterExtension(QString& name, int filterIndex);

// The folder of a saved file, to open the next save dialog in: the text
// before the last "/", "/" for a file at the root, "" for a bare name.
QString SaveFolderOf(const QString& path);
