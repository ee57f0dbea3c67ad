/*
 * Holds the patient rules shared by the entry form and the object builder. PatientFaults runs each
 * field through DicomValueRules and gathers every fault as a translated "field: reason" line
 * rather than stopping at the first. DisplayName and TakeDicomName turn the two-part name into its
 * display form and read it back from the DICOM form.
 */
#include "archive/Patient.h"

#include "archive/DicomValueRules.h"

#include <QCoreApplication>

namespace {
// Adds "field: fault" only when the rule reported something; an empty fault means the value
// passed.
void Check(QStringList& faults, const QString& field, const QString& fault)
{
    if (!fault.isEmpty())
        faults.append(QStringLiteral("%1: %2").arg(field, fault));
}
} // namespace

QString PatientIdentity::DisplayName() const
{
    // With one part empty the other stands alone, or the result is empty: "Müller" and "" give
    // "Müller", never "Müller, ".
    if (FamilyName.isEmpty() || GivenName.isEmpty())
        return FamilyName + GivenName;
    return QStringLiteral("%1, %2").arg(FamilyName, GivenName);
}

void TakeDicomName(PatientIdentity& patient, const QString& dicomName)
{
    // Only the text before the first "=" (the alphabetic group) is used; e.g. "Doe^John^^^" gives
    // family "Doe" and given "John", while a name without "^" leaves the given name empty.
    const QString alphabetic = dicomName.section('=', 0, 0);
    patient.FamilyName = alphabetic.section('^', 0, 0).trimmed();
    patient.GivenName = alphabetic.section('^', 1, 1).trimmed();
}

QStringList PatientFaults(const PatientChoice& choice, const QString& note)
{
    using DicomValueRules::Kind;
    QStringList faults;
    const PatientIdentity& p = choice.Patient;
    // A family name of only spaces counts as empty; the component rules below still run, so one
    // field can collect two faults.
    if (p.FamilyName.trimmed().isEmpty())
        Check(faults, QCoreApplication::translate("Archive", "Family name"),
              QCoreApplication::translate("Archive", "is empty"));
    Check(faults, QCoreApplication::translate("Archive", "Family name"),
          DicomValueRules::NameComponentFault(p.FamilyName));
    Check(faults, QCoreApplication::translate("Archive", "Given name"),
          DicomValueRules::NameComponentFault(p.GivenName));
    // Both components share the name's one component group.
    const int groupBytes = int((p.FamilyName + '^' + p.GivenName).toUtf8().size());
    // The combined limit is checked only when a given name is present.
    if (!p.GivenName.isEmpty() && groupBytes > DicomValueRules::MaxBytes(Kind::PN))
        Check(faults, QCoreApplication::translate("Archive", "Name"),
              QCoreApplication::translate("Archive",
                                          "family and given name together are %1 bytes long; at most %2 fit")
                  .arg(groupBytes - 1)
                  .arg(DicomValueRules::MaxBytes(Kind::PN) - 1));
    if (p.PatientID.trimmed().isEmpty())
        Check(faults, QCoreApplication::translate("Archive", "Patient ID"),
              QCoreApplication::translate("Archive", "is empty"));
    Check(faults, QCoreApplication::translate("Archive", "Patient ID"),
          DicomValueRules::Fault(Kind::LO, p.PatientID));
    // Sex may stay empty; otherwise it must be exactly one of the three codes.
    if (!p.Sex.isEmpty() && p.Sex != "M" && p.Sex != "F" && p.Sex != "O")
        Check(faults, QCoreApplication::translate("Archive", "Sex"),
              QCoreApplication::translate("Archive", "is none of M, F and O"));
    Check(faults, QCoreApplication::translate("Archive", "Note"), DicomValueRules::Fault(Kind::LT, note));
    // Worklist fields are checked only for a scheduled patient, since only then does the builder
    // write the request sequence.
    if (choice.Scheduled) {
        const WorklistItem& w = *choice.Scheduled;
        Check(faults, QCoreApplication::translate("Archive", "Accession number"),
              DicomValueRules::Fault(Kind::SH, w.AccessionNumber));
        Check(faults, QCoreApplication::translate("Archive", "Study Instance UID"),
              DicomValueRules::Fault(Kind::UI, w.StudyInstanceUID));
        Check(faults, QCoreApplication::translate("Archive", "Requested procedure ID"),
              DicomValueRules::Fault(Kind::SH, w.RequestedProcedureID));
        Check(faults, QCoreApplication::translate("Archive", "Requested procedure"),
              DicomValueRules::Fault(Kind::LO, w.RequestedProcedureDescription));
        Check(faults, QCoreApplication::translate("Archive", "Scheduled step ID"),
              DicomValueRules::Fault(Kind::SH, w.ScheduledProcedureStepID));
        Check(faults, QCoreApplication::translate("Archive", "Scheduled step"),
              DicomValueRules::Fault(Kind::LO, w.ScheduledProcedureStepDescription));
    }
    return faults;
}
