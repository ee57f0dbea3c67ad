/*
 * Receives storage commitment results for the station. Start makes the optional TLS layer and the
 * listening network, and Run then takes associations one at a time on its own thread. Run refuses
 * any association whose AE titles do not match and serves C-ECHO and N-EVENT-REPORT on the
 * accepted ones. Each report's dataset becomes a CommitmentReport through Instances, is answered
 * through Answer, and is handed to taken_, which runs on the listener thread. The stop_ flag is
 * read after every one-second wait; the destructor sets it, joins, then frees the network before
 * the TLS layer set on it.
 */
#include "archive/CommitmentListener.h"

#include <dcmtk/dcmdata/dcdeftag.h>
#include <dcmtk/dcmdata/dcuid.h>
#include <dcmtk/dcmnet/assoc.h>
#include <dcmtk/dcmnet/dimse.h>
#include <dcmtk/dcmtls/tlslayer.h>

#include <cstring>

namespace {
// How long one wait for a connection or a command lasts before the stop
// request is looked at again, in seconds.
constexpr int PollSeconds = 1;
// How long an accepted association may stay silent.
constexpr int IdleSeconds = 10;

// Collects the Referenced SOP Instance UID of each item, stopping at the first index the sequence
// lacks. An item without the UID adds an empty string, so the list has one entry per item. With
// reasons, each Failure Reason is added in step as four hex digits: 272 gives "0x0110", and a
// missing reason gives "0x0000".
QStringList Instances(DcmItem& report, const DcmTagKey& sequence, QStringList* reasons)
{
    QStringList uids;
    DcmItem* item = nullptr;
    for (int i = 0; report.findAndGetSequenceItem(sequence, item, i).good() && item; ++i) {
        OFString uid;
        item->findAndGetOFString(DCM_ReferencedSOPInstanceUID, uid);
        uids.append(QString::fromLatin1(uid.c_str()));
        if (reasons) {
            Uint16 reason = 0;
            item->findAndGetUint16(DCM_FailureReason, reason);
            reasons->append(QStringLiteral("0x%1").arg(reason, 4, 16, QChar('0')));
        }
    }
    return uids;
}

// Sends the N-EVENT-REPORT response with status and no dataset. The message ID, affected SOP class
// and instance and event type come from the request, and opts marks those three optional fields as
// present. The message is zeroed first so all other fields are empty; true means the send
// succeeded.
bool Answer(T_ASC_Association* association, T_ASC_PresentationContextID context,
            const T_DIMSE_N_EventReportRQ& request, Uint16 status)
{
    T_DIMSE_Message message;
    std::memset(&message, 0, sizeof message);
    message.CommandField = DIMSE_N_EVENT_REPORT_RSP;
    T_DIMSE_N_EventReportRSP& response = message.msg.NEventReportRSP;
    response.MessageIDBeingRespondedTo = request.MessageID;
    OFStandard::strlcpy(response.AffectedSOPClassUID, request.AffectedSOPClassUID,
                        sizeof response.AffectedSOPClassUID);
    OFStandard::strlcpy(response.AffectedSOPInstanceUID, request.AffectedSOPInstanceUID,
                        sizeof response.AffectedSOPInstanceUID);
    response.DimseStatus = status;
    response.EventTypeID = request.EventTypeID;
    response.DataSetType = DIMSE_DATASET_NULL;
    response.opts = O_NEVENTREPORT_AFFECTEDSOPCLASSUID | O_NEVENTREPORT_AFFECTEDSOPINSTANCEUID |
                    O_NEVENTREPORT_EVENTTYPEID;
    return DIMSE_sendMessageUsingMemoryData(association, context, &message, nullptr, nullptr, nullptr,
                                            nullptr)
        .good();
}
} // namespace

CommitmentListener::CommitmentListener(int port, const QString& stationAE, const QString& archiveAE,
                                       std::optional<TlsFiles> tls, ReportTaken taken)
    : port_(port), stationAE_(stationAE), archiveAE_(archiveAE), tlsFiles_(std::move(tls)),
      taken_(std::move(taken))
{
}

// The join returns once Run's current wait ends and it sees stop_. The network is dropped only if
// Start made one, and it is dropped before tls_, whose pointer it was given.
CommitmentListener::~CommitmentListener()
{
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
    if (network_)
        ASC_dropNetwork(&network_);
    tls_.reset();
}

// The TLS layer is made first so it is on the network before Run waits. A TLS failure returns its
// reason with no network or thread made. A network that cannot be had leaves network_ null, so the
// destructor does not drop it.
QString CommitmentListener::Start()
{
    if (tlsFiles_) {
        QString fault;
        tls_ = MakeTlsLayer(true, *tlsFiles_, fault);
        if (!tls_)
            return fault;
    }
    const OFCondition c = ASC_initializeNetwork(NET_ACCEPTOR, port_, IdleSeconds, &network_);
    if (c.bad()) {
        network_ = nullptr;
        return QString::fromLatin1(c.text());
    }
    if (tls_)
        ASC_setTransportLayer(network_, tls_.get(), 0);
    thread_ = std::thread([this] { Run(); });
    return {};
}

