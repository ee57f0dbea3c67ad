/*
 * Checks a value against its kind. MaxBytes gives the UTF-8 byte limit, and Fault tests the length
 * before any character and returns the first rule broken. NameComponentFault adds the name
 * delimiters to the person name rules.
 */
#include "archive/DicomValueRules.h"

#include <QCoreApplication>

namespace {
QString TooLong(int bytes, int limit)
{
    return QCoreApplication::translate("Archive", "is %1 bytes long; at most %2 fit").arg(bytes).arg(limit);
}

// The C0 controls, DEL, and the C1 range 0x80 to 0x9f.
bool IsControl(QChar c)
{
    return c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0);
}
} // namespace

int DicomValueRules::MaxBytes(Kind kind)
{
    switch (kind) {
    case Kind::CS:
    case Kind::SH:
        return 16;
    case Kind::LO:
    case Kind::PN:
    case Kind::UI:
        return 64;
    case Kind::LT:
        return 10240;
    }
    // Reached only for a value outside the enum; then any non-empty value is too long.
    return 0;
}

QString DicomValueRules::Fault(Kind kind, const QString& value)
{
    // Bytes, not characters: "Müller" is 6 characters but 7 bytes, since ü takes two.
    const int bytes = int(value.toUtf8().size());
    if (bytes > MaxBytes(kind))
        return TooLong(bytes, MaxBytes(kind));
    for (QChar c : value) {
        switch (kind) {
        case Kind::CS:
            // The digit test is kept to ASCII, as isDigit also accepts other scripts' digits.
            if (!(c.isDigit() && c.unicode() < 0x80) && !(c >= 'A' && c <= 'Z') && c != ' ' && c != '_')
                return QCoreApplication::translate(
                    "Archive", "may hold only capital letters A-Z, digits, spaces and underscores");
            break;
        case Kind::UI:
            if (!(c >= '0' && c <= '9') && c != '.')
                return QCoreApplication::translate("Archive", "may hold only digits and dots");
            break;
        case Kind::LT:
            // Line feed, carriage return and form feed are the only controls long text may hold.
            if (IsControl(c) && c != '\n' && c != '\r' && c != '\f')
                return QCoreApplication::translate("Archive", "holds a control character");
            break;
        case Kind::PN:
            if (c == '\\')
                return QCoreApplication::translate("Archive", "holds a backslash");
            if (IsControl(c))
                return QCoreApplication::translate("Archive", "holds a control character");
            break;
        case Kind::SH:
        case Kind::LO:
            if (c == '\\')
                return QCoreApplication::translate("Archive", "holds a backslash");
            if (IsControl(c))
                return QCoreApplication::translate("Archive", "holds a control character");
            break;
        }
    }
    return {};
}

QString DicomValueRules::NameComponentFault(const QString& component)
{
    // The delimiters are named first. The general person name rules, including the 64-byte limit,
    // then apply to this one component.
    for (QChar c : component)
        if (c == '^' || c == '=' || c == '\\')
            return QCoreApplication::translate("Archive",
                                               "holds \"%1\", which separates the parts of a name in DICOM")
                .arg(c);
    return Fault(Kind::PN, component);
}
