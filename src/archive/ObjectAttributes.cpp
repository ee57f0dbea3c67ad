/*
 * Two fixed tables describe the DICOM attributes of the objects built from recordings. Each entry
 * gives the tag's group and element, its keyword, its VR, words on where the value comes from, a
 * value rule, a function that turns ObjectFacts into text, a flag, and in one case a condition.
 * The helpers above the tables write dates and times in DICOM form and read the patient, the
 * scheduled worklist item and the side from the request. RequestAttributes lists the attributes of
 * the one request item.
 */
#include "archive/ObjectAttributes.h"

#include "archive/DeviceInfo.h"

namespace {
using Kind = DicomValueRules::Kind;

// DICOM DA form, eight digits with no separators; an invalid or null date gives an empty value.
QString Date(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QString();
}

// DICOM TM form without fractions, for example 9:05:07 gives "090507"; an invalid time gives an
// empty value.
QString Time(const QTime& t)
{
    return t.isValid() ? t.toString(QStringLiteral("HHmmss")) : QString();
}

// The study and content dates and times both come from Request.Acquired, so they match for every
// object.
QString Acquired(const ObjectFacts& f)
{
    return Date(f.Request.Acquired.date());
}

QString AcquiredTime(const ObjectFacts& f)
{
    return Time(f.Request.Acquired.time());
}

QString PatientName(const ObjectFacts& f)
{
    const PatientIdentity& p = f.Request.Choice.Patient;
    // Family and given names are joined by a caret, so "A" and "B" give "A^B". With no given name
    // the value is the family name alone, with no caret.
    return p.GivenName.isEmpty() ? p.FamilyName : p.FamilyName + '^' + p.GivenName;
}

QString Scheduled(const ObjectFacts& f, QString WorklistItem::*field)
{
    // Reads the given member of the scheduled worklist item. It is empty for a patient entered by
    // hand, which has no Scheduled item.
    return f.Request.Choice.Scheduled ? (*f.Request.Choice.Scheduled).*field : QString();
}

QString LateralityCode(const ObjectFacts& f)
{
    switch (f.Request.Side) {
    case Laterality::Left:
        return QStringLiteral("L");
    case Laterality::Right:
        return QStringLiteral("R");
    case Laterality::Both:
        return QStringLiteral("B");
    case Laterality::None:
        break;
    }
    // Laterality::None breaks out of the switch to here and gives an empty value, so
    // ImageLaterality is left out.
    return {};
}

// The maker of the TQ-5; the information line names only the model.
const QString DeviceManufacturer = QStringLiteral("Quorva");
} // namespace

