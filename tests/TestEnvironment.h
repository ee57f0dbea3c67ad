#pragma once

#include <QByteArray>
#include <QString>

// Every test process runs in a private folder of its own: HOME, the XDG
// folders and the current directory all point inside it, so no test ever
// touches the user's files or another test's.
namespace TestEnvironment {
// Creates the private folder and points the environment at it. Called once by
// the test main before anything else.
void Install();
// The private folder of this process.
QString Root();
// A fresh, empty folder inside the private folder.
QString NewFolder(const QString& prefix);
// Makes a fresh folder the current one, as a program started there finds
// it: the main window reads and writes its settings file there. `settings`,
// when given, is that file's text. Returns the folder.
QString StartIn(const QByteArray& settings = {});
} // namespace TestEnvironment
