#include "shell/DesktopEntry.h"

#include <algorithm>

namespace {
// Tab, newline and carriage return have escapes; no other control character
// can be written into a desktop entry at all.
bool HasUnwritableCharacter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0x7f;
    });
}
} // namespace

QString QuoteExecArgument(const QString& argument)
{
    QString quoted = QStringLiteral("\"");
    for (QChar c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        else if (c == '%')
            quoted += '%';
        quoted += c;
    }
    return quoted + '"';
}

QString EscapeDesktopString(const QString& value)
{
    QString escaped;
    escaped.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // Readers may trim blanks at either end of a value.
        if (c == ' ' && (i == 0 || i == value.size() - 1)) {
            escaped += QStringLiteral("\\s");
            continue;
        }
        switch (c.unicode()) {
        case '\\':
            escaped += QStringLiteral("\\\\");
            break;
        case '\n':
            escaped += QStringLiteral("\\n");
            break;
        case '\t':
            escaped += QStringLiteral("\\t");
            break;
        case '\r':
            escaped += QStringLiteral("\\r");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

QString AutostartEntryText(const QString& programPath, const QString& workingFolder)
{
    if (HasUnwritableCharacter(programPath) || HasUnwritableCharacter(workingFolder))
        return QString();
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=TQ-5 Print\n") +
           // Once the program is removed, the desktop skips the entry instead
           // of trying to start a missing program at every log-in.
           "TryExec=" + EscapeDesktopString(programPath) + '\n' +
           "Exec=" + EscapeDesktopString(QuoteExecArgument(programPath) + " ST") + '\n' +
           "Path=" + EscapeDesktopString(workingFolder) + '\n' +
           QStringLiteral("Icon=tq5print\n"
                          "X-GNOME-Autostart-enabled=true\n");
}
