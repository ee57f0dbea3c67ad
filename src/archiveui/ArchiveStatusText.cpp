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
        QString waiting = QCoreApplication::translate("ArchiveStatus", "%n recording(s) waiting for the archive",
                                                      nullptr, status.Waiting);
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
