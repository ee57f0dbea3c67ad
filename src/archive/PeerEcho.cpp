/*
 * Opens an association that proposes only the Verification SOP class and sends one C-ECHO with
 * message ID 1; the outcome of opening is returned unchanged when the echo succeeds.
 */
#include "archive/PeerEcho.h"

#include <QCoreApplication>

#include <dcmtk/dcmnet/dimse.h>

PeerOutcome EchoPeer(const PeerAddress& peer, const AssociationTimeouts& timeouts)
{
    Association association;
    PeerOutcome outcome = association.Open(peer, {QString::fromLatin1(UID_VerificationSOPClass)}, timeouts);
    if (!outcome.Ok())
        return outcome;
    DIC_US status = 0;
    DcmDataset* detail = nullptr;
    const OFCondition c =
        DIMSE_echoUser(association.Get(), 1, DIMSE_NONBLOCKING, timeouts.Dimse, &status, &detail);
    delete detail;
    // A failed exchange aborts the association; a completed one is released before the status is
    // judged, so even a refusing peer is left cleanly.
    if (c.bad()) {
        association.Abort();
        return ConnectionOutcome(peer.Host, c.text());
    }
    association.Release();
    // The status is shown as four zero-padded hex digits.
    if (status != STATUS_Success)
        return {PeerOutcome::Kind::Refused,
                QCoreApplication::translate("Archive", "answered the echo with status 0x%1")
                    .arg(status, 4, 16, QChar('0'))};
    return outcome;
}
