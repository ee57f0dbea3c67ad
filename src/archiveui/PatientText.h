#pragma once

#include "archive/Patient.h"

#include <QString>

// How the send dialog writes patients and their steps: dates as YYYY-MM-DD,
// which no reader mistakes for another day, and the sex in words.
namespace PatientText {
QString Date(const QDate& date);
// "" → "", "M" → "male", ...; a code the worklist sent that is none of
// these is shown as it came.
QString Sex(const QString& code);
// The scheduled step's procedure: the requested procedure's description,
// else the step's.
QString Procedure(const WorklistItem& item);
// Everything known of the chosen patient, on one line per fact.
QString InFull(const PatientChoice& choice);
// A birth date typed by hand: YYYY-MM-DD, or empty for none. Sets fault to
// the reason when the text is no such date or lies in the future.
QDate ParseBirthDate(const QString& text, QString* fault);
} // namespace PatientText
