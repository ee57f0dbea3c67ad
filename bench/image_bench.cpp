// How fast the waveform image is drawn and written: a full 240-row recording
// decoded and plotted at dot size 2, then the labelled image written as PNG
// (libpng, level 7, Sub filter), BMP (Qt) and JPEG (libjpeg, quality 90),
// from the window's RGB32 image and from the print copy's 24-bit pixels.
#include "TestPicture.h"
#include "image/AnnotationHeader.h"
#include "image/BmpWriter.h"
#include "image/JpegWriter.h"
#include "image/PngWriter.h"
#include "image/RecordingDrawing.h"
#include "image/RecordingLine.h"
#include "image/WaveformImage.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {
constexpr int kDotSize = 2;

// The simulated device's picture, as the protocol keeps it.
QStringList Recording()
{
    // Each byte of the picture becomes two lowercase hex digits, high nibble first, so 0xA7
    // becomes "a7" and a row of kPictureColumns bytes becomes a line twice as long.
    static const char digits[] = "0123456789abcdef";
    const std::vector<uint8_t> picture = BuiltInTestPicture();
    QStringList lines;
    for (int r = 0; r < kPictureRows; ++r) {
        QString line;
        for (int c = 0; c < kPictureColumns; ++c) {
            const uint8_t v = picture[static_cast<size_t>(r * kPictureColumns + c)];
            line += QLatin1Char(digits[v >> 4]);
            line += QLatin1Char(digits[v & 15]);
        }
        lines << line;
    }
    // The list ends with "ZE" after the kPictureRows picture lines; the decode-only timing below
    // stops at kPictureRows, so it never decodes this line.
    lines << QStringLiteral("ZE");
    return lines;
}

// Median and best of runs, in milliseconds.
struct Timing {
    double median;
    double best;
};

// Runs work the given number of times and sorts the durations; with 30 runs the median is element
// 15, the upper middle. runs must be at least 1, since the results are indexed.
Timing Measure(int runs, const std::function<void()>& work)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.front()};
}

// Encodes into an in-memory buffer, so disk speed is not part of the timing. A failed write prints
// the writer's message and ends the program with status 1, so no timing ever covers a failed
// write.
QByteArray OurFile(const QImage& image, bool (*writer)(const QImage&, QIODevice&, QString*))
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString error;
    if (!writer(image, buffer, &error)) {
        std::fprintf(stderr, "writer failed: %s\n", qPrintable(error));
        std::exit(1);
    }
    return buffer.data();
}
} // namespace

int main(int argc, char** argv)
{
    // Offscreen only when the caller has chosen no platform; a platform already set is kept.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    const QStringList lines = Recording();

    QImage image;
    // All 200 runs draw into the same image, so afterwards it holds the last drawing; its size is
    // what gets printed, and it is the base for the encoders.
    const Timing draw = Measure(200, [&] { DrawRecordingLines(image, lines, kDotSize, false); });
    PixelRow row;
    const Timing decode = Measure(200, [&] {
        for (int i = 0; i < kPictureRows; ++i)
            DecodeRecordingLine(lines[i], row);
    });
    std::printf("Full recording at dot size %d (%dx%d): decode + plot median %.3f ms, best %.3f ms "
                "(decoding alone %.3f ms)\n",
                kDotSize, image.width(), image.height(), draw.median, draw.best, decode.median);

    // The header is added after the drawing timings, so they leave it out, while every encoder
    // gets the labelled image.
    DrawAnnotationHeader(image, true, "Name:", "Date:", "Notes:");
    const QImage rgb888 = image.convertToFormat(QImage::Format_RGB888);
    const int runs = 30;

    QByteArray png;
    // Only the RGB32 result is kept, for its byte count; the 24-bit output is thrown away.
    const Timing ourPng = Measure(runs, [&] { png = OurFile(image, WritePng); });
    const Timing ourPng888 = Measure(runs, [&] { OurFile(rgb888, WritePng); });
    std::printf("PNG, level 7, Sub filter:\n");
    std::printf("  from the RGB32 image      median %7.3f ms  best %7.3f ms  %7lld bytes\n", ourPng.median,
                ourPng.best, (long long)png.size());
    std::printf("  from 24-bit pixels        median %7.3f ms  best %7.3f ms\n", ourPng888.median,
                ourPng888.best);

    QByteArray bmp;
    const Timing ourBmp = Measure(runs, [&] { bmp = OurFile(image, WriteBmp); });
    QByteArray jpeg;
    const Timing ourJpeg = Measure(runs, [&] { jpeg = OurFile(image, WriteJpeg); });
    std::printf("BMP 24-bit:  median %7.3f ms  %7lld bytes\n", ourBmp.median, (long long)bmp.size());
    std::printf("JPEG q90:    median %7.3f ms  %7lld bytes\n", ourJpeg.median, (long long)jpeg.size());
    return 0;
}
