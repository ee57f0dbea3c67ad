#include "archive/Patient.h"

#include "archive/DicomValueRules.h"

#include <QCoreApplication>

namespace {
QString Tr(const char* text)
{
    return QCoreApplication::translate("Archive", text);
}

void Check(QStringList& faults, const QString& field, const QString& fault)
{
    if (!fault.isEmpty())
        faults.append(QStringLiteral("%1: %2").arg(field, fault));
}
} // namespace

QString PatientIdentity::DisplayName() const
{
    if (FamilyName.isEmpty() || GivenName.isEmpty())
        return FamilyName + GivenName;
    return QStringLiteral("%1, %2").arg(FamilyName, GivenName);
}

QStringList PatientFaults(const PatientChoice& choice, const QString& note)
{
    using DicomValueRules::Kind;
    QStringList faults;
    const PatientIdentity& p = choice.Patient;
    if (p.FamilyName.trimmed().isEmpty())
        Check(faults, Tr("Family name"), Tr("is empty"));
    Check(faults, Tr("Family name"), DicomValueRules::NameComponentFault(p.FamilyName));
    Check(faults, Tr("Given name"), DicomValueRules::NameComponentFault(p.GivenName));
    // Both components share the name's one component group.
    const int groupBytes = int((p.FamilyName + '^' + p.GivenName).toUtf8().size());
    if (!p.GivenName.isEmpty() && groupBytes > DicomValueRules::MaxBytes(Kind::PN))
        Check(faults, Tr("Name"),
              QCoreApplication::translate("Archive",
                                          "family and given name together are %1 bytes long; at most %2 fit")
                  .arg(groupBytes - 1)
                  .arg(DicomValueRules::MaxBytes(Kind::PN) - 1));
    if (p.PatientID.trimmed().isEmpty())
        Check(faults, Tr("Patient ID"), Tr("is empty"));
    Check(faults, Tr("Patient ID"), DicomValueRules::Fault(Kind::LO, p.PatientID));
    if (!p.Sex.isEmpty() && p.Sex != "M" && p.Sex != "F" && p.Sex != "O")
        Check(faults, Tr("Sex"), Tr("is none of M, F and O"));
    Check(faults, Tr("Note"), DicomValueRules::Fault(Kind::LT, note));
    if (choice.Scheduled) {
        const WorklistItem& w = *choice.Scheduled;
        Check(faults, Tr("Accession number"), DicomValueRules::Fault(Kind::SH, w.AccessionNumber));
        Check(faults, Tr("Study Instance UID"), DicomValueRules::Fault(Kind::UI, w.StudyInstanceUID));
        Check(faults, Tr("Requested procedure ID"), DicomValueRules::Fault(Kind::SH, w.RequestedProcedureID));
        Check(faults, Tr("Requested procedure"),
              DicomValueRules::Fault(Kind::LO, w.RequestedProcedureDescription));
        Check(faults, Tr("Scheduled step ID"), DicomValueRules::Fault(Kind::SH, w.ScheduledProcedureStepID));
        Check(faults, Tr("Scheduled step"),
              DicomValueRules::Fault(Kind::LO, w.ScheduledProcedureStepDescription));
    }
    return faults;
}