const QList<ObjectAttribute>& ObjectAttributes()
{
    // A function-local static, built once on the first call. Every entry described as absent when
    // empty carries false in the flag after the value function, and every fixed entry carries
    // true. Entries with no value function ({}) hold numbers, lookup data, a sequence or pixel
    // bytes that the table only describes. The Laterality entry's last member keeps it only when
    // no side is chosen. Each palette entry times 257 fills 16 bits: 255 × 257 = 65535.
    static const QList<ObjectAttribute> table = {
        {0x0008,
         0x0005,
         "SpecificCharacterSet",
         "CS",
         "fixed: ISO_IR 192 (UTF-8)",
         {},
         [](const ObjectFacts&) { return QStringLiteral("ISO_IR 192"); },
         true},
        {0x0008,
         0x0012,
         "InstanceCreationDate",
         "DA",
         "when the object was made",
         {},
         [](const ObjectFacts& f) { return Date(f.Created.date()); },
         false},
        {0x0008,
         0x0013,
         "InstanceCreationTime",
         "TM",
         "when the object was made",
         {},
         [](const ObjectFacts& f) { return Time(f.Created.time()); },
         false},
        {0x0008,
         0x0016,
         "SOPClassUID",
         "UI",
         "fixed: Secondary Capture Image Storage",
         {},
         [](const ObjectFacts&) { return QStringLiteral("1.2.840.10008.5.1.4.1.1.7"); },
         true},
        {0x0008,
         0x0018,
         "SOPInstanceUID",
         "UI",
         "new UID under 2.25 (random UUID)",
         {},
         [](const ObjectFacts& f) { return f.SOPInstanceUID; },
         true},
        {0x0008, 0x0020, "StudyDate", "DA", "when the recording arrived", {}, Acquired, true},
        {0x0008, 0x0023, "ContentDate", "DA", "when the recording arrived", {}, Acquired, true},
        {0x0008, 0x0030, "StudyTime", "TM", "when the recording arrived", {}, AcquiredTime, true},
        {0x0008, 0x0033, "ContentTime", "TM", "when the recording arrived", {}, AcquiredTime, true},
        {0x0008, 0x0050, "AccessionNumber", "SH",
         "worklist: Accession Number; empty for a patient entered by hand", Kind::SH,
         [](const ObjectFacts& f) { return Scheduled(f, &WorklistItem::AccessionNumber); }, true},
        {0x0008, 0x0060, "Modality", "CS", "setting Modality (default US)", Kind::CS,
         [](const ObjectFacts& f) { return f.Modality; }, true},
        {0x0008,
         0x0064,
         "ConversionType",
         "CS",
         "fixed: DI (digital interface)",
         {},
         [](const ObjectFacts&) { return QStringLiteral("DI"); },
         true},
        {0x0008, 0x0070, "Manufacturer", "LO", "the device's maker", Kind::LO,
         [](const ObjectFacts&) { return DeviceManufacturer; }, true},
        {0x0008, 0x0080, "InstitutionName", "LO", "setting Institution; absent when empty", Kind::LO,
         [](const ObjectFacts& f) { return f.Institution; }, false},
        {0x0008,
         0x0090,
         "ReferringPhysicianName",
         "PN",
         "empty",
         {},
         [](const ObjectFacts&) { return QString(); },
         true},
        {0x0008, 0x1010, "StationName", "SH", "setting StationAE", Kind::SH,
         [](const ObjectFacts& f) { return f.StationAE; }, false},
        {0x0008, 0x1090, "ManufacturerModelName", "LO", "the device's information line: its model", Kind::LO,
         [](const ObjectFacts& f) { return ParseDeviceInfo(f.Request.DeviceInfo).Model; }, false},
        {0x0010, 0x0010, "PatientName", "PN", "worklist or entered by hand: family^given", Kind::PN,
         PatientName, true},
        {0x0010, 0x0020, "PatientID", "LO", "worklist or entered by hand", Kind::LO,
         [](const ObjectFacts& f) { return f.Request.Choice.Patient.PatientID; }, true},
        {0x0010,
         0x0030,
         "PatientBirthDate",
         "DA",
         "worklist or entered by hand; empty when unknown",
         {},
         [](const ObjectFacts& f) { return Date(f.Request.Choice.Patient.BirthDate); },
         true},
        {0x0010, 0x0040, "PatientSex", "CS", "worklist or entered by hand: M, F, O or empty", Kind::CS,
         [](const ObjectFacts& f) { return f.Request.Choice.Patient.Sex; }, true},
        {0x0018, 0x1020, "SoftwareVersions", "LO", "the device's information line: its firmware version",
         Kind::LO, [](const ObjectFacts& f) { return ParseDeviceInfo(f.Request.DeviceInfo).SoftwareVersion; },
         false},
        {0x0020, 0x000D, "StudyInstanceUID", "UI",
         "worklist: Study Instance UID; for a patient entered by hand a new UID under 2.25", Kind::UI,
         [](const ObjectFacts& f) { return f.StudyInstanceUID; }, true},
        {0x0020, 0x000E, "SeriesInstanceUID", "UI",
         "new UID under 2.25, one series per patient per program run", Kind::UI,
         [](const ObjectFacts& f) { return f.SeriesInstanceUID; }, true},
        {0x0020, 0x0010, "StudyID", "SH", "empty", {}, [](const ObjectFacts&) { return QString(); }, true},
        {0x0020,
         0x0011,
         "SeriesNumber",
         "IS",
         "counts the series of this program run from 1",
         {},
         [](const ObjectFacts& f) { return QString::number(f.SeriesNumber); },
         true},
        {0x0020,
         0x0013,
         "InstanceNumber",
         "IS",
         "counts the recordings of the series from 1",
         {},
         [](const ObjectFacts& f) { return QString::number(f.InstanceNumber); },
         true},
        {0x0020,
         0x0020,
         "PatientOrientation",
         "CS",
         "empty",
         {},
         [](const ObjectFacts&) { return QString(); },
         true},
        // The series' laterality is required (empty) exactly when the image
        // carries none of its own; with an image laterality it must be absent.
        {0x0020,
         0x0060,
         "Laterality",
         "CS",
         "empty when no image laterality is chosen; absent otherwise",
         {},
         [](const ObjectFacts&) { return QString(); },
         false,
         [](const ObjectFacts& f) { return f.Request.Side == Laterality::None; }},
        {0x0020,
         0x0062,
         "ImageLaterality",
         "CS",
         "chosen in the send dialog: L, R or B; absent for none",
         {},
         LateralityCode,
         false},
        {0x0020, 0x4000, "ImageComments", "LT", "the note of the send dialog; absent when empty", Kind::LT,
         [](const ObjectFacts& f) { return f.Request.Note; }, false},
        {0x0028, 0x0002, "SamplesPerPixel", "US", "fixed: 1", {}, {}, true},
        {0x0028,
         0x0004,
         "PhotometricInterpretation",
         "CS",
         "fixed: PALETTE COLOR",
         {},
         [](const ObjectFacts&) { return QStringLiteral("PALETTE COLOR"); },
         true},
        {0x0028, 0x0010, "Rows", "US", "fixed: 240", {}, {}, true},
        {0x0028, 0x0011, "Columns", "US", "fixed: 320", {}, {}, true},
        {0x0028, 0x0100, "BitsAllocated", "US", "fixed: 8", {}, {}, true},
        {0x0028, 0x0101, "BitsStored", "US", "fixed: 8", {}, {}, true},
        {0x0028, 0x0102, "HighBit", "US", "fixed: 7", {}, {}, true},
        {0x0028, 0x0103, "PixelRepresentation", "US", "fixed: 0 (unsigned)", {}, {}, true},
        {0x0028, 0x1101, "RedPaletteColorLookupTableDescriptor", "US", "fixed: 256\\0\\16", {}, {}, true},
        {0x0028, 0x1102, "GreenPaletteColorLookupTableDescriptor", "US", "fixed: 256\\0\\16", {}, {}, true},
        {0x0028, 0x1103, "BluePaletteColorLookupTableDescriptor", "US", "fixed: 256\\0\\16", {}, {}, true},
        {0x0028,
         0x1201,
         "RedPaletteColorLookupTableData",
         "OW",
         "the display palette's red, entry x 257",
         {},
         {},
         true},
        {0x0028,
         0x1202,
         "GreenPaletteColorLookupTableData",
         "OW",
         "the display palette's green, entry x 257",
         {},
         {},
         true},
        {0x0028,
         0x1203,
         "BluePaletteColorLookupTableData",
         "OW",
         "the display palette's blue, entry x 257",
         {},
         {},
         true},
        {0x0040,
         0x0275,
         "RequestAttributesSequence",
         "SQ",
         "worklist: one item with the requested procedure and the scheduled step; absent for a patient "
         "entered "
         "by hand",
         {},
         {},
         false},
        {0x7FE0, 0x0010, "PixelData", "OB", "the device's 320 x 240 picture bytes, unaltered", {}, {}, true},
    };
    // The reference stays valid for the rest of the program, because the table is static.
    return table;
}

