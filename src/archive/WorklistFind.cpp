/*
 * Asks a Modality Worklist for today's steps over one association and turns each answer into a
 * WorklistItem. FindWorklist opens the association and has PutKeys build fresh keys for each
 * query. It runs Find once per search key; Find's callback TakeAnswer passes every answer dataset
 * to ReadWorklistAnswer and counts the ones it drops in a shared Collected. Duplicates across the
 * two queries are removed last. If any query fails, the association is aborted and only the error
 * is returned.
 */
#include "archive/WorklistFind.h"

#include <QCoreApplication>
#include <QSet>

#include <dcmtk/dcmdata/dcdeftag.h>
#include <dcmtk/dcmdata/dcuid.h>
#include <dcmtk/dcmnet/dimse.h>

#include <cstring>

namespace {
// value starts empty, so an absent attribute reads as empty text. Several values come back joined
// by backslashes.
QString Text(DcmItem& item, const DcmTagKey& tag)
{
    OFString value;
    item.findAndGetOFStringArray(tag, value);
    return QString::fromUtf8(value.c_str()).trimmed();
}

// The keys asked for: the patient, the request and the scheduled step.
void PutKeys(DcmDataset& keys, const QString& stationAE, const QString& modality, const QDate& today)
{
    // ISO_IR 192 asks for UTF-8. An answer in another character set is still converted in
    // ReadWorklistAnswer.
    keys.putAndInsertString(DCM_SpecificCharacterSet, "ISO_IR 192");
    // These empty elements are return keys: the worklist fills them in each answer without
    // matching on them.
    for (const DcmTagKey& tag :
         {DCM_PatientName, DCM_PatientID, DCM_PatientBirthDate, DCM_PatientSex, DCM_AccessionNumber,
          DCM_StudyInstanceUID, DCM_RequestedProcedureID, DCM_RequestedProcedureDescription})
        keys.insertEmptyElement(tag);
    DcmItem* step = nullptr;
    // Creates item 0 of the step sequence. The station AE, today's date as yyyyMMdd and the
    // modality inside it are the matching keys; the empty elements are again return keys.
    keys.findOrCreateSequenceItem(DCM_ScheduledProcedureStepSequence, step, 0);
    step->putAndInsertString(DCM_ScheduledStationAETitle, stationAE.toLatin1().constData());
    step->putAndInsertString(DCM_ScheduledProcedureStepStartDate,
                             today.toString(QStringLiteral("yyyyMMdd")).toLatin1().constData());
    step->insertEmptyElement(DCM_ScheduledProcedureStepStartTime);
    step->putAndInsertString(DCM_Modality, modality.toLatin1().constData());
    step->insertEmptyElement(DCM_ScheduledProcedureStepID);
    step->insertEmptyElement(DCM_ScheduledProcedureStepDescription);
}

struct Collected {
    QList<WorklistItem> Items;
    int LeftOut = 0;
};

// C-FIND callback, called for each pending answer. A missing dataset, or one ReadWorklistAnswer
// rejects, is only counted in LeftOut.
void TakeAnswer(void* data, T_DIMSE_C_FindRQ*, int, T_DIMSE_C_FindRSP*, DcmDataset* answer)
{
    auto* collected = static_cast<Collected*>(data);
    if (!answer) {
        ++collected->LeftOut;
        return;
    }
    if (auto item = ReadWorklistAnswer(*answer))
        collected->Items.append(*item);
    else
        ++collected->LeftOut;
}

// One C-FIND on an open association; false with the reason when it failed.
bool Find(Association& association, DcmDataset& keys, Collected& collected, QString& error)
{
    // Zeroed so that the fields not set below hold no leftover bytes when DCMTK encodes the
    // request.
    T_DIMSE_C_FindRQ request;
    std::memset(&request, 0, sizeof request);
    request.MessageID = association.Get()->nextMsgID++;
    OFStandard::strlcpy(request.AffectedSOPClassUID, UID_FINDModalityWorklistInformationModel,
                        sizeof request.AffectedSOPClassUID);
    request.DataSetType = DIMSE_DATASET_PRESENT;
    request.Priority = DIMSE_PRIORITY_MEDIUM;
    T_DIMSE_C_FindRSP response;
    std::memset(&response, 0, sizeof response);
    int count = 0;
    DcmDataset* detail = nullptr;
    // Blocks until the final response, calling TakeAnswer for each pending one on the way. The
    // final status is written to response. The status detail dataset belongs to the caller and is
    // not used, hence the delete.
    const OFCondition c = DIMSE_findUser(
        association.Get(), association.Context(UID_FINDModalityWorklistInformationModel), &request, &keys,
        count, TakeAnswer, &collected, DIMSE_NONBLOCKING, association.Timeouts().Dimse, &response, &detail);
    delete detail;
    if (c.bad()) {
        error = QCoreApplication::translate("Archive", "The worklist did not answer: %1")
                    .arg(QString::fromLatin1(c.text()));
        return false;
    }
    // An exchange that went well may still end in a failure or cancel status. Only plain success
    // counts; otherwise FindWorklist returns the error without the answers collected so far.
    if (response.DimseStatus != STATUS_Success) {
        error = QCoreApplication::translate("Archive", "The worklist refused the query (status 0x%1).")
                    .arg(response.DimseStatus, 4, 16, QChar('0'));
        return false;
    }
    return true;
}
} // namespace

