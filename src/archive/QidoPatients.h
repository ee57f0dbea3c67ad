#pragma once

#include "archive/Patient.h"

#include <QByteArray>
#include <QDate>
#include <QList>

// A patient the archive already holds, as a QIDO-RS study search answers
// it: the patient as the archive holds them (the name's first group, the
// ID), and the date of their last study there.
struct ArchivePatient {
    PatientIdentity Patient;
    QDate LastStudy; // may be null
    bool operator==(const ArchivePatient&) const = default;
};

struct ArchivePatients {
    QList<ArchivePatient> Patients;
    int LeftOut = 0; // studies that could not be used (no patient ID, a broken item)
    int Studies = 0; // studies read, all answers together
    bool Read = false;
};

// The patients of a QIDO-RS answer (DICOM JSON, an array of studies), one
// per patient ID and name, with their latest study date. The caller bounds
// the body's size.
ArchivePatients ReadQidoStudies(const QByteArray& body);
// Adds a patient to a list, or takes their later study date where the list
// has them already.
void MergePatient(ArchivePatients& into, const ArchivePatient& found);

// Whether what the user typed is part of the patient's name or ID, whatever
// the case and the accents ("mul" finds "MÜLLER"): services differ in how
// they match characters beyond ASCII, so the program asks them broadly and
// picks here.
bool NameHolds(const PatientIdentity& patient, const QString& typed);
bool IdHolds(const PatientIdentity& patient, const QString& typed);
