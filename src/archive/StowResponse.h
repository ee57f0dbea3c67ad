#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// What a DICOMweb service answered to a STOW-RS request (PS3.18 10.5.3):
// the Store Instances Response Module, in DICOM JSON (application/dicom+json)
// or the Native DICOM Model (application/dicom+xml).
struct StowResponse {
    struct Entry {
        QString SopInstanceUid;
        int Reason = -1; // Warning Reason (0008,1196) or Failure Reason (0008,1197); -1: none given
    };
    QList<Entry> Referenced; // Referenced SOP Sequence (0008,1199): stored
    QList<Entry> Failed;     // Failed SOP Sequence (0008,1198): not stored
    bool Read = false;       // the body was a response module this program could read
};

// Reads the response; a body that is neither (or is broken, or holds more
// entries than any request of this program sends) is not Read. The caller
// bounds the body's size; nesting and entries are bounded here.
StowResponse ReadStowResponse(const QByteArray& contentType, const QByteArray& body);

// "0xA700 (out of resources)": a warning or failure reason in words, from
// the table of the reasons PS3.18 and PS3.4 name.
QString StowReasonWords(int reason);
