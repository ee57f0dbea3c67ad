/*
 * Turns one recording's facts into a complete DICOM file held in memory. BuildObject checks the
 * picture size and the name parts first. PutText then fills the dataset from the ObjectAttributes
 * table and, for a worklist patient, one Request Attributes Sequence item from RequestAttributes.
 * PutPicture adds the fixed image attributes, the palette and the pixels, and Encode serialises
 * the file as explicit VR little endian. Each step hands back its first fault, and BuildObject
 * stops there, so File is only set once every step has passed.
 */
#include "archive/ObjectBuilder.h"

#include "archive/DicomValueRules.h"
#include "image/DisplayPalette.h"

#include <QCoreApplication>

#include <dcmtk/dcmdata/dcdeftag.h>
#include <dcmtk/dcmdata/dcfilefo.h>
#include <dcmtk/dcmdata/dcitem.h>
#include <dcmtk/dcmdata/dcmetinf.h>
#include <dcmtk/dcmdata/dcostrmb.h>
#include <dcmtk/dcmdata/dcuid.h>

#include <array>
#include <vector>

namespace {
// Prefixes the reason with the attribute's keyword, e.g. "PatientID: <reason>", the form
// BuiltObject::Fault describes.
QString Fault(const ObjectAttribute& a, const QString& reason)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(a.Keyword), reason);
}

// Puts the text attributes of a table into an item; the first fault ends it.
QString PutText(DcmItem& item, const QList<ObjectAttribute>& table, const ObjectFacts& facts)
{
    // Attributes are written in table order; the first check or insert that fails returns its
    // reason and leaves the later attributes unwritten.
    for (const ObjectAttribute& a : table) {
        // No value function means the builder writes this attribute elsewhere (binary values, the
        // sequence), so it is skipped here.
        if (!a.Value)
            continue;
        const QString value = a.Value(facts);
        // The check runs before the empty test, so an empty value still goes through the rules of
        // its kind.
        if (a.Checked)
            if (const QString reason = DicomValueRules::Fault(*a.Checked, value); !reason.isEmpty())
                return Fault(a, reason);
        // Empty values are dropped unless the attribute is type 1 or 2 (SentEmpty) or its 2C
        // condition holds for these facts; a non-empty value that passed its check is always put.
        if (value.isEmpty() && !a.SentEmpty && !(a.SentEmptyIf && a.SentEmptyIf(facts)))
            continue;
        // The text goes in as UTF-8 bytes with an explicit length, so the OFString holds every
        // byte of the value.
        const QByteArray utf8 = value.toUtf8();
        const OFCondition put = item.putAndInsertOFStringArray(
            DcmTagKey(a.Group, a.Element), OFString(utf8.constData(), size_t(utf8.size())));
        if (put.bad())
            return Fault(a, QString::fromLatin1(put.text()));
    }
    return {};
}

// The display palette as three 16-bit tables: DICOM's tables span 0-65535,
// so each 8-bit entry becomes entry x 257 (0xAB -> 0xABAB).
std::array<std::vector<Uint16>, 3> PaletteTables()
{
    std::array<std::vector<Uint16>, 3> tables;
    for (auto& t : tables)
        t.resize(256);
    // Entry i of each table is the colour shown for pixel value i; e.g. a red of 0xFF becomes 255
    // x 257 = 65535, the top of the 16-bit range, and 0 stays 0.
    for (int i = 0; i < 256; ++i) {
        const QRgb c = DisplayPalette::Entry(uint8_t(i));
        tables[0][i] = Uint16(qRed(c) * 257);
        tables[1][i] = Uint16(qGreen(c) * 257);
        tables[2][i] = Uint16(qBlue(c) * 257);
    }
    return tables;
}

OFCondition PutPicture(DcmDataset& d, const QByteArray& pixels)
{
    // Each put runs only while the previous ones succeeded, so the returned condition is the first
    // failure. The image is one unsigned 8-bit sample per pixel, PictureRows x PictureColumns.
    OFCondition c = d.putAndInsertUint16(DCM_SamplesPerPixel, 1);
    if (c.good())
        c = d.putAndInsertUint16(DCM_Rows, PictureRows);
    if (c.good())
        c = d.putAndInsertUint16(DCM_Columns, PictureColumns);
    if (c.good())
        c = d.putAndInsertUint16(DCM_BitsAllocated, 8);
    if (c.good())
        c = d.putAndInsertUint16(DCM_BitsStored, 8);
    if (c.good())
        c = d.putAndInsertUint16(DCM_HighBit, 7);
    if (c.good())
        c = d.putAndInsertUint16(DCM_PixelRepresentation, 0);
    const std::array<DcmTagKey, 3> descriptors = {DCM_RedPaletteColorLookupTableDescriptor,
                                                  DCM_GreenPaletteColorLookupTableDescriptor,
                                                  DCM_BluePaletteColorLookupTableDescriptor};
    const std::array<DcmTagKey, 3> data = {DCM_RedPaletteColorLookupTableData,
                                           DCM_GreenPaletteColorLookupTableData,
                                           DCM_BluePaletteColorLookupTableData};
    // One pair per colour, in red, green, blue order: the descriptor written as US and the
    // 256-entry table written as OW.
    const auto tables = PaletteTables();
    for (int i = 0; i < 3 && c.good(); ++i) {
        // 256 entries, the first mapped pixel value 0, 16 bits each.
        const Uint16 descriptor[3] = {256, 0, 16};
        c = d.putAndInsertUint16Array(DcmTag(descriptors[i], EVR_US), descriptor, 3);
        if (c.good())
            c = d.putAndInsertUint16Array(DcmTag(data[i], EVR_OW), tables[i].data(), 256);
    }
    // The pixels go in unaltered as OB; BuildObject has already checked their length against 320 x
    // 240 = 76800 bytes.
    if (c.good())
        c = d.putAndInsertUint8Array(DcmTag(DCM_PixelData, EVR_OB),
                                     reinterpret_cast<const Uint8*>(pixels.constData()),
                                     unsigned(pixels.size()));
    return c;
}

