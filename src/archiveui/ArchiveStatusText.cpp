#include "archiveui/ArchiveStatusText.h"

#include "archive/ArchiveService.h"

#include <QCoreApplication>
#include <QStringList>

QString ArchiveStatusText::Text(const ArchiveStatus& status)
{
    // The refusal and the passing problem come as whole sentences in the
    // archive's words ("The archive refused the recording: ...").
    QStringList lines;
    if (!status.Refusal.isEmpty())
        lines << status.Refusal;
    if (status.Waiting > 0)
        // Singular and plural as texts of their own: English is built in,
        // with no catalogue to give plural forms, and the five languages
        // share the rule (one, or more).
        lines << (status.Waiting == 1
                      ? QCoreApplication::translate("ArchiveStatus", "1 recording waiting for the archive")
                      : QCoreApplication::translate("ArchiveStatus", "%1 recordings waiting for the archive")
                            .arg(status.Waiting));
    if (status.Refusal.isEmpty() && !status.Problem.isEmpty())
        lines << status.Problem;
    if (lines.isEmpty() && !status.LastStoredName.isEmpty())
        lines << QCoreApplication::translate("ArchiveStatus", "Stored in the archive: %1, %2")
                     .arg(status.LastStoredName,
                          status.LastStoredAt.time().toString(QStringLiteral("HH:mm")));
    return lines.join(QLatin1Char('\n'));
}
