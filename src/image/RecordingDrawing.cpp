/*
 * Clears the image, then plots decoded picture rows from the top, row n at n times the clamped dot
 * size, stopping at the first line of another kind.
 */
#include "RecordingDrawing.h"

#include "RecordingLine.h"
#include "WaveformImage.h"

int DrawRecordingLines(QImage& image, const QStringList& lines, int dotSize, bool reverseBW)
{
    if (!ClearWaveformImage(image, dotSize))
        return 0;
    const int s = ClampDotSize(dotSize);
    int rows = 0;
    PixelRow row;
    for (const QString& line : lines) {
        if (DecodeRecordingLine(line, row) != RecordingLineKind::PictureRow)
            break;
        PlotPixelRow(image, row, s, reverseBW, 0, rows * s);
        ++rows;
    }
    return rows;
}
