/*
 * Speaks to a DICOMweb archive for this station. Store sends readable outbox files as one
 * multipart STOW-RS POST and sorts the archive's answer into a result per recording. FindPatients
 * runs QIDO-RS study searches by name and by ID, and Test makes a single small search. Each
 * request passes through WithLogin, which makes the login on first use and renews it once after a
 * refusal, with loggedIn_ as the state they share. HttpStatusWords turns HTTP answers into words
 * for the user.
 */
#include "archive/DicomWebServices.h"

#include "archive/StowResponse.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QUuid>

#include <dcmtk/dcmdata/dcdeftag.h>
#include <dcmtk/dcmdata/dcfilefo.h>

namespace {
// The accepted type asked for in every request: STOW answers and QIDO answers alike.
const QByteArray DicomJson = QByteArrayLiteral("application/dicom+json");
// One recording is some 80 kB; a file far larger is no recording of this program.
constexpr qint64 FileLimit = 64 * 1024 * 1024;

bool LoginRefused(const WebReply& reply)
{
    // A 401 or 403 counts as a refused login only when an HTTP answer actually arrived, that is,
    // when Outcome is Ok.
    return reply.Outcome.Ok() && (reply.Status == 401 || reply.Status == 403);
}

QString LoginWords(const WebReply& reply)
{
    return QCoreApplication::translate("Archive", "the archive refused the login (%1)")
        .arg(HttpStatusWords(reply));
}

// One outbox file: its bytes for the request and the patient's name for the
// window; Unreadable when DCMTK cannot read it as the object it must be.
struct Part {
    WebStored Stored;
    QByteArray Bytes;
};

Part ReadPart(const QString& path)
{
    Part part;
    // The file name without its last suffix must be the SOP Instance UID. For example, "1.2.3.dcm"
    // gives "1.2.3"; a name without a suffix, such as "1.2.3", would give "1.2" and not match.
    part.Stored.SopInstanceUid = QFileInfo(path).completeBaseName();
    DcmFileFormat file;
    const OFCondition loaded = file.loadFile(path.toLocal8Bit().constData());
    OFString uid;
    file.getDataset()->findAndGetOFString(DCM_SOPInstanceUID, uid);
    QFile bytes(path);
    // A file is Unreadable when DCMTK cannot load it, when the UID inside differs from its name,
    // when it exceeds 64 MiB, or when it cannot be opened for reading.
    if (loaded.bad() || QString::fromLatin1(uid.c_str()) != part.Stored.SopInstanceUid ||
        bytes.size() > FileLimit || !bytes.open(QIODevice::ReadOnly)) {
        part.Stored.What = WebStored::Kind::Unreadable;
        part.Stored.Words = QCoreApplication::translate(
                                "Archive", "A recording in the outbox cannot be read (%1); it stays there.")
                                .arg(path);
        return part;
    }
    // The raw file bytes are what get sent. The UTF-8 conversion below changes only the dataset in
    // memory that is read for the name.
    part.Bytes = bytes.readAll();
    DcmDataset& d = *file.getDataset();
    // Converted to UTF-8 first, so the name decodes as UTF-8 whatever character set the file
    // declares.
    d.convertToUTF8();
    OFString name;
    d.findAndGetOFStringArray(DCM_PatientName, name);
    part.Stored.PatientName = QString::fromUtf8(name.c_str());
    return part;
}

// A boundary that none of the parts holds (RFC 2046 5.1.1).
QByteArray Boundary(const QList<Part>& parts)
{
    for (;;) {
        // Id128 gives 32 hex digits with no braces or hyphens. With 128 random bits, a clash and a
        // second turn of the loop are not expected.
        const QByteArray boundary = "tq5-" + QUuid::createUuid().toByteArray(QUuid::Id128);
        bool clash = false;
        for (const Part& part : parts)
            clash = clash || part.Bytes.contains(boundary);
        if (!clash)
            return boundary;
    }
}

bool Wildcarded(const QString& text)
{
    return text.contains(QLatin1Char('*')) || text.contains(QLatin1Char('?'));
}

// The query value for part of a name or ID: *text*, each character beyond
// plain ASCII letters and digits a wildcard of its own. Services differ in
// how (and whether) they decode and match such characters in a query; the
// answer is narrowed to what was typed afterwards (NameHolds, IdHolds).
QString BroadPattern(const QString& text)
{
    // Text that already holds * or ? is taken as the user's own pattern and gets no stars around
    // it. For example, "ab*" stays "ab*", while "Ab-ç" becomes "*Ab-*".
    QString pattern = Wildcarded(text) ? QString() : QStringLiteral("*");
    for (QChar c : text) {
        const bool plain =
            c.unicode() < 0x80 && (c.isLetterOrNumber() || c == '-' || c == '.' || c == '_' || c == '?');
        if (plain)
            pattern += c;
        else if (!pattern.endsWith(QLatin1Char('*')))
            pattern += QLatin1Char('*');
    }
    if (!Wildcarded(text) && !pattern.endsWith(QLatin1Char('*')))
        pattern += QLatin1Char('*');
    return pattern;
}
} // namespace

