/*
 * Turns patient and worklist data into the texts the send dialog shows, and reads a hand-typed
 * birth date back. Dates go out and come in through the one IsoDate format, so a date shown by
 * Date parses again in ParseBirthDate unchanged. InFull builds on Date, Sex and Procedure, one
 * fact per line, and every text is looked up in the "PatientText" translation context.
 */
#include "archiveui/PatientText.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
// QT_TRANSLATE_NOOP only marks a string for extraction; the lookup happens here at run time, so
// the context must stay "PatientText" or no translation is found.
QString Tr(const char* text)
{
    return QCoreApplication::translate("PatientText", text);
}
const QString IsoDate = QStringLiteral("yyyy-MM-dd");
} // namespace

QString PatientText::Date(const QDate& date)
{
    // An invalid or null date gives an empty string, so a missing birth date leaves its cell or
    // line empty rather than showing a bogus day.
    return date.isValid() ? date.toString(IsoDate) : QString();
}

QString PatientText::Sex(const QString& code)
{
    if (code == QLatin1String("M"))
        return Tr(QT_TRANSLATE_NOOP("PatientText", "male"));
    if (code == QLatin1String("F"))
        return Tr(QT_TRANSLATE_NOOP("PatientText", "female"));
    if (code == QLatin1String("O"))
        return Tr(QT_TRANSLATE_NOOP("PatientText", "other"));
    // Any other code, the empty one included, comes back unchanged.
    return code;
}

QString PatientText::Procedure(const WorklistItem& item)
{
    // Example: requested "" and step "Knee MRI" gives "Knee MRI"; with both empty the result is
    // empty, and InFull then leaves the line out.
    return item.RequestedProcedureDescription.isEmpty() ? item.ScheduledProcedureStepDescription
                                                        : item.RequestedProcedureDescription;
}

QString PatientText::InFull(const PatientChoice& choice)
{
    const PatientIdentity& p = choice.Patient;
    QStringList lines;
    // Name and patient ID are always listed, even when empty; every later line appears only when
    // it has a value.
    lines << p.DisplayName();
    lines << Tr(QT_TRANSLATE_NOOP("PatientText", "Patient ID: %1")).arg(p.PatientID);
    if (p.BirthDate.isValid())
        lines << Tr(QT_TRANSLATE_NOOP("PatientText", "Born: %1")).arg(Date(p.BirthDate));
    if (!p.Sex.isEmpty())
        lines << Tr(QT_TRANSLATE_NOOP("PatientText", "Sex: %1")).arg(Sex(p.Sex));
    if (choice.Scheduled) {
        const WorklistItem& item = *choice.Scheduled;
        if (!item.AccessionNumber.isEmpty())
            lines << Tr(QT_TRANSLATE_NOOP("PatientText", "Accession number: %1")).arg(item.AccessionNumber);
        if (!Procedure(item).isEmpty())
            lines << Tr(QT_TRANSLATE_NOOP("PatientText", "Procedure: %1")).arg(Procedure(item));
        if (item.ScheduledStart.isValid())
            lines << Tr(QT_TRANSLATE_NOOP("PatientText", "Scheduled: %1"))
                         .arg(item.ScheduledStart.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    } else {
        // Every choice without a scheduled step gets this line, which includes archive patients,
        // whom SendDialog also builds without one.
        lines << Tr(QT_TRANSLATE_NOOP("PatientText", "Entered by hand: a new study"));
    }
    return lines.join(QLatin1Char('\n'));
}

QDate PatientText::ParseBirthDate(const QString& text, QString* fault)
{
    // Blank text is no date and no fault: fault is left untouched, so the caller must pass it
    // empty to tell "none" from "wrong". fault is written through without a check, so it must not
    // be null.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QDate date = QDate::fromString(trimmed, IsoDate);
    if (!date.isValid()) {
        *fault = Tr(QT_TRANSLATE_NOOP("PatientText", "The birth date is not a date of the form YYYY-MM-DD."));
        return {};
    }
    // Compared with the local current date, so today itself is accepted.
    if (date > QDate::currentDate()) {
        *fault = Tr(QT_TRANSLATE_NOOP("PatientText", "The birth date lies in the future."));
        return {};
    }
    return date;
}