const QList<ObjectAttribute>& RequestAttributes()
{
    // These are the attributes of the single RequestAttributesSequence item, and every one of them
    // is read from the scheduled worklist item. The two IDs carry true in the flag, and the two
    // descriptions carry false.
    static const QList<ObjectAttribute> table = {
        {0x0032, 0x1060, "RequestedProcedureDescription", "LO", "worklist", Kind::LO,
         [](const ObjectFacts& f) { return Scheduled(f, &WorklistItem::RequestedProcedureDescription); },
         false},
        {0x0040, 0x0007, "ScheduledProcedureStepDescription", "LO", "worklist", Kind::LO,
         [](const ObjectFacts& f) { return Scheduled(f, &WorklistItem::ScheduledProcedureStepDescription); },
         false},
        {0x0040, 0x0009, "ScheduledProcedureStepID", "SH", "worklist", Kind::SH,
         [](const ObjectFacts& f) { return Scheduled(f, &WorklistItem::ScheduledProcedureStepID); }, true},
        {0x0040, 0x1001, "RequestedProcedureID", "SH", "worklist", Kind::SH,
         [](const ObjectFacts& f) { return Scheduled(f, &WorklistItem::RequestedProcedureID); }, true},
    };
    // Like ObjectAttributes, this is built once on first use and shared by every caller.
    return table;
}
