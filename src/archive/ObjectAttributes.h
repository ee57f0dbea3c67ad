#pragma once

#include "archive/DicomValueRules.h"
#include "archive/Patient.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// Everything one object is made of: the request and the station's facts
// and identifiers.
struct ObjectFacts {
    SendRequest Request;
    QString StationAE;
    QString Modality;
    QString Institution;
    QString StudyInstanceUID;
    QString SeriesInstanceUID;
    QString SOPInstanceUID;
    int SeriesNumber = 1;
    int InstanceNumber = 1;
    QDateTime Created; // when the object was made
};

// One attribute of the object the program sends.
struct ObjectAttribute {
    quint16 Group;
    quint16 Element;
    const char* Keyword;
    const char* Vr;
    const char* Source; // where the value comes from, for the conformance statement
    // The value's kind, for the byte limits; none for values the program
    // makes itself in a fixed form (dates, numbers, the pixels).
    std::optional<DicomValueRules::Kind> Checked;
    // The value as text; empty function: the builder writes it itself
    // (binary values and the sequence).
    std::function<QString(const ObjectFacts&)> Value;
    // Whether an empty value is still sent (type 1 and 2 attributes).
    bool SentEmpty = false;
    // For type 2C attributes: an empty value is sent only when this holds.
    std::function<bool(const ObjectFacts&)> SentEmptyIf = {};
};

// Every top-level attribute of the object, in tag order. The builder writes
// exactly these, and the conformance statement lists exactly these.
const QList<ObjectAttribute>& ObjectAttributes();

// The attributes of each item of the Request Attributes Sequence, from the
// worklist's scheduled step.
const QList<ObjectAttribute>& RequestAttributes();
