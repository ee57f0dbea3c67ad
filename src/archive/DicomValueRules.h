#pragma once

#include <QString>

// What DICOM allows in a value of each kind (value representation) the
// program sends, counted in the bytes of the value's UTF-8 form: a value
// that does not fit is refused with the reason, never cut.
namespace DicomValueRules {
enum class Kind {
    CS, // code string: 16 bytes of upper-case letters, digits, space, underscore
    SH, // short string: 16 bytes
    LO, // long string: 64 bytes
    LT, // long text: 10240 bytes, lines allowed
    PN, // person name: each component group 64 bytes, no ^ = \ inside a component
    UI, // unique identifier: 64 bytes of digits and dots
};

// The largest value, in bytes.
int MaxBytes(Kind kind);
// Why value cannot be sent as kind (translated), or empty when it can.
QString Fault(Kind kind, const QString& value);
// Why one component of a person name (family or given name) cannot be sent;
// the delimiters ^ = \ are named.
QString NameComponentFault(const QString& component);
} // namespace DicomValueRules
