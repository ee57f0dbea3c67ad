#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// Image laterality, DICOM (0020,0062): "", "L", "R", "B".
enum class Laterality { None, Left, Right, Both };

// Who a recording belongs to. All texts are UTF-8 QStrings as the user or the
// worklist gave them; the object builder checks them against DICOM's limits.
struct PatientIdentity {
    QString FamilyName;
    QString GivenName;
    QString PatientID;
    QDate BirthDate; // may be null
    QString Sex;     // "M", "F", "O" or ""
    // "Family, Given" (or the one that is there), for the window and the tray.
    QString DisplayName() const;
    bool operator==(const PatientIdentity&) const = default;
};

// The family and given name of a DICOM person name (family^given^...): only
// its first, alphabetic group, each part without the padding spaces.
void TakeDicomName(PatientIdentity& patient, const QString& dicomName);

// One scheduled procedure step of the worklist.
struct WorklistItem {
    PatientIdentity Patient;
    QString AccessionNumber;
    QString StudyInstanceUID;
    QString RequestedProcedureID;
    QString RequestedProcedureDescription;
    QString ScheduledProcedureStepID;
    QString ScheduledProcedureStepDescription;
    QDateTime ScheduledStart; // may be invalid
    bool operator==(const WorklistItem&) const = default;
};

// The patient a recording is sent for: from the worklist, or entered by hand
// (Scheduled empty), which makes a new study.
struct PatientChoice {
    PatientIdentity Patient;
    std::optional<WorklistItem> Scheduled;
    bool operator==(const PatientChoice&) const = default;
};

// Why the patient or the note cannot be sent, one reason per field (translated);
// empty when everything fits. The same rules the object builder applies.
QStringList PatientFaults(const PatientChoice& choice, const QString& note);

// Everything a send needs besides the settings.
struct SendRequest {
    PatientChoice Choice;
    Laterality Side = Laterality::None;
    QString Note;
    QByteArray Pixels;  // 320 x 240 bytes, the device's rows unaltered
    QDateTime Acquired; // when the recording arrived (or the file's time)
    QString DeviceInfo; // the device's information line, may be empty
};
