/*
 * Checks ObjectBuilder's output by building an object from fixed facts, writing its bytes to a
 * fresh folder and reading them back with DCMTK, then comparing tags, pixel bytes and palette with
 * the request. Validity is checked with dciodvfy, and the set of written tags is checked against
 * ObjectAttributes(). Parameterised rows cover what PatientFaults refuses and how TakeDicomName
 * splits a person name. Other checks cover the UID form that NewDicomUid returns, and that every
 * row of the attribute tables appears in the conformance document.
 */
#include "ArchiveTestData.h"
#include "NamedRows.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include "archive/DicomUid.h"
#include "archive/ObjectBuilder.h"
#include "image/DisplayPalette.h"

#include <QFile>
#include <QSet>

#include <dcmtk/dcmdata/dcdeftag.h>
#include <dcmtk/dcmdata/dcfilefo.h>
#include <dcmtk/dcmdata/dcistrmb.h>

#include <gtest/gtest.h>

namespace {
// Fixed facts, including a set creation time, so the only fresh values are the UIDs. A scheduled
// request keeps its worklist Study Instance UID; any other request gets a new one.
ObjectFacts Facts(const SendRequest& request)
{
    ObjectFacts f;
    f.Request = request;
    f.StationAE = "TQ5PRINT";
    f.Modality = "US";
    f.Institution = QStringLiteral("Klinikum Süd");
    f.StudyInstanceUID =
        request.Choice.Scheduled ? request.Choice.Scheduled->StudyInstanceUID : NewDicomUid();
    f.SeriesInstanceUID = NewDicomUid();
    f.SOPInstanceUID = NewDicomUid();
    f.Created = QDateTime(QDate(2026, 12, 17), QTime(14, 7, 0));
    return f;
}

// The built file read back by DCMTK from its bytes.
std::unique_ptr<DcmFileFormat> ReadBack(const QByteArray& bytes)
{
    // Each call gets a new folder, so several read-backs in one test never overwrite each other's
    // file.
    const QString path = TestEnvironment::NewFolder("object") + "/object.dcm";
    TestFiles::Write(path, bytes);
    auto file = std::make_unique<DcmFileFormat>();
    // A load failure is reported but does not stop the test; the caller then inspects an empty
    // dataset.
    EXPECT_TRUE(file->loadFile(path.toLocal8Bit().constData()).good());
    return file;
}

QString Text(DcmItem& item, const DcmTagKey& tag)
{
    OFString value;
    // The status is ignored: a missing tag leaves the value empty, so absence and an empty value
    // compare the same.
    item.findAndGetOFStringArray(tag, value);
    return QString::fromUtf8(value.c_str());
}

TEST(ObjectBuilder, KeepsThePictureBytesAndThePaletteAndPassesDciodvfy)
{
    const SendRequest request = ArchiveTestData::Request(
        {ArchiveTestData::ScheduledMueller().Patient, ArchiveTestData::ScheduledMueller()});
    const BuiltObject built = BuildObject(Facts(request));
    ASSERT_TRUE(built.Fault.isEmpty()) << built.Fault.toStdString();
    auto file = ReadBack(built.File);
    DcmDataset& d = *file->getDataset();
    const Uint8* pixels = nullptr;
    unsigned long count = 0;
    // The pixel bytes must come back unchanged: count and content are compared byte for byte with
    // request.Pixels.
    ASSERT_TRUE(d.findAndGetUint8Array(DCM_PixelData, pixels, &count).good());
    ASSERT_EQ(count, 76800u);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(pixels), 76800), request.Pixels);
    const Uint16* red = nullptr;
    ASSERT_TRUE(d.findAndGetUint16Array(DCM_RedPaletteColorLookupTableData, red, &count).good());
    ASSERT_EQ(count, 256u);
    // Each 8-bit palette channel is widened to 16 bits by multiplying by 257, so 0 maps to 0 and
    // 255 maps to 65535.
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(red[i], qRed(DisplayPalette::Entry(uint8_t(i))) * 257) << i;
    EXPECT_EQ(Text(d, DCM_PhotometricInterpretation), "PALETTE COLOR");
    // Because the character set is UTF-8, the umlauts in the patient name must survive the round
    // trip unchanged.
    EXPECT_EQ(Text(d, DCM_SpecificCharacterSet), "ISO_IR 192");
    EXPECT_EQ(Text(d, DCM_PatientName), QStringLiteral("MÜLLER^Jürgen"));
    EXPECT_EQ(Text(d, DCM_StudyInstanceUID), ArchiveTestData::ScheduledMueller().StudyInstanceUID);
    EXPECT_EQ(Text(d, DCM_AccessionNumber), "ACC42");
    EXPECT_EQ(Text(d, DCM_ImageLaterality), "L");
    EXPECT_EQ(Text(d, DCM_ConversionType), "DI");
    EXPECT_EQ(Text(d, DCM_ManufacturerModelName), "TQ5");
    EXPECT_EQ(Text(d, DCM_SoftwareVersions), "1.02");
    EXPECT_EQ(Text(d, DCM_ContentTime), "140600");
    DcmItem* item = nullptr;
    // The worklist's procedure IDs must come back inside the first item of the Request Attributes
    // Sequence.
    ASSERT_TRUE(d.findAndGetSequenceItem(DCM_RequestAttributesSequence, item, 0).good());
    EXPECT_EQ(Text(*item, DCM_RequestedProcedureID), "RP7");
    EXPECT_EQ(Text(*item, DCM_ScheduledProcedureStepID), "SPS7");

    // A separate copy is written for dciodvfy, and an empty error text counts as a pass.
    const QString path = TestEnvironment::NewFolder("dciodvfy") + "/object.dcm";
    TestFiles::Write(path, built.File);
    EXPECT_EQ(ArchiveTestData::DciodvfyErrors(path), QString());
}

