#include "shell/IniFile.h"

#include "shell/FileWrite.h"

#include "platform/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {
// Values are UTF-8; a file written by a program that used the Windows code
// page still reads as the text it meant, as Latin-1.
QString DecodeValue(const std::string& bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    const QByteArrayView view(bytes.data(), qsizetype(bytes.size()));
    QString text = utf8(view);
    if (utf8.hasError())
        text = QString::fromLatin1(view);
    return text;
}
} // namespace

IniFile::IniFile(const QString& path) : path_(path)
{
    std::string bytes;
    std::string reason;
    if (!QFileInfo::exists(path)) {
        // A name that leads nowhere (a loop of links) is not a missing file:
        // it could not be written at the end either.
        if (!RegularFile::Reachable(QFile::encodeName(path).toStdString(), reason))
            keepReason_ = QString::fromLocal8Bit(reason);
        return;
    }
    // The size the file claims is not trusted: the bytes read are counted.
    switch (RegularFile::Read(QFile::encodeName(path).toStdString(), MaxFileBytes, bytes, reason)) {
    case RegularFile::ReadResult::Read:
        text_ = IniText(bytes);
        return;
    case RegularFile::ReadResult::TooLarge:
        keepReason_ =
            QStringLiteral("is larger than %1 bytes, too large for a settings file").arg(MaxFileBytes);
        return;
    case RegularFile::ReadResult::Refused:
    case RegularFile::ReadResult::Failed:
        keepReason_ = QString::fromLocal8Bit(reason);
        return;
    }
}

bool IniFile::SectionHasValues(const QString& section) const
{
    return text_.SectionHasValues(section.toStdString());
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& fallback) const
{
    const auto value = text_.Value(section.toStdString(), key.toStdString());
    if (!value)
        return fallback;
    QString text = DecodeValue(*value);
    if (text.size() > MaxValueLength) {
        // Never end on the first half of a surrogate pair.
        const bool splitsPair = text.at(MaxValueLength - 1).isHighSurrogate();
        text.truncate(MaxValueLength - (splitsPair ? 1 : 0));
    }
    return text;
}

int IniFile::ReadInteger(const QString& section, const QString& key, int fallback) const
{
    const auto value = text_.Value(section.toStdString(), key.toStdString());
    if (!value)
        return fallback;
    return ParseIniInteger(*value).value_or(fallback);
}

bool IniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    if (!text_.SetValue(section.toStdString(), key.toStdString(), value.toStdString()))
        return false;
    changed_ = true;
    return true;
}

void IniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, QString::number(value));
}

bool IniFile::UpdateFile(QString* errorText)
{
    if (!changed_)
        return true;
    if (!keepReason_.isEmpty()) {
        if (errorText)
            *errorText = path_ + ": " + keepReason_ + "; left as it was";
        return false;
    }
    const std::string bytes = text_.Bytes();
    if (!WriteWholeFile(path_, QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())), errorText))
        return false;
    changed_ = false;
    return true;
}
