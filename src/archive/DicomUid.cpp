/*
 * Makes a version 4 UUID from 128 system-random bits and writes it as a decimal number under 2.25.
 */
#include "archive/DicomUid.h"

#include <QRandomGenerator>

#include <array>

QString NewDicomUid()
{
    std::array<quint32, 4> words;
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    std::array<quint8, 16> bytes;
    for (int i = 0; i < 16; ++i)
        bytes[i] = quint8(words[i / 4] >> (8 * (i % 4)));
    bytes[6] = quint8((bytes[6] & 0x0f) | 0x40); // version 4
    bytes[8] = quint8((bytes[8] & 0x3f) | 0x80); // RFC 4122 variant
    // The 16 bytes are read as one big-endian 128-bit number.
    unsigned __int128 value = 0;
    for (quint8 b : bytes)
        value = (value << 8) | b;
    // The UUID as one unsigned decimal number, without leading zeros.
    QString digits;
    do {
        digits.prepend(QChar('0' + int(value % 10)));
        value /= 10;
    } while (value != 0);
    return QStringLiteral("2.25.") + digits;
}
