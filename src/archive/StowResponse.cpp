/*
 * Turns the body of a STOW-RS answer into lists of stored and failed instances, and turns a reason
 * code into words. ReadStowResponse picks the XML or the JSON reader and lets it append to one
 * response. It then empties both lists whenever reading failed or the entries passed EntryLimit,
 * so a caller sees either a whole reading or none.
 */
#include "archive/StowResponse.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>

namespace {
// Bound on Referenced and Failed together. ReadXml checks it after every token, and
// ReadStowResponse checks it again for either reader.
constexpr int EntryLimit = 100000;
const QString ReferencedTag = QStringLiteral("00081199");
const QString FailedTag = QStringLiteral("00081198");
const QString InstanceTag = QStringLiteral("00081155");
const QString WarningTag = QStringLiteral("00081196");
const QString FailureTag = QStringLiteral("00081197");

// The first value of one attribute of a DICOM JSON object, as text.
QString JsonValue(const QJsonObject& item, const QString& tag)
{
    // A number is printed as a whole integer and a string passes as it is, so a reason given as a
    // JSON number or as text both reach ReadJson's toInt.
    const QJsonValue first = item.value(tag).toObject().value(QLatin1String("Value")).toArray().first();
    return first.isDouble() ? QString::number(first.toInteger()) : first.toString();
}

bool ReadJson(const QByteArray& body, StowResponse& response)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return false;
    // The module is one object; some services wrap it in an array.
    const QJsonObject module = document.isArray() ? document.array().first().toObject() : document.object();
    if (module.isEmpty())
        return false;
    // Both sequences are read the same way. Referenced items take their reason from the Warning
    // Reason attribute, Failed items from the Failure Reason attribute.
    for (const auto& [tag, list, reasonTag] : {std::tuple{ReferencedTag, &response.Referenced, WarningTag},
                                               std::tuple{FailedTag, &response.Failed, FailureTag}}) {
        const QJsonArray items = module.value(tag).toObject().value(QLatin1String("Value")).toArray();
        for (const QJsonValue& value : items) {
            const QJsonObject item = value.toObject();
            const QString reason = JsonValue(item, reasonTag);
            bool ok = false;
            const int code = reason.toInt(&ok);
            // A reason that is absent or not a number becomes -1, the header's "none given". An
            // item without an instance UID is still kept, with an empty UID.
            list->append({JsonValue(item, InstanceTag), ok ? code : -1});
        }
    }
    // Valid JSON holding none of these three tags is some other document, not a response. A
    // sequence that is present but empty still counts as read.
    return module.contains(ReferencedTag) || module.contains(FailedTag) ||
           module.contains(QStringLiteral("00081190"));
}

