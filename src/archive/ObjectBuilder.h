#pragma once

#include "archive/ObjectAttributes.h"

#include <QByteArray>
#include <QString>

class DcmFileFormat;

// The picture's size as the device sends it.
inline constexpr int PictureColumns = 320;
inline constexpr int PictureRows = 240;

struct BuiltObject {
    QByteArray File; // a whole DICOM Part-10 file (explicit VR little endian); empty on failure
    QString Fault;   // why the object cannot be made ("<attribute>: <reason>"), translated
};

// Makes the Secondary Capture Image of one recording: every value of
// ObjectAttributes() checked against DICOM's limits and refused with the
// reason, never cut.
BuiltObject BuildObject(const ObjectFacts& facts);
