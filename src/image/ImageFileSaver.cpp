/*
 * Resolves a save-dialog filter index to a SaveFormat and writes the waveform through that
 * format's writer. The output goes either straight to a device or, through ReplaceFileContent, to
 * a path. An image saved on its own takes the same path, paired with an empty string list, and
 * only picture formats accept it.
 */
#include "ImageFileSaver.h"

#include "FileReplace.h"
#include "ImageRows.h"

namespace {
const SaveFormat* KnownFormat(int filterIndex, bool pictureOnly, QString* errorText)
{
    const SaveFormat* format = SaveFormatAt(filterIndex);
    // A missing row and, when only pictures are allowed, a non-picture row give the same message.
    if (!format || (pictureOnly && !format->picture)) {
        ImageRows::SetError(errorText, QStringLiteral("Unknown image format %1").arg(filterIndex));
        return nullptr;
    }
    return format;
}

bool Save(const SavedWaveform& waveform, const QString& path, const SaveFormat& format, QString* errorText)
{
    // The lambda captures waveform and format by reference; ReplaceFileContent calls it before
    // returning, while both still exist.
    return ReplaceFileContent(
        path, [&](QIODevice& device, QString* why) { return format.write(waveform, device, why); },
        errorText);
}
} // namespace

bool WriteWaveformFile(const SavedWaveform& waveform, QIODevice& device, int filterIndex, QString* errorText)
{
    const SaveFormat* format = KnownFormat(filterIndex, false, errorText);
    return format && format->write(waveform, device, errorText);
}

bool SaveWaveformFile(const SavedWaveform& waveform, const QString& path, int filterIndex, QString* errorText)
{
    const SaveFormat* format = KnownFormat(filterIndex, false, errorText);
    return format && Save(waveform, path, *format, errorText);
}

bool SaveImageFile(const QImage& image, const QString& path, int filterIndex, QString* errorText)
{
    const QStringList none;
    const SaveFormat* format = KnownFormat(filterIndex, true, errorText);
    return format && Save({image, none}, path, *format, errorText);
}