// Walks the Native DICOM Model as a stream. It keeps only which sequence it is in, which attribute
// inside the current item, and the entry being built.
bool ReadXml(const QByteArray& body, StowResponse& response)
{
    QXmlStreamReader xml(body);
    QList<StowResponse::Entry>* list = nullptr; // the sequence being read
    QString attribute;                          // the tag of the attribute inside its item
    StowResponse::Entry entry;
    // Set when the root element is seen, so a well-formed XML body with any other root is not
    // Read.
    bool model = false;
    int depth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (++depth > 32)
                return false;
            const QStringView name = xml.name();
            if (name == QLatin1String("NativeDicomModel"))
                model = true;
            else if (name == QLatin1String("DicomAttribute")) {
                const QString tag = xml.attributes().value(QLatin1String("tag")).toString().toUpper();
                // The first DicomAttribute carrying one of the two sequence tags opens that list.
                // Any DicomAttribute met while a list is open is an attribute inside an item, and
                // its tag is kept until it closes.
                if (!list && tag == ReferencedTag)
                    list = &response.Referenced;
                else if (!list && tag == FailedTag)
                    list = &response.Failed;
                else if (list)
                    attribute = tag;
            } else if (name == QLatin1String("Item") && list) {
                // Each Item starts from an empty entry, so a UID or reason never carries over from
                // the item before.
                entry = {};
            } else if (name == QLatin1String("Value") && list) {
                // readElementText also consumes the closing tag, so the end branch never sees this
                // Value, and the depth is taken back here instead.
                const QString text = xml.readElementText().trimmed();
                --depth;
                if (attribute == InstanceTag)
                    entry.SopInstanceUid = text;
                else if (attribute == WarningTag || attribute == FailureTag) {
                    bool ok = false;
                    const int code = text.toInt(&ok);
                    entry.Reason = ok ? code : -1;
                }
            }
        } else if (xml.isEndElement()) {
            --depth;
            const QStringView name = xml.name();
            if (name == QLatin1String("Item") && list)
                list->append(entry);
            else if (name == QLatin1String("DicomAttribute")) {
                // A closing DicomAttribute with an attribute pending ends that inner attribute.
                // With none pending it is the sequence itself closing, and collecting stops until
                // a sequence tag opens a list again.
                if (!attribute.isEmpty())
                    attribute.clear();
                else
                    list = nullptr;
            }
        }
        if (response.Referenced.size() + response.Failed.size() > EntryLimit)
            return false;
    }
    // A truncated or malformed body sets hasError. The caller then discards whatever the lists
    // already hold.
    return model && !xml.hasError();
}
} // namespace

StowResponse ReadStowResponse(const QByteArray& contentType, const QByteArray& body)
{
    StowResponse response;
    const QByteArray type = contentType.toLower();
    // XML is chosen when the content type names xml, or when it names neither xml nor json and the
    // first non-blank byte is '<'. For example, "application/dicom+xml" goes to ReadXml,
    // "application/dicom+json" goes to ReadJson, and an untyped body beginning with
    // "<NativeDicomModel" goes to ReadXml.
    const bool xml = type.contains("xml") || (!type.contains("json") && body.trimmed().startsWith('<'));
    response.Read = xml ? ReadXml(body, response) : ReadJson(body, response);
    if (response.Referenced.size() + response.Failed.size() > EntryLimit)
        response.Read = false;
    // Clearing keeps a body that was half read from looking like a partial answer.
    if (!response.Read) {
        response.Referenced.clear();
        response.Failed.clear();
    }
    return response;
}

QString StowReasonWords(int reason)
{
    struct Known {
        int Code;
        const char* Words;
    };
    static const Known known[] = {
        {0xA700, QT_TRANSLATE_NOOP("Archive", "out of resources")},
        {0xA900, QT_TRANSLATE_NOOP("Archive", "the data set does not match the SOP class")},
        {0xC000, QT_TRANSLATE_NOOP("Archive", "the archive cannot understand it")},
        {0xC122, QT_TRANSLATE_NOOP("Archive", "the transfer syntax is not supported")},
        {0x0110, QT_TRANSLATE_NOOP("Archive", "processing failure")},
        {0x0122, QT_TRANSLATE_NOOP("Archive", "the SOP class is not supported")},
        {0x0124, QT_TRANSLATE_NOOP("Archive", "not authorized")},
        {0xB000, QT_TRANSLATE_NOOP("Archive", "some values were changed")},
        {0xB006, QT_TRANSLATE_NOOP("Archive", "some elements were discarded")},
        {0xB007, QT_TRANSLATE_NOOP("Archive", "the data set does not match the SOP class")},
    };
    if (reason < 0)
        return QCoreApplication::translate("Archive", "no reason given");
    // At least four hex digits, upper case, with a lower-case prefix. For example, 42752 becomes
    // "0xA700" and 272 becomes "0x0110".
    const QString code =
        QStringLiteral("0x%1").arg(reason, 4, 16, QLatin1Char('0')).toUpper().replace("0X", "0x");
    for (const Known& k : known)
        if (k.Code == reason)
            return QStringLiteral("%1 (%2)").arg(code, QCoreApplication::translate("Archive", k.Words));
    return code;
}