// The series' laterality stands in for a missing image laterality; a
// recording sent with no side chosen (the send dialog's default) must be as
// valid as one with a side.
TEST(ObjectBuilder, PassesDciodvfyWithEverySide)
{
    const QString folder = TestEnvironment::NewFolder("sides");
    for (Laterality side : {Laterality::None, Laterality::Left, Laterality::Right, Laterality::Both}) {
        // The side number goes into the failure trace and into the file name, so a failure points
        // at the side that caused it.
        SCOPED_TRACE(int(side));
        SendRequest request = ArchiveTestData::HandEntered();
        request.Side = side;
        const BuiltObject built = BuildObject(Facts(request));
        ASSERT_TRUE(built.Fault.isEmpty()) << built.Fault.toStdString();
        auto file = ReadBack(built.File);
        // The series laterality must be present exactly when no image side was chosen.
        EXPECT_EQ(file->getDataset()->tagExists(DCM_Laterality), side == Laterality::None);
        const QString path = folder + QStringLiteral("/side%1.dcm").arg(int(side));
        TestFiles::Write(path, built.File);
        EXPECT_EQ(ArchiveTestData::DciodvfyErrors(path), QString());
    }
}

TEST(ObjectBuilder, WritesExactlyTheAttributesOfItsTable)
{
    // Two requests are checked: a hand-entered one and a scheduled one, because the scheduled one
    // writes worklist attributes that the other does not.
    for (const SendRequest& request : {ArchiveTestData::HandEntered(),
                                       ArchiveTestData::Request({ArchiveTestData::ScheduledMueller().Patient,
                                                                 ArchiveTestData::ScheduledMueller()})}) {
        auto file = ReadBack(BuildObject(Facts(request)).File);
        DcmDataset& d = *file->getDataset();
        QSet<quint32> written;
        for (unsigned long i = 0; i < d.card(); ++i)
            written.insert(quint32(d.getElement(i)->getGTag()) << 16 | d.getElement(i)->getETag());
        QSet<quint32> listed;
        for (const ObjectAttribute& a : ObjectAttributes())
            listed.insert(quint32(a.Group) << 16 | a.Element);
        // Every written tag must be listed in the table, but a listed tag may be absent unless it
        // is marked SentEmpty.
        for (quint32 tag : written)
            EXPECT_TRUE(listed.contains(tag)) << std::hex << tag << " is written but not in the table";
        for (const ObjectAttribute& a : ObjectAttributes()) {
            // Attributes marked SentEmpty must be present even when they have no value.
            if (a.SentEmpty) {
                EXPECT_TRUE(written.contains(quint32(a.Group) << 16 | a.Element)) << a.Keyword;
            }
        }
    }
}

struct RefusalRow {
    std::string name;
    QString family;
    QString given;
    QString id;
    QString note;
    // The text that the joined fault reasons must contain, so that the refusal names the offending
    // character or length.
    QString mentioned; // what the reason names
    TQ5_ROW_PRINTS_ITS_NAME(RefusalRow)
};

class Refusals : public testing::TestWithParam<RefusalRow> {};