QString HttpStatusWords(const WebReply& reply)
{
    // The reason phrase is appended only when the service sent one, for example "HTTP 404 Not
    // Found" or just "HTTP 404".
    const QString status = reply.Reason.isEmpty()
                               ? QStringLiteral("HTTP %1").arg(reply.Status)
                               : QStringLiteral("HTTP %1 %2").arg(reply.Status).arg(reply.Reason);
    switch (reply.Status) {
    case 401:
    case 403:
        // Left bare, because LoginWords already puts these into words.
        return status;
    case 404:
    case 405:
    case 501:
        return QCoreApplication::translate("Archive", "no DICOMweb service at this address: %1").arg(status);
    case 413:
        return QCoreApplication::translate("Archive", "the request was too large for the archive: %1")
            .arg(status);
    case 415:
        return QCoreApplication::translate("Archive", "the archive does not take DICOM files: %1")
            .arg(status);
    default:
        break;
    }
    // A redirect is not followed: the user is asked to enter the address it leads to.
    if (reply.Status >= 300 && reply.Status < 400)
        return QCoreApplication::translate("Archive",
                                           "the archive points elsewhere (%1); set its address as the URL")
            .arg(status);
    return status;
}

DicomWebServices::DicomWebServices(const ArchiveSettings& settings, const std::atomic<bool>* stopping,
                                   const WebTimeouts& timeouts)
    : settings_(settings), stopping_(stopping), connection_(settings, timeouts, stopping), login_(settings)
{
}

QString DicomWebServices::Login()
{
    // Cleared first, so a failed login makes the next WithLogin try again. A connection fault from
    // setup is returned without reading a password or running a command.
    loggedIn_ = false;
    if (!connection_.Fault().isEmpty())
        return connection_.Fault();
    const QString fault = login_.Renew(stopping_);
    loggedIn_ = fault.isEmpty();
    return fault;
}

WebReply DicomWebServices::WithLogin(const std::function<WebReply(const QByteArray&)>& request)
{
    // The login is made only on the first request, or after a failure.
    if (!loggedIn_) {
        if (const QString fault = Login(); !fault.isEmpty()) {
            WebReply reply;
            reply.Outcome = {PeerOutcome::Kind::SetupFault, fault};
            return reply;
        }
    }
    WebReply reply = request(login_.Header());
    // A token runs out (401; some services answer 403): one new token, one
    // more try.
    if (LoginRefused(reply) && login_.Renewable() && !(stopping_ && *stopping_)) {
        if (const QString fault = Login(); !fault.isEmpty()) {
            reply.Outcome = {PeerOutcome::Kind::SetupFault, fault};
            return reply;
        }
        reply = request(login_.Header());
    }
    return reply;
}

