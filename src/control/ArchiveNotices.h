#pragma once

#include <QString>
#include <QStringList>

// What the user is told about the archive outside its dialogs: values in the
// settings file it cannot use, a setup that could not be written, a
// recording that could not be sent, and the archive's refusal.
namespace ArchiveNotices {
// faults as ReadArchiveSettings gives them, "<Key>: <reason>".
QString SettingsUnusable(const QString& path, const QStringList& faults);
QString SettingsNotSaved(const QString& reason);
QString NotSent(const QString& reason);
// refusal: the archive's refusal as the service words it, a whole sentence.
QString Refused(const QString& refusal);
} // namespace ArchiveNotices