void CommitmentListener::Run()
{
    while (!stop_) {
        T_ASC_Association* association = nullptr;
        // A wait that ends without an association, or fails, gives a bad condition. Any half-made
        // association is freed, and the loop goes back to stop_.
        const OFCondition c =
            ASC_receiveAssociation(network_, &association, ASC_DEFAULTMAXPDU, nullptr, nullptr,
                                   tls_ ? OFTrue : OFFalse, DUL_NOBLOCK, PollSeconds);
        if (c.bad()) {
            if (association)
                ASC_dropAssociation(association), ASC_destroyAssociation(&association);
            continue;
        }
        // Both titles are compared with their padding spaces trimmed, and case counts.
        char calling[64] = {}, called[64] = {};
        ASC_getAPTitles(association->params, calling, sizeof calling, called, sizeof called, nullptr, 0);
        // Only the archive that was asked may say what it keeps.
        T_ASC_RejectParameters rejection = {ASC_RESULT_REJECTEDPERMANENT, ASC_SOURCE_SERVICEUSER,
                                            ASC_REASON_SU_NOREASON};
        // The calling title is checked first, so when both are wrong the rejection names the
        // calling one.
        if (QString::fromLatin1(calling).trimmed() != archiveAE_.trimmed())
            rejection.reason = ASC_REASON_SU_CALLINGAETITLENOTRECOGNIZED;
        else if (QString::fromLatin1(called).trimmed() != stationAE_.trimmed())
            rejection.reason = ASC_REASON_SU_CALLEDAETITLENOTRECOGNIZED;
        if (rejection.reason != ASC_REASON_SU_NOREASON) {
            ASC_rejectAssociation(association, &rejection);
            ASC_dropAssociation(association);
            ASC_destroyAssociation(&association);
            continue;
        }
        const char* abstract[] = {UID_StorageCommitmentPushModelSOPClass, UID_VerificationSOPClass};
        const char* transfer[] = {UID_LittleEndianExplicitTransferSyntax, UID_BigEndianExplicitTransferSyntax,
                                  UID_LittleEndianImplicitTransferSyntax};
        // Only storage commitment and verification are accepted. For each, the first of these
        // syntaxes the archive offers is chosen, in this order of preference.
        ASC_acceptContextsWithPreferredTransferSyntaxes(association->params, abstract, 2, transfer, 3);
        if (ASC_acknowledgeAssociation(association).good()) {
            // idle counts seconds without a command: ten empty one-second polls end the
            // association, and any command sets it back to zero.
            int idle = 0;
            while (!stop_ && idle < IdleSeconds) {
                T_DIMSE_Message message;
                std::memset(&message, 0, sizeof message);
                T_ASC_PresentationContextID context = 0;
                const OFCondition r = DIMSE_receiveCommand(association, DIMSE_NONBLOCKING, PollSeconds,
                                                           &context, &message, nullptr);
                if (r == DIMSE_NODATAAVAILABLE) {
                    idle += PollSeconds;
                    continue;
                }
                if (r == DUL_PEERREQUESTEDRELEASE) {
                    ASC_acknowledgeRelease(association);
                    break;
                }
                if (r.bad())
                    break;
                idle = 0;
                if (message.CommandField == DIMSE_C_ECHO_RQ) {
                    DIMSE_sendEchoResponse(association, context, &message.msg.CEchoRQ, STATUS_Success,
                                           nullptr);
                } else if (message.CommandField == DIMSE_N_EVENT_REPORT_RQ) {
                    const T_DIMSE_N_EventReportRQ request = message.msg.NEventReportRQ;
                    DcmDataset* dataset = nullptr;
                    // A report that announces a dataset ends the association when the dataset does
                    // not arrive within IdleSeconds. A report without one yields a
                    // CommitmentReport with empty fields.
                    if (request.DataSetType != DIMSE_DATASET_NULL &&
                        DIMSE_receiveDataSetInMemory(association, DIMSE_NONBLOCKING, IdleSeconds, &context,
                                                     &dataset, nullptr, nullptr)
                            .bad())
                        break;
                    CommitmentReport report;
                    if (dataset) {
                        OFString transaction;
                        dataset->findAndGetOFString(DCM_TransactionUID, transaction);
                        report.TransactionUid = QString::fromLatin1(transaction.c_str());
                        report.Committed = Instances(*dataset, DCM_ReferencedSOPSequence, nullptr);
                        report.Failed = Instances(*dataset, DCM_FailedSOPSequence, &report.FailureReasons);
                        delete dataset;
                    }
                    // The archive gets Success before taken_ runs, and the send's result is not
                    // looked at.
                    Answer(association, context, request, STATUS_Success);
                    taken_(report);
                } else {
                    // Any other command ends the association unanswered.
                    break;
                }
            }
        }
        // Every association that reached the title check, acknowledged or not, is dropped and
        // freed here.
        ASC_dropSCPAssociation(association);
        ASC_destroyAssociation(&association);
    }
}
