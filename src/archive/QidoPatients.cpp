/*
 * Reads a QIDO-RS study search answer into a list of patients and matches what the user typed
 * against them. ReadQidoStudies takes each study's patient fields from their first value and skips
 * studies without a patient ID or family name. It folds the rest in through MergePatient, so one
 * patient appears once, with the latest study date. NameHolds and IdHolds compare through Plain,
 * which drops case and accents on both sides.
 */
#include "archive/QidoPatients.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {
QJsonValue First(const QJsonObject& study, const char* tag)
{
    // DICOM JSON keys are the tag's eight hex digits; only the first entry of its Value array is
    // used.
    return study.value(QLatin1String(tag)).toObject().value(QLatin1String("Value")).toArray().first();
}

QDate Date(const QJsonObject& study, const char* tag)
{
    // A missing or malformed date gives a null QDate.
    return QDate::fromString(First(study, tag).toString(), QStringLiteral("yyyyMMdd"));
}
} // namespace

void MergePatient(ArchivePatients& into, const ArchivePatient& found)
{
    // Patients are the same only when ID, family and given name all match exactly; the same ID
    // with another name is kept as a second entry.
    for (ArchivePatient& p : into.Patients) {
        if (p.Patient.PatientID == found.Patient.PatientID &&
            p.Patient.FamilyName == found.Patient.FamilyName &&
            p.Patient.GivenName == found.Patient.GivenName) {
            // An invalid date never replaces anything; e.g. a held 2021-03-01 gives way to a found
            // 2023-05-10, but not the other way round. Birth date and sex stay as first found.
            if (found.LastStudy.isValid() && (!p.LastStudy.isValid() || found.LastStudy > p.LastStudy))
                p.LastStudy = found.LastStudy;
            return;
        }
    }
    into.Patients.append(found);
}

namespace {
// Lower case without accents: "MÜLLER" and "muller" read the same.
QString Plain(const QString& text)
{
    QString plain;
    // NFD splits "Ü" into "U" plus a combining mark, which is dropped; case folding and
    // simplified() then turn "MÜLLER" into "muller".
    for (QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c;
    return plain.toCaseFolded().simplified();
}

// Part of the value, or all of it as DICOM's wildcards * and ? describe it.
bool Holds(const QString& value, const QString& typed)
{
    // The typed text goes through Plain too, so its case, accents and extra spaces don't matter.
    const QString wanted = Plain(typed);
    if (!wanted.contains(QLatin1Char('*')) && !wanted.contains(QLatin1Char('?')))
        return Plain(value).contains(wanted);
    // A wildcard pattern must match the whole plain value: "mu*" finds "muller", "ul*" does not.
    return QRegularExpression::fromWildcard(wanted, Qt::CaseInsensitive,
                                            QRegularExpression::DefaultWildcardConversion)
        .match(Plain(value))
        .hasMatch();
}
} // namespace

bool NameHolds(const PatientIdentity& patient, const QString& typed)
{
    // Four written forms are tried, so "anna mul", "müller anna", "Müller, A" and "Müller^Anna"
    // can each find Anna Müller.
    for (const QString& form :
         {patient.FamilyName + '^' + patient.GivenName, patient.FamilyName + ' ' + patient.GivenName,
          patient.GivenName + ' ' + patient.FamilyName, patient.DisplayName()})
        if (Holds(form, typed))
            return true;
    return false;
}

bool IdHolds(const PatientIdentity& patient, const QString& typed)
{
    return Holds(patient.PatientID, typed);
}

ArchivePatients ReadQidoStudies(const QByteArray& body)
{
    ArchivePatients into;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    // No match may come as an empty body (204).
    if (body.trimmed().isEmpty()) {
        into.Read = true;
        return into;
    }
    // Invalid JSON, or anything but an array, leaves Read false.
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return into;
    into.Read = true;
    for (const QJsonValue& value : document.array()) {
        const QJsonObject study = value.toObject();
        // Every array entry counts as a study, including those left out below.
        ++into.Studies;
        ArchivePatient found;
        found.Patient.PatientID = First(study, "00100020").toString();
        const QJsonValue name = First(study, "00100010");
        // A person name in DICOM JSON is an object of its groups.
        TakeDicomName(found.Patient, name.isObject()
                                         ? name.toObject().value(QLatin1String("Alphabetic")).toString()
                                         : name.toString());
        found.Patient.BirthDate = Date(study, "00100030");
        const QString sex = First(study, "00100040").toString().trimmed();
        // Any other sex value is dropped, so the patient's Sex stays empty.
        if (sex == QLatin1String("M") || sex == QLatin1String("F") || sex == QLatin1String("O"))
            found.Patient.Sex = sex;
        found.LastStudy = Date(study, "00080020");
        if (found.Patient.PatientID.isEmpty() || found.Patient.FamilyName.isEmpty()) {
            ++into.LeftOut;
            continue;
        }
        MergePatient(into, found);
    }
    return into;
}