TEST_P(Refusals, AreNamedNeverCut)
{
    const RefusalRow& row = GetParam();
    SendRequest request = ArchiveTestData::HandEntered();
    request.Choice.Patient.FamilyName = row.family;
    request.Choice.Patient.GivenName = row.given;
    // A null id keeps the hand-entered Patient ID; only the row that sets one replaces it.
    if (!row.id.isNull())
        request.Choice.Patient.PatientID = row.id;
    request.Note = row.note;
    // The reasons must name the fault, and BuildObject must then refuse: no file and a non-empty
    // Fault. A refused value is never shortened into a valid one.
    const QString faults = PatientFaults(request.Choice, request.Note).join('\n');
    EXPECT_TRUE(faults.contains(row.mentioned)) << faults.toStdString();
    const BuiltObject built = BuildObject(Facts(request));
    EXPECT_TRUE(built.File.isEmpty());
    EXPECT_FALSE(built.Fault.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Archive, Refusals,
    testing::Values(
        RefusalRow{"CaretInFamilyName", "DOE^X", "Jane", {}, "", "\"^\""},
        RefusalRow{"EqualsInGivenName", "DOE", "Ja=ne", {}, "", "\"=\""},
        RefusalRow{"BackslashInName", "DO\\E", "Jane", {}, "", "\"\\\""},
        // 33 two-byte letters are 66 bytes: too long, though only 33 characters.
        RefusalRow{"NameGroupOver64Bytes", QString(33, QChar(0xDC)), "", {}, "", "66 bytes"},
        RefusalRow{"PatientIdOver64Bytes", "DOE", "Jane", QString(65, 'x'), "", "65 bytes"},
        RefusalRow{
            "ControlCharacterInNote", "DOE", "Jane", {}, QStringLiteral("a\x01 b"), "control character"}),
    RowName());

// What the worklist and the archive hand back as a person name becomes the
// family and given name the window shows and a send writes again.
struct DicomNameRow {
    std::string name;
    QString dicom;
    QString family;
    QString given;
    TQ5_ROW_PRINTS_ITS_NAME(DicomNameRow)
};

class DicomNames : public testing::TestWithParam<DicomNameRow> {};

TEST_P(DicomNames, GiveTheFamilyAndGivenNameOfTheFirstGroup)
{
    PatientIdentity p;
    // Only the first component group is used; its first two components become family and given
    // name, and trailing padding is dropped.
    TakeDicomName(p, GetParam().dicom);
    EXPECT_EQ(p.FamilyName, GetParam().family);
    EXPECT_EQ(p.GivenName, GetParam().given);
}

INSTANTIATE_TEST_SUITE_P(
    Archive, DicomNames,
    testing::Values(DicomNameRow{"FamilyAndGiven", "DOE^Jane", "DOE", "Jane"},
                    DicomNameRow{"PaddedToEvenLength", "DOE^Jane ", "DOE", "Jane"},
                    DicomNameRow{"MiddleNameAndPrefixLeftOut", "DOE^Jane^Q^Dr", "DOE", "Jane"},
                    DicomNameRow{"OtherGroupsLeftOut", QStringLiteral("MÜLLER^Jürgen=ミュラー^ユルゲン"),
                                 QStringLiteral("MÜLLER"), QStringLiteral("Jürgen")},
                    DicomNameRow{"FamilyOnly", "DOE", "DOE", ""}, DicomNameRow{"Empty", "", "", ""}),
    RowName());

TEST(ObjectBuilder, UidsAreVersion4UuidsUnder2_25)
{
    QSet<QString> seen;
    // 200 draws check the form each time and, through the set, that no UID repeats.
    for (int i = 0; i < 200; ++i) {
        const QString uid = NewDicomUid();
        ASSERT_TRUE(uid.startsWith("2.25.")) << uid.toStdString();
        ASSERT_LE(uid.size(), 64);
        const QString digits = uid.mid(5);
        // A UID component may not start with a zero unless it is exactly "0".
        ASSERT_TRUE(digits == "0" || !digits.startsWith('0'));
        // The decimal after "2.25." is a 128-bit number, so it is rebuilt in an unsigned __int128
        // to read its bits.
        unsigned __int128 value = 0;
        for (QChar c : digits)
            value = value * 10 + unsigned(c.unicode() - '0');
        // Bits 76 to 79 hold the UUID version nibble, which must be 4; bits 62 and 63 hold the
        // variant, which must be binary 10.
        EXPECT_EQ(unsigned(value >> 76) & 0xf, 4u) << "version";
        EXPECT_EQ(unsigned(value >> 62) & 0x3, 2u) << "variant";
        seen.insert(uid);
    }
    EXPECT_EQ(seen.size(), 200);
}

TEST(ObjectBuilder, TheConformanceStatementListsEveryAttributeSent)
{
    const QString doc =
        QString::fromUtf8(TestFiles::Read(QStringLiteral(TQ5_SOURCE_DIR "/docs/dicom-conformance.md")));
    ASSERT_FALSE(doc.isEmpty());
    for (const QList<ObjectAttribute>* table : {&ObjectAttributes(), &RequestAttributes()})
        for (const ObjectAttribute& a : *table) {
            // The tag is written as four zero-padded hex digits per part and upper-cased; for
            // example group 0x10 and element 0x20 become "(0010,0020)".
            const QString tag = QStringLiteral("(%1,%2)")
                                    .arg(a.Group, 4, 16, QChar('0'))
                                    .arg(a.Element, 4, 16, QChar('0'))
                                    .toUpper();
            // The whole table row must match exactly, including keyword, VR and source, so a
            // changed attribute shows up as a missing row.
            const QString row =
                QStringLiteral("| %1 | %2 | %3 | %4 |")
                    .arg(tag, QLatin1String(a.Keyword), QLatin1String(a.Vr), QLatin1String(a.Source));
            EXPECT_TRUE(doc.contains(row)) << "missing row: " << row.toStdString();
        }
}
} // namespace