std::optional<WorklistItem> ReadWorklistAnswer(DcmDataset& answer)
{
    // An answer whose character set cannot be read is left out rather than
    // shown with wrong letters.
    if (answer.convertToUTF8().bad())
        return std::nullopt;
    WorklistItem item;
    PatientIdentity& p = item.Patient;
    TakeDicomName(p, Text(answer, DCM_PatientName));
    p.PatientID = Text(answer, DCM_PatientID);
    const QString birth = Text(answer, DCM_PatientBirthDate);
    // An empty or unreadable date gives an invalid QDate. The check below rejects the item only
    // when the text was non-empty.
    p.BirthDate = QDate::fromString(birth, QStringLiteral("yyyyMMdd"));
    p.Sex = Text(answer, DCM_PatientSex);
    item.AccessionNumber = Text(answer, DCM_AccessionNumber);
    item.StudyInstanceUID = Text(answer, DCM_StudyInstanceUID);
    item.RequestedProcedureID = Text(answer, DCM_RequestedProcedureID);
    item.RequestedProcedureDescription = Text(answer, DCM_RequestedProcedureDescription);
    DcmItem* step = nullptr;
    // Only the first scheduled step item is read.
    if (answer.findAndGetSequenceItem(DCM_ScheduledProcedureStepSequence, step, 0).good() && step) {
        item.ScheduledProcedureStepID = Text(*step, DCM_ScheduledProcedureStepID);
        item.ScheduledProcedureStepDescription = Text(*step, DCM_ScheduledProcedureStepDescription);
        const QDate date =
            QDate::fromString(Text(*step, DCM_ScheduledProcedureStepStartDate), QStringLiteral("yyyyMMdd"));
        // The time is cut to HHMMSS and padded on the right with zeros. For example, "0930"
        // becomes "093000" and "09" becomes "090000", while an empty time stays empty.
        QString time = Text(*step, DCM_ScheduledProcedureStepStartTime).left(6);
        while (time.size() < 6 && !time.isEmpty())
            time += '0';
        item.ScheduledStart = QDateTime(date, QTime::fromString(time, QStringLiteral("HHmmss")));
    }
    if (p.PatientID.isEmpty() || (!birth.isEmpty() && !p.BirthDate.isValid()))
        return std::nullopt;
    // What the program could not send back unchanged is no use either.
    if (!PatientFaults(PatientChoice{p, item}, QString()).isEmpty())
        return std::nullopt;
    return item;
}

WorklistAnswer FindWorklist(const PeerAddress& worklist, const QString& modality, const QDate& today,
                            const WorklistQuery& query, const AssociationTimeouts& timeouts)
{
    WorklistAnswer answer;
    // A backslash separates values in DICOM, so a search holding one would be sent as several
    // match values.
    if (query.NameOrID.contains('\\')) {
        answer.Error = QCoreApplication::translate("Archive", "The search must not hold a backslash.");
        return answer;
    }
    Association association;
    const PeerOutcome opened =
        association.Open(worklist, {QString::fromLatin1(UID_FINDModalityWorklistInformationModel)}, timeouts);
    if (!opened.Ok()) {
        answer.Error =
            QCoreApplication::translate("Archive", "The worklist cannot be reached: %1").arg(opened.Words);
        return answer;
    }
    Collected collected;
    const QByteArray search = query.NameOrID.trimmed().toUtf8();
    QList<DcmTagKey> searchKeys;
    // An empty search sends a single query with no extra key, marked by a default DcmTagKey.
    // Otherwise two queries run over the same association: by name, then by ID.
    if (search.isEmpty())
        searchKeys = {DcmTagKey()};
    else
        searchKeys = {DCM_PatientName, DCM_PatientID};
    for (const DcmTagKey& key : searchKeys) {
        // The keys are rebuilt for each query, so the name key never carries into the ID query.
        DcmDataset keys;
        PutKeys(keys, worklist.CallingAE, modality, today);
        if (key != DcmTagKey())
            keys.putAndInsertString(key, search.constData());
        if (!Find(association, keys, collected, answer.Error)) {
            association.Abort();
            return answer;
        }
    }
    association.Release();
    // An entry found by its name and by its ID is shown once.
    QSet<QString> seen;
    for (const WorklistItem& item : collected.Items) {
        // Patient ID, study UID and step ID joined by newlines identify an entry. Items from the
        // name query come first, so its copy is the one kept.
        const QString key =
            item.Patient.PatientID + '\n' + item.StudyInstanceUID + '\n' + item.ScheduledProcedureStepID;
        if (!seen.contains(key)) {
            seen.insert(key);
            answer.Items.append(item);
        }
    }
    // Unusable answers are counted over both queries. One that matched both name and ID is
    // therefore counted twice.
    answer.LeftOut = collected.LeftOut;
    return answer;
}
