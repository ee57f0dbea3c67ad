#pragma once

#include <QString>
#include <QStringList>

// The n-th argument (1-based) of the command line, or "0" when there are
// fewer than n arguments.
QString GetArgument(const QStringList& arguments, int n);

// The first argument that starts the program hidden in the tray.
inline constexpr const char* StartInTrayArgument = "ST";
