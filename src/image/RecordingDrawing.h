#pragma once

#include <QImage>
#include <QStringList>

// Draws a whole recording list in one go, as the main window's drawing does
// row by row: clears the image for the dot size, then plots the lines from
// the first on until one is not a picture row (the end marker, a log line, a
// malformed row). Returns the number of rows drawn; the image is null when it
// could not be allocated.
int DrawRecordingLines(QImage& image, const QStringList& lines, int dotSize, bool reverseBW);