// The whole file in memory, so that it reaches the outbox in one atomic
// write.
QByteArray Encode(DcmFileFormat& file)
{
    // The file goes through a 64 KiB buffer: while more remains, write fills it and returns
    // EC_StreamNotifyClient, so each pass flushes the buffer and appends what it held.
    QByteArray bytes;
    std::vector<char> buffer(64 * 1024);
    DcmOutputBufferStream out(buffer.data(), buffer.size());
    // transferInit readies the file for a fresh write, and transferEnd closes that state after the
    // loop.
    file.transferInit();
    OFCondition c = EC_StreamNotifyClient;
    while (c == EC_StreamNotifyClient) {
        c = file.write(out, EXS_LittleEndianExplicit, EET_ExplicitLength, nullptr);
        void* written = nullptr;
        offile_off_t length = 0;
        out.flushBuffer(written, length);
        bytes.append(static_cast<const char*>(written), qsizetype(length));
    }
    file.transferEnd();
    // Any ending condition but success means the write failed; the bytes gathered so far are
    // dropped, and the empty array tells BuildObject the encoding failed.
    return c.good() ? bytes : QByteArray();
}
} // namespace

BuiltObject BuildObject(const ObjectFacts& facts)
{
    BuiltObject built;
    // The recording must hold exactly one byte per pixel, 320 x 240 = 76800; a shorter or longer
    // buffer is refused with both counts.
    if (facts.Request.Pixels.size() != PictureColumns * PictureRows) {
        built.Fault =
            QCoreApplication::translate("Archive", "The recording holds %1 picture bytes instead of %2.")
                .arg(facts.Request.Pixels.size())
                .arg(PictureColumns * PictureRows);
        return built;
    }
    // Names are checked part by part: a delimiter typed into a name would
    // change what the name means.
    const PatientIdentity& p = facts.Request.Choice.Patient;
    // Only the family and given names are checked here, and a fault names the whole PatientName
    // attribute.
    for (const QString& part : {p.FamilyName, p.GivenName})
        if (const QString reason = DicomValueRules::NameComponentFault(part); !reason.isEmpty()) {
            built.Fault = QStringLiteral("PatientName: ") + reason;
            return built;
        }
    DcmFileFormat file;
    DcmDataset& d = *file.getDataset();
    built.Fault = PutText(d, ObjectAttributes(), facts);
    if (!built.Fault.isEmpty())
        return built;
    // Only a worklist patient gets a Request Attributes Sequence; a hand-entered patient has no
    // scheduled step to describe.
    if (facts.Request.Choice.Scheduled) {
        DcmItem* item = nullptr;
        // Item 0 is created because the new dataset has none, so the sequence holds a single item.
        OFCondition c = d.findOrCreateSequenceItem(DCM_RequestAttributesSequence, item, 0);
        if (c.bad() || !item) {
            built.Fault = QStringLiteral("RequestAttributesSequence: ") + QString::fromLatin1(c.text());
            return built;
        }
        built.Fault = PutText(*item, RequestAttributes(), facts);
        if (!built.Fault.isEmpty())
            return built;
    }
    const OFCondition c = PutPicture(d, facts.Request.Pixels);
    if (c.bad()) {
        built.Fault = QString::fromLatin1(c.text());
        return built;
    }
    // The meta header names the same SOP class and instance.
    file.getMetaInfo()->putAndInsertString(DCM_SourceApplicationEntityTitle,
                                           facts.StationAE.toLatin1().constData());
    // validateMetaInfo completes the meta header for the same explicit VR little endian transfer
    // syntax that Encode uses; a failure ends the build before encoding.
    if (file.validateMetaInfo(EXS_LittleEndianExplicit).bad()) {
        built.Fault = QStringLiteral("meta information");
        return built;
    }
    // An empty File is the only sign that encoding failed, so the fault is set from it.
    built.File = Encode(file);
    if (built.File.isEmpty())
        built.Fault = QStringLiteral("encoding");
    return built;
}
