#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Whole files for tests that check what the program wrote or give it a file.
namespace TestFiles {
// The file's bytes; empty when it cannot be read.
QByteArray Read(const QString& path);
// Creates or replaces the file; fails the running test when it cannot.
void Write(const QString& path, const QByteArray& bytes);
// Everything in the folder, hidden entries too, sorted by name: what a
// failed write must not leave behind.
QStringList Entries(const QString& folder);
} // namespace TestFiles
