#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Files as the tests write and inspect them.
namespace TestFiles {
// The whole file, or an empty array when it cannot be read.
QByteArray Read(const QString& path);
// Writes the content as the whole file; the test fails if it cannot.
void Write(const QString& path, const QByteArray& content);
// Everything in the folder, hidden entries too, sorted by name: what a
// failed write must not leave behind.
QStringList Entries(const QString& folder);
} // namespace TestFiles
