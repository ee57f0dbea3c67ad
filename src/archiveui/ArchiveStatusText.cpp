#include "archiveui/ArchiveStatusText.h"

#include "archive/ArchiveService.h"

#include <QCoreApplication>
#include <QStringList>

QString ArchiveStatusText::Text(const ArchiveStatus& status)
{
    QStringList lines;
    if (!status.Refusal.isEmpty())
        lines << QCoreApplication::translate("ArchiveStatus", "The archive refused the recording: %1")
                     .arg(status.Refusal);
    if (status.Waiting > 0) {
        // Singular and plural as texts of their own: English is built in,
        // with no catalogue to give plural forms, and the five languages
        // share the rule (one, or more).
        QString waiting = status.Waiting == 1
                              ? QCoreApplication::translate("ArchiveStatus", "1 recording waiting for the archive")
                              : QCoreApplication::translate("ArchiveStatus", "%1 recordings waiting for the archive")
                                    .arg(status.Waiting);
        // Why they wait, unless the refusal above says it already.
        if (status.Refusal.isEmpty() && !status.Problem.isEmpty())
            waiting = QStringLiteral("%1 (%2)").arg(waiting, status.Problem);
        lines << waiting;
    } else if (!status.Problem.isEmpty()) {
        lines << status.Problem;
    }
    if (lines.isEmpty() && !status.LastStoredName.isEmpty())
        lines << QCoreApplication::translate("ArchiveStatus", "Stored in the archive: %1, %2")
                     .arg(status.LastStoredName, status.LastStoredAt.time().toString(QStringLiteral("HH:mm")));
    return lines.join(QLatin1Char('\n'));
}
