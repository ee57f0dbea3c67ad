/*
 * Sends outbox files to the archive over one association and can ask the archive to commit what
 * was stored. Open must come first: it records the host for connection messages and proposes
 * Secondary Capture storage, plus the storage commitment class when asked. Store sends one file
 * with C-STORE and sorts the answer into stored, retry or unreadable. RequestCommitment sends one
 * N-ACTION naming the instances it is given. A transport failure in either aborts the association.
 */
#include "archive/StoreSession.h"

#include <QCoreApplication>

#include <dcmtk/dcmdata/dcdeftag.h>
#include <dcmtk/dcmdata/dcfilefo.h>
#include <dcmtk/dcmdata/dcuid.h>
#include <dcmtk/dcmnet/dimse.h>

#include <cstring>

namespace {
// Returns an empty string when the tag is absent, since the lookup's condition is not checked.
QString Text(DcmItem& item, const DcmTagKey& tag)
{
    OFString value;
    item.findAndGetOFStringArray(tag, value);
    return QString::fromUtf8(value.c_str());
}

// Any status not listed here, including other warnings, counts as not stored.
bool StoredAnyway(DIC_US status)
{
    // Success, and the warnings that say the object was kept
    // (coercion of data elements, elements discarded, not matching the SOP class).
    return status == STATUS_Success || status == 0xB000 || status == 0xB007 || status == 0xB006;
}
} // namespace

PeerOutcome StoreSession::Open(const PeerAddress& archive, bool commitment,
                               const AssociationTimeouts& timeouts)
{
    host_ = archive.Host;
    // The storage class is always proposed; the commitment class only when asked.
    QStringList syntaxes = {QString::fromLatin1(UID_SecondaryCaptureImageStorage)};
    if (commitment)
        syntaxes.append(QString::fromLatin1(UID_StorageCommitmentPushModelSOPClass));
    return association_.Open(archive, syntaxes, timeouts);
}

StoreOutcome StoreSession::Store(const QString& path)
{
    StoreOutcome outcome;
    DcmFileFormat file;
    // The UIDs are read even when loading failed; they come back empty then, so one test covers a
    // bad file and a file missing its identifiers.
    const OFCondition loaded = file.loadFile(path.toLocal8Bit().constData());
    DcmDataset& d = *file.getDataset();
    outcome.SopClassUid = Text(d, DCM_SOPClassUID);
    outcome.SopInstanceUid = Text(d, DCM_SOPInstanceUID);
    if (loaded.bad() || outcome.SopClassUid.isEmpty() || outcome.SopInstanceUid.isEmpty()) {
        outcome.What = StoreOutcome::Kind::Unreadable;
        outcome.Words = QCoreApplication::translate(
                            "Archive", "A recording in the outbox cannot be read (%1); it stays there.")
                            .arg(path);
        return outcome;
    }
    // Converted to UTF-8 first, so the patient name reads the same whatever character set the file
    // declares.
    d.convertToUTF8();
    outcome.PatientName = Text(d, DCM_PatientName);
    const T_ASC_PresentationContextID context = association_.Context(UID_SecondaryCaptureImageStorage);
    T_DIMSE_C_StoreRQ request;
    std::memset(&request, 0, sizeof request);
    // Each request takes the association's next message ID and advances it.
    request.MessageID = association_.Get()->nextMsgID++;
    // strlcpy copies the UIDs into the request and cuts them at the field's size.
    OFStandard::strlcpy(request.AffectedSOPClassUID, outcome.SopClassUid.toLatin1().constData(),
                        sizeof request.AffectedSOPClassUID);
    OFStandard::strlcpy(request.AffectedSOPInstanceUID, outcome.SopInstanceUid.toLatin1().constData(),
                        sizeof request.AffectedSOPInstanceUID);
    request.DataSetType = DIMSE_DATASET_PRESENT;
    request.Priority = DIMSE_PRIORITY_MEDIUM;
    T_DIMSE_C_StoreRSP response;
    std::memset(&response, 0, sizeof response);
    DcmDataset* detail = nullptr;
    // The dataset is sent straight from memory, with no progress callback.
    const OFCondition c =
        DIMSE_storeUser(association_.Get(), context, &request, nullptr, &d, nullptr, nullptr,
                        DIMSE_NONBLOCKING, association_.Timeouts().Dimse, &response, &detail, nullptr);
    QString comment;
    // The error comment is kept for the message, and the status detail set is freed in every case.
    if (detail) {
        comment = Text(*detail, DCM_ErrorComment);
        delete detail;
    }
    // A failed exchange leaves the association unusable, so it is aborted and the file marked for
    // another try.
    if (c.bad()) {
        association_.Abort();
        outcome.What = StoreOutcome::Kind::Retry;
        outcome.Words = ConnectionOutcome(host_, c.text()).Words;
        return outcome;
    }
    if (StoredAnyway(response.DimseStatus)) {
        outcome.What = StoreOutcome::Kind::Stored;
        return outcome;
    }
    // Any other status also means retry; the message shows the status as four hex digits, plus the
    // archive's error comment when it sent one.
    outcome.What = StoreOutcome::Kind::Retry;
    outcome.Words = QCoreApplication::translate("Archive", "the archive answered status 0x%1")
                        .arg(response.DimseStatus, 4, 16, QChar('0'));
    if (!comment.isEmpty())
        outcome.Words += QStringLiteral(" (%1)").arg(comment);
    return outcome;
}

