/*
 * Builds the translated texts shown when a print fails, each filled in with the path, reason or
 * server it is given.
 */
#include "control/PrintNotices.h"

#include <QCoreApplication>

namespace {
// The texts are marked where they are written, so that lupdate finds them.
QString Text(const char* text)
{
    // The lookup runs at call time under the "PrintNotices" context, the same one the
    // QT_TRANSLATE_NOOP marks name, so the language in force is used.
    return QCoreApplication::translate("PrintNotices", text);
}
} // namespace

QString PrintNotices::FileNotWritten(const QString& path, const QString& reason)
{
    // Both values go in through one arg call, so a "%2" inside the path is not replaced by the
    // reason.
    return Text(QT_TRANSLATE_NOOP("PrintNotices", "%1: %2\nThe printed file was not written; a file that "
                                                  "was there is left as it was."))
        .arg(path, reason);
}

QString PrintNotices::PrintSystemSilent(const QString& server)
{
    return Text(QT_TRANSLATE_NOOP("PrintNotices", "The print system (%1) does not answer. Nothing was "
                                                  "printed; try again once the printer is back."))
        .arg(server);
}
