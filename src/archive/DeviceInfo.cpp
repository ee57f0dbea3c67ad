/*
 * Reads a device information line as logged hex or as plain text. It counts as logged only when
 * its length is even, its bytes written back as hex equal the lower-cased line, and the bytes
 * begin with "IR".
 */
#include "archive/DeviceInfo.h"

#include <QByteArray>

DeviceInfo ParseDeviceInfo(const QString& line)
{
    DeviceInfo info;
    const QString trimmed = line.trimmed();
    const QByteArray bytes = QByteArray::fromHex(trimmed.toLatin1());
    const bool logged =
        trimmed.size() % 2 == 0 && bytes.toHex() == trimmed.toLatin1().toLower() && bytes.startsWith("IR");
    if (!logged) {
        // Plain text: the model as given, when it is printable.
        for (QChar c : trimmed)
            if (!c.isPrint())
                return info;
        info.Model = trimmed;
        return info;
    }
    // After "IR", "TQ5" then bytes 1 and 2 give Model "TQ5" and version "1.02"; the version needs
    // two bytes after a non-empty model.
    qsizetype at = 2;
    while (at < bytes.size() && bytes[at] >= 0x21 && bytes[at] <= 0x7e)
        info.Model += QChar(bytes[at++]);
    if (!info.Model.isEmpty() && at + 1 < bytes.size())
        info.SoftwareVersion =
            QStringLiteral("%1.%2").arg(quint8(bytes[at])).arg(quint8(bytes[at + 1]), 2, 10, QChar('0'));
    return info;
}
