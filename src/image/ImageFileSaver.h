#pragma once

#include "SaveFormats.h"

#include <QIODevice>
#include <QImage>
#include <QString>

// Writes the waveform in the format of the save dialog's filter index (a row
// of SaveFormats()) to a device: the image for a picture format, the
// recording for the recording text. False for an unknown index or when
// writing fails, with the reason in errorText (may be null).
bool WriteWaveformFile(const SavedWaveform& waveform, QIODevice& device, int filterIndex, QString* errorText);

// Saves the waveform under path in the format of the filter index, the way
// ReplaceFileContent puts a file in place: through a temporary file where
// the folder allows one, so a failed save (no permission, disk full, no
// recording to keep) leaves no partial file and an existing file as it was.
bool SaveWaveformFile(const SavedWaveform& waveform, const QString& path, int filterIndex,
                      QString* errorText);

// Saves an image alone, in a picture format; a format that is no picture is
// refused like an unknown one.
bool SaveImageFile(const QImage& image, const QString& path, int filterIndex, QString* errorText);
