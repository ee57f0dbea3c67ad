#pragma once

#include "WaveformImage.h"

#include <QString>

// What a line of the recording list turned out to be.
enum class RecordingLineKind {
    // 320 pairs of hexadecimal digits; the row has been filled.
    PictureRow,
    // Exactly "ZE": the recording ends here.
    EndMarker,
    // Starts with two hexadecimal digits but is not a whole picture row: too
    // short, or a pair further on is not hexadecimal. The device information
    // line and some port-search log lines look like this. The row is left
    // untouched and the drawing ends at this line, as at any line it cannot
    // draw; only the first two characters decide whether the line counts as
    // a log line, so this one does not.
    MalformedRow,
    // Anything else, such as a log line of the port search.
    OtherLine,
};

// Decodes one line of the recording list. Pair k of the first 640 characters
// is the palette index of picture column k; digits may be upper or lower
// case, and whatever follows the first 640 characters is ignored.
RecordingLineKind DecodeRecordingLine(const QString& line, PixelRow& row);
