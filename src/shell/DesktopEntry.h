#pragma once

#include <QString>

// The text of a desktop entry that starts a program with arguments, written
// by the quoting and escaping rules of the freedesktop.org Desktop Entry
// specification, so that any path the program lies in comes back as one
// argument, byte for byte, and can neither end the line nor smuggle in a
// field code or another argument.

// One argument of an Exec line: always inside double quotes, with '"', '`',
// '$' and '\' escaped by a backslash, and '%' doubled.
QString QuoteExecArgument(const QString& argument);

// A value of type string: '\' doubled; newline, tab and carriage return as
// \n, \t and \r; a blank at either end as \s. Applied to whole values, after
// any quoting.
QString EscapeDesktopString(const QString& value);

// The autostart entry of the program: Type, Name, TryExec (the program's
// path, as a plain string), Exec (the program's path and the argument "ST"), Path (the folder to start in), Icon and the flag
// that keeps GNOME from treating it as disabled. Empty when a path holds a
// character no desktop entry can carry (another control character).
QString AutostartEntryText(const QString& programPath, const QString& workingFolder);