WebStoreOutcome DicomWebServices::Store(const QStringList& paths)
{
    WebStoreOutcome outcome;
    QList<Part> parts;
    for (const QString& path : paths) {
        Part part = ReadPart(path);
        // Unreadable files are reported at once and left out of the request. If none are readable,
        // the outcome keeps its default Outcome and lists only those.
        if (part.Stored.What == WebStored::Kind::Unreadable)
            outcome.Instances.append(part.Stored);
        else
            parts.append(std::move(part));
    }
    if (parts.isEmpty())
        return outcome;
    const QByteArray boundary = Boundary(parts);
    QByteArray body;
    for (const Part& part : parts)
        body += "--" + boundary + "\r\nContent-Type: application/dicom\r\n\r\n" + part.Bytes + "\r\n";
    body += "--" + boundary + "--\r\n";
    const QByteArray contentType = "multipart/related; type=\"application/dicom\"; boundary=" + boundary;
    const QUrl url = connection_.Address(QStringLiteral("/studies"));
    // WithLogin may call this twice, after a renewal, and the same body and URL are sent both
    // times.
    const WebReply reply = WithLogin([&](const QByteArray& authorization) {
        return connection_.Post(url, contentType, body, DicomJson, authorization);
    });
    outcome.Outcome = reply.Outcome;
    const auto everyPart = [&](WebStored::Kind what, const QString& words) {
        for (const Part& part : parts) {
            WebStored stored = part.Stored;
            stored.What = what;
            stored.Words = words;
            outcome.Instances.append(stored);
        }
    };
    // A transport failure adds no entry for the sent parts, so nothing is known about them.
    if (!reply.Outcome.Ok())
        return outcome;
    if (LoginRefused(reply)) {
        outcome.LoginRefused = true;
        outcome.Outcome = {PeerOutcome::Kind::SetupFault, LoginWords(reply)};
        return outcome;
    }
    // A request is marked TooLarge only when splitting can help. A single part that gets 413 falls
    // through to the SetupFault below, worded as too large.
    if (reply.Status == 413 && parts.size() > 1) {
        outcome.TooLarge = true;
        outcome.Outcome = {PeerOutcome::Kind::NoAnswer, HttpStatusWords(reply)};
        return outcome;
    }
    // 409 counts as an answer because its body may still name the instances that failed.
    const bool answered = (reply.Status >= 200 && reply.Status < 300) || reply.Status == 409;
    if (!answered) {
        // The service's own trouble, or one that may pass: the recordings go again.
        const bool passing = reply.Status >= 500 || reply.Status == 408 || reply.Status == 429;
        outcome.Outcome = {passing ? PeerOutcome::Kind::NoAnswer : PeerOutcome::Kind::SetupFault,
                           HttpStatusWords(reply)};
        return outcome;
    }
    const StowResponse response = ReadStowResponse(reply.ContentType, reply.Body);
    // If the body names nothing, every part is Unconfirmed, or Failed when the whole request got
    // 409.
    if (!response.Read) {
        everyPart(
            reply.Status == 409 ? WebStored::Kind::Failed : WebStored::Kind::Unconfirmed,
            QCoreApplication::translate("Archive", "the archive's answer (%1) names no stored recording")
                .arg(HttpStatusWords(reply)));
        return outcome;
    }
    QHash<QString, StowResponse::Entry> referenced;
    QHash<QString, StowResponse::Entry> failed;
    for (const StowResponse::Entry& e : response.Referenced)
        referenced.insert(e.SopInstanceUid, e);
    for (const StowResponse::Entry& e : response.Failed)
        failed.insert(e.SopInstanceUid, e);
    for (const Part& part : parts) {
        WebStored stored = part.Stored;
        const QString& uid = stored.SopInstanceUid;
        // Failed is tested before Referenced, so a UID found in both counts as failed.
        if (failed.contains(uid)) {
            stored.What = WebStored::Kind::Failed;
            stored.Words = QCoreApplication::translate("Archive", "failure reason %1")
                               .arg(StowReasonWords(failed.value(uid).Reason));
            // Under 409 the words also carry the HTTP status, after the instance's own reason.
            if (reply.Status == 409)
                stored.Words += QStringLiteral(", ") + HttpStatusWords(reply);
        } else if (referenced.contains(uid)) {
            stored.What = WebStored::Kind::Stored;
            // A negative Reason means no warning, so the entry is Stored with no words.
            if (const int warning = referenced.value(uid).Reason; warning >= 0)
                stored.Words =
                    QCoreApplication::translate("Archive", "warning %1").arg(StowReasonWords(warning));
        } else {
            // A part the answer does not mention is Unconfirmed, or Failed under 409.
            stored.What = reply.Status == 409 ? WebStored::Kind::Failed : WebStored::Kind::Unconfirmed;
            stored.Words =
                QCoreApplication::translate("Archive", "the archive's answer (%1) does not name it")
                    .arg(HttpStatusWords(reply));
        }
        outcome.Instances.append(stored);
    }
    return outcome;
}

