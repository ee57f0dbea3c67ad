/*
 * Builds recordings and images for the tests. Row samples a PixelAt function for each column, Line
 * writes each value as two lower-case hex digits, and Recording joins the rows and ends them with
 * ZE. DopplerPixel supplies a synthetic pattern, and Draw plots lines with the program's own
 * decoder and plotter.
 */
#include "TestRecording.h"

#include "image/RecordingLine.h"

#include <cmath>

QString TestRecording::Line(const PixelRow& row)
{
    static const char digits[] = "0123456789abcdef";
    QString line;
    line.reserve(2 * kPictureColumns);
    for (uint8_t value : row) {
        // High nibble first: 60 is written as 3c.
        line += QLatin1Char(digits[value >> 4]);
        line += QLatin1Char(digits[value & 15]);
    }
    return line;
}

PixelRow TestRecording::Row(int pictureRow, const PixelAt& pixel)
{
    PixelRow row;
    for (int c = 0; c < kPictureColumns; ++c)
        row[c] = pixel(c, pictureRow);
    return row;
}

QStringList TestRecording::Recording(const PixelAt& pixel, int rows)
{
    QStringList lines;
    for (int r = 0; r < rows; ++r)
        lines << Line(Row(r, pixel));
    lines << QStringLiteral("ZE");
    return lines;
}

uint8_t TestRecording::DopplerPixel(int column, int row)
{
    // Row 180 is the baseline at 255, and grid lines every 40 rows and every 64 columns take 7;
    // the baseline wins where they cross.
    if (row == 180)
        return 255;
    if (row % 40 == 0 || column % 64 == 0)
        return 7;
    // One heartbeat every 80 columns: a fast rise and a slow fall.
    const double phase = (column % 80) / 80.0;
    // The envelope rises from 0 to 1 over the first 16 columns of each 80-column period and falls
    // back over the other 64. At column 8, phase is 0.1 and envelope 0.5, so the height is 75.
    const double envelope = phase < 0.2 ? phase / 0.2 : 1.0 - (phase - 0.2) / 0.8;
    const int height = int(150 * envelope);
    const int depth = 180 - row;
    if (depth <= 0 || depth > height)
        return 0;
    // Red through yellow to blue with the distance from the envelope.
    const double t = double(depth) / std::max(height, 1);
    // With depth 60 and height 75, t = 0.8 is not above 0.8, so the value is 251.
    if (t > 0.8)
        return 249;
    if (t > 0.5)
        return 251;
    if (t > 0.25)
        return 250;
    return 252;
}

QImage TestRecording::Draw(const QStringList& lines, int dotSize, bool reverseBW)
{
    QImage image;
    ClearWaveformImage(image, dotSize);
    int plotY = 0;
    for (const QString& line : lines) {
        PixelRow row;
        if (DecodeRecordingLine(line, row) != RecordingLineKind::PictureRow)
            break;
        PlotPixelRow(image, row, dotSize, reverseBW, 0, plotY);
        plotY += dotSize;
    }
    return image;
}

QRgb TestRecording::PictureColour(const QImage& image, int dotSize, int column, int row)
{
    // The picture starts 2 pixels in, and this reads the top-left pixel of the dot.
    return image.pixel(2 + column * dotSize, 2 + row * dotSize);
}
