#pragma once

#include <QString>

// What the user is told when a print could not be done: a print to a file
// that was not written, a print system that does not answer. Every text is
// in the catalogues.
namespace PrintNotices {
// Print to File failed; reason as the file writing gives it. The file that
// was there is left as it was.
QString FileNotWritten(const QString& path, const QString& reason);
// The print server took no answer within the bound; server as the print
// system names it.
QString PrintSystemSilent(const QString& server);
} // namespace PrintNotices
