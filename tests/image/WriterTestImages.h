#pragma once

#include <QByteArray>
#include <QIODevice>

#include <QImage>

#include <string>

// Images the writer tests encode and read back.
namespace WriterTestImages {
// A drawn Doppler recording at dot size 2 with its labels, in the program's
// own RGB32 format.
QImage Waveform();
// Odd sizes whose rows need padding in a bitmap file, in the print copy's
// 24-bit format; every pixel differs from its neighbours.
QImage Noise(int width, int height);
// A named image for tables of cases. The image is made when the row runs:
// drawing the labels needs the application, which rows registered before
// main() do not have yet.
struct ImageRow {
    std::string name;
    QImage (*make)();
};

// What one of our writers makes of the image (the test fails if it refuses).
using Writer = bool (*)(const QImage&, QIODevice&, QString*);
QByteArray Encode(Writer writer, const QImage& image);

// Largest difference of any channel of any pixel, and the mean absolute
// difference per channel.
struct Difference {
    int maximum = 0;
    double mean = 0;
};
Difference Compare(const QImage& a, const QImage& b);
} // namespace WriterTestImages
