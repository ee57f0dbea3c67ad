#pragma once

#include "SaveFormats.h"

#include <QString>

// The extension of the save format at a filter index (".png"); empty for an
// index outside the table.
QString FilterExtension(int filterIndex);

// Appends the filter's extension unless the lower-cased name already holds it
// anywhere, so "scan.JPG" and "my.png.old" keep their names.
void ApplyFilterExtension(QString& name, int filterIndex);

// The folder of a saved file, to open the next save dialog in: the text
// before the last "/", "/" for a file at the root, "" for a bare name.
QString SaveFolderOf(const QString& path);
