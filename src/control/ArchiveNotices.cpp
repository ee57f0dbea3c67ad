/*
 * Builds the archive texts shown to the user, each a translatable template in the "ArchiveNotices"
 * context with the given values filled into its placeholders.
 */
#include "control/ArchiveNotices.h"

#include <QCoreApplication>

QString ArchiveNotices::SettingsUnusable(const QString& path, const QStringList& faults)
{
    // Each fault takes a line of its own after the path line, so two faults give three lines
    // before the advice.
    return QCoreApplication::translate("ArchiveNotices",
                                       "%1, section [Archive]:\n%2\nThese values cannot be used; mend them "
                                       "with Settings, Archive...")
        .arg(path, faults.join(QLatin1Char('\n')));
}

QString ArchiveNotices::SettingsNotSaved(const QString& reason)
{
    return QCoreApplication::translate("ArchiveNotices", "The archive's setup could not be saved:\n%1")
        .arg(reason);
}

QString ArchiveNotices::NotSent(const QString& reason)
{
    return QCoreApplication::translate("ArchiveNotices", "The recording was not sent to the archive:\n%1")
        .arg(reason);
}

QString ArchiveNotices::Refused(const QString& refusal)
{
    // The refusal comes first, followed by the line saying the recording waits in the outbox.
    return QCoreApplication::translate("ArchiveNotices",
                                       "%1\nThe recording waits in the outbox until the archive's setup is "
                                       "mended (Settings, Archive...).")
        .arg(refusal);
}
