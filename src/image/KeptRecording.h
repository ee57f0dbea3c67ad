#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Every recording received from the device is also kept as a recording file,
// so that neither closing to the tray (which clears the display) nor a crash
// loses it: <folder>/<yyyy-MM-dd>/<HH-mm-ss>.txt, in the format the save's
// "TQ-5 recording" writes, so the program opens it again as any recording.
namespace KeptRecording {
// The name a recording received at that moment gets in folder: the first of
// <HH-mm-ss>.txt, <HH-mm-ss>-2.txt, ... that does not exist yet, so that a
// kept recording is never overwritten.
QString PathFor(const QString& folder, const QDateTime& received);
// Writes the recording's picture rows and "ZE" there, whole or not at all.
// False, with the reason in errorText, when the folder is empty (it could
// not be had), the lines hold no recording or the file could not be written;
// keptPath receives the file's path either way.
bool Keep(const QString& folder, const QStringList& lines, const QDateTime& received, QString* keptPath,
          QString* errorText);
} // namespace KeptRecording