PeerOutcome StoreSession::RequestCommitment(const QString& transactionUid, const QList<StoreOutcome>& stored)
{
    const T_ASC_PresentationContextID context = association_.Context(UID_StorageCommitmentPushModelSOPClass);
    // Context 0 means no commitment presentation context is available, so nothing is sent.
    if (context == 0)
        return {PeerOutcome::Kind::SetupFault,
                QCoreApplication::translate("Archive", "the archive does not offer storage commitment")};
    DcmDataset request;
    request.putAndInsertString(DCM_TransactionUID, transactionUid.toLatin1().constData());
    // One Referenced SOP Sequence item per stored object, created at index i in order; each names
    // its SOP class and instance.
    for (int i = 0; i < stored.size(); ++i) {
        DcmItem* item = nullptr;
        request.findOrCreateSequenceItem(DCM_ReferencedSOPSequence, item, i);
        if (!item)
            return {PeerOutcome::Kind::NoAnswer,
                    QCoreApplication::translate("Archive", "the commitment request could not be made")};
        item->putAndInsertString(DCM_ReferencedSOPClassUID, stored[i].SopClassUid.toLatin1().constData());
        item->putAndInsertString(DCM_ReferencedSOPInstanceUID,
                                 stored[i].SopInstanceUid.toLatin1().constData());
    }
    T_DIMSE_Message message;
    std::memset(&message, 0, sizeof message);
    message.CommandField = DIMSE_N_ACTION_RQ;
    T_DIMSE_N_ActionRQ& action = message.msg.NActionRQ;
    // The request is addressed to the well-known Storage Commitment Push Model SOP instance, as
    // that SOP class requires.
    action.MessageID = association_.Get()->nextMsgID++;
    OFStandard::strlcpy(action.RequestedSOPClassUID, UID_StorageCommitmentPushModelSOPClass,
                        sizeof action.RequestedSOPClassUID);
    OFStandard::strlcpy(action.RequestedSOPInstanceUID, UID_StorageCommitmentPushModelSOPInstance,
                        sizeof action.RequestedSOPInstanceUID);
    action.ActionTypeID = 1; // request storage commitment
    action.DataSetType = DIMSE_DATASET_PRESENT;
    // The request dataset goes from memory; the answer command is read only if the send succeeded.
    OFCondition c = DIMSE_sendMessageUsingMemoryData(association_.Get(), context, &message, nullptr, &request,
                                                     nullptr, nullptr);
    T_DIMSE_Message answer;
    std::memset(&answer, 0, sizeof answer);
    T_ASC_PresentationContextID answerContext = 0;
    if (c.good())
        c = DIMSE_receiveCommand(association_.Get(), DIMSE_NONBLOCKING, association_.Timeouts().Dimse,
                                 &answerContext, &answer, nullptr);
    // A response that carries a dataset has it read and discarded, so nothing is left pending on
    // the association.
    if (c.good() && answer.CommandField == DIMSE_N_ACTION_RSP &&
        answer.msg.NActionRSP.DataSetType != DIMSE_DATASET_NULL) {
        DcmDataset* reply = nullptr;
        c = DIMSE_receiveDataSetInMemory(association_.Get(), DIMSE_NONBLOCKING, association_.Timeouts().Dimse,
                                         &answerContext, &reply, nullptr, nullptr);
        delete reply;
    }
    // Any failure of the send or a receive aborts the association and is reported as a connection
    // problem.
    if (c.bad()) {
        association_.Abort();
        return ConnectionOutcome(host_, c.text());
    }
    // Reached only means the archive accepted the request; this method reads no per-instance
    // commitment result.
    if (answer.CommandField != DIMSE_N_ACTION_RSP || answer.msg.NActionRSP.DimseStatus != STATUS_Success)
        return {
            PeerOutcome::Kind::Refused,
            QCoreApplication::translate("Archive", "the archive refused the commitment request (status 0x%1)")
                .arg(answer.msg.NActionRSP.DimseStatus, 4, 16, QChar('0'))};
    return {PeerOutcome::Kind::Reached, QString()};
}
