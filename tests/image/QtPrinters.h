#pragma once

#include <QImage>
#include <QString>

#include <ostream>

// Readable failure messages for the Qt types the image tests compare.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QImage& image, std::ostream* os)
{
    *os << "QImage " << image.width() << "x" << image.height() << " format " << int(image.format());
}
