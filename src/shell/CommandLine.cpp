#include "shell/CommandLine.h"

QString GetArgument(const QStringList& arguments, int n)
{
    // arguments[0] is the program itself.
    if (n < 1 || n >= arguments.size())
        return QStringLiteral("0");
    return arguments.at(n);
}