PatientSearch DicomWebServices::FindPatients(const QString& text)
{
    PatientSearch search;
    const QString trimmed = text.trimmed();
    using Keys = QList<std::pair<QString, QString>>;
    struct Query {
        Keys Values;
        bool (*Holds)(const PatientIdentity&, const QString&);
    };
    QList<Query> queries;
    // With empty text, one query with no keys and no filter lists every study up to the limit.
    // Otherwise the name query runs first and the ID query second.
    if (trimmed.isEmpty())
        queries.append({Keys(), nullptr});
    else
        queries = {{{{QStringLiteral("PatientName"), BroadPattern(trimmed)},
                     {QStringLiteral("fuzzymatching"), "true"}},
                    NameHolds},
                   {{{QStringLiteral("PatientID"), BroadPattern(trimmed)}}, IdHolds}};
    // Each Query is copied, so dropping the fuzzy-matching key below changes only the current
    // query.
    for (auto [keys, holds] : queries) {
        for (;;) {
            // Every value is plain ASCII without reserved characters (see
            // BroadPattern): the query goes as it stands, with nothing for a
            // service to decode.
            QStringList query;
            for (const auto& [key, value] : keys)
                query << key + '=' + value;
            query << QStringLiteral("includefield=00100030") << QStringLiteral("includefield=00100040")
                  << QStringLiteral("limit=%1").arg(SearchLimit + 1);
            const QUrl url = connection_.Address(QStringLiteral("/studies"), query.join(QLatin1Char('&')));
            const WebReply reply = WithLogin([&](const QByteArray& authorization) {
                return connection_.Get(url, DicomJson, authorization);
            });
            // A service without fuzzy matching may refuse the parameter: asked
            // again without it.
            if (reply.Status == 400 && keys.size() > 1) {
                keys.removeLast();
                continue;
            }
            // Any failure ends the whole search. Patients already merged from the name query stay
            // in Found while Error is set.
            if (!reply.Outcome.Ok()) {
                search.Error = reply.Outcome.Words;
                return search;
            }
            if (LoginRefused(reply)) {
                search.Error = LoginWords(reply);
                return search;
            }
            if (reply.Status != 200 && reply.Status != 204) {
                search.Error = HttpStatusWords(reply);
                return search;
            }
            const ArchivePatients answer = ReadQidoStudies(reply.Body);
            if (!answer.Read) {
                search.Error = QCoreApplication::translate(
                    "Archive", "the archive's answer is not a DICOMweb search answer");
                return search;
            }
            search.Found.Read = true;
            // The counts add up across both queries, and each patient passes through holds before
            // MergePatient adds it.
            search.Found.LeftOut += answer.LeftOut;
            search.Found.Studies += answer.Studies;
            search.More = search.More || answer.Studies > SearchLimit;
            for (const ArchivePatient& p : answer.Patients)
                if (!holds || holds(p.Patient, trimmed))
                    MergePatient(search.Found, p);
            break;
        }
    }
    return search;
}

PeerOutcome DicomWebServices::Test()
{
    // limit=1 keeps the test answer to at most one study.
    const QUrl url = connection_.Address(QStringLiteral("/studies"), QStringLiteral("limit=1"));
    const WebReply reply = WithLogin(
        [&](const QByteArray& authorization) { return connection_.Get(url, DicomJson, authorization); });
    if (!reply.Outcome.Ok())
        return reply.Outcome;
    if (LoginRefused(reply))
        return {PeerOutcome::Kind::SetupFault, LoginWords(reply)};
    if (reply.Status != 200 && reply.Status != 204)
        return {PeerOutcome::Kind::SetupFault, HttpStatusWords(reply)};
    // A 2xx answer whose body is not a QIDO answer shows that another kind of server is at the
    // address. Up to 60 characters of its content type are quoted.
    if (!ReadQidoStudies(reply.Body).Read)
        return {PeerOutcome::Kind::SetupFault,
                QCoreApplication::translate("Archive",
                                            "the answer is not DICOMweb's (%1): no DICOMweb service at "
                                            "this address")
                    .arg(QString::fromLatin1(reply.ContentType.left(60)))};
    return {PeerOutcome::Kind::Reached,
            QCoreApplication::translate("Archive", "reached; the DICOMweb service answered")};
}
