/*
 * Requests a single DICOM association over DCMTK's association layer and turns every failure into
 * a PeerOutcome the user can read. Open sets up the network, adds a TLS layer when the peer needs
 * one, proposes each abstract syntax and waits for the answer. Rejections go to RejectionOutcome,
 * transport failures to ConnectionOutcome. Open is only a success when every proposed syntax was
 * accepted. The object owns the network, the association and the TLS layer; Release, Abort and the
 * destructor all free them through Destroy.
 */
#include "archive/Association.h"

#include <QCoreApplication>

#include <dcmtk/dcmnet/assoc.h>
#include <dcmtk/dcmnet/dimse.h>
#include <dcmtk/dcmtls/tlslayer.h>
#include <dcmtk/ofstd/ofglobal.h>

Association::Association() = default;

Association::~Association()
{
    Abort();
}

void Association::Destroy()
{
    // Frees the association before the network that carries it, and the TLS layer last, because
    // the network uses it.
    if (association_)
        ASC_destroyAssociation(&association_);
    association_ = nullptr;
    if (network_)
        ASC_dropNetwork(&network_);
    network_ = nullptr;
    tls_.reset();
}

void Association::Release()
{
    // A release that fails is followed by an abort, so the peer is never left with a half-closed
    // association.
    if (association_ && ASC_releaseAssociation(association_).bad())
        ASC_abortAssociation(association_);
    Destroy();
}

void Association::Abort()
{
    if (association_)
        ASC_abortAssociation(association_);
    Destroy();
}

PeerOutcome Association::Open(const PeerAddress& peer, const QStringList& abstractSyntaxes,
                              const AssociationTimeouts& timeouts)
{
    // Clears anything left from an earlier Open, so the same object can be opened again.
    Abort();
    timeouts_ = timeouts;
    // DCMTK reads the connection time limit from a global.
    dcmConnectionTimeout.set(Sint32(timeouts.Connect));
    OFCondition c = ASC_initializeNetwork(NET_REQUESTOR, 0, timeouts.Acse, &network_);
    if (c.bad()) {
        network_ = nullptr;
        return {PeerOutcome::Kind::NoAnswer, QString::fromLatin1(c.text())};
    }
    if (peer.Tls) {
        QString fault;
        tls_ = MakeTlsLayer(false, *peer.Tls, fault);
        if (!tls_) {
            Destroy();
            return {PeerOutcome::Kind::SetupFault, fault};
        }
        ASC_setTransportLayer(network_, tls_.get(), 0);
    }
    T_ASC_Parameters* params = nullptr;
    c = ASC_createAssociationParameters(&params, ASC_DEFAULTMAXPDU);
    if (c.bad()) {
        Destroy();
        return {PeerOutcome::Kind::NoAnswer, QString::fromLatin1(c.text())};
    }
    if (peer.Tls)
        ASC_setTransportLayerType(params, OFTrue);
    ASC_setAPTitles(params, peer.CallingAE.toLatin1().constData(), peer.CalledAE.toLatin1().constData(),
                    nullptr);
    const QByteArray address = QStringLiteral("%1:%2").arg(peer.Host).arg(peer.Port).toLatin1();
    ASC_setPresentationAddresses(params, "localhost", address.constData());
    const char* syntaxes[] = {UID_LittleEndianExplicitTransferSyntax, UID_LittleEndianImplicitTransferSyntax};
    int id = 1;
    // Keeps the Latin-1 bytes of every name alive through the request and through the acceptance
    // check below.
    QList<QByteArray> names;
    for (const QString& s : abstractSyntaxes) {
        names.append(s.toLatin1());
        ASC_addPresentationContext(params, T_ASC_PresentationContextID(id), names.last().constData(),
                                   syntaxes, 2);
        // Presentation context ids go 1, 3, 5 ..., because DICOM requires them to be odd.
        id += 2;
    }
    ResetTlsVerifyError();
    c = ASC_requestAssociation(network_, params, &association_, nullptr, nullptr, DUL_BLOCK, timeouts.Acse);
    if (c.bad()) {
        PeerOutcome outcome;
        const QString tlsWords =
            peer.Tls ? TlsFailureWords(QString::fromLatin1(c.text()), !peer.Tls->Certificate.isEmpty())
                     : QString();
        // A TLS failure is classed as a setup fault before any other reading of the error.
        if (!tlsWords.isEmpty()) {
            // Never tried again in the clear: the setup must be mended.
            outcome = {PeerOutcome::Kind::SetupFault, tlsWords};
        } else if (c == DUL_ASSOCIATIONREJECTED && association_) {
            T_ASC_RejectParameters rejection;
            ASC_getRejectParameters(association_->params, &rejection);
            outcome = RejectionOutcome(rejection.result, rejection.source, rejection.reason);
        } else {
            outcome = ConnectionOutcome(peer.Host, c.text(), peer.Tls.has_value());
        }
        Destroy();
        return outcome;
    }
    // All proposed syntaxes must be accepted: if any one is refused, the association is aborted
    // and the peer is reported as unusable.
    for (const QByteArray& name : names)
        if (Context(name.constData()) == 0) {
            Abort();
            return {PeerOutcome::Kind::SetupFault,
                    QCoreApplication::translate(
                        "Archive", "The peer accepts none of the services this station needs (%1).")
                        .arg(QString::fromLatin1(dcmFindNameOfUID(name.constData(), name.constData())))};
        }
    return {PeerOutcome::Kind::Reached, QCoreApplication::translate("Archive", "reached")};
}

unsigned char Association::Context(const char* abstractSyntax) const
{
    // Returns 0 when there is no association, the same answer as for a syntax the peer refused.
    return association_ ? ASC_findAcceptedPresentationContextID(association_, abstractSyntax) : 0;
}

PeerOutcome RejectionOutcome(int result, int source, int reason)
{
    QString why;
    bool setup = false;
    // Reasons that no retry can change are setup faults; being busy or having too many connections
    // are temporary.
    switch (reason) {
    case ASC_REASON_SU_CALLINGAETITLENOTRECOGNIZED:
        why = QCoreApplication::translate("Archive", "it does not know this station's AE title");
        setup = true;
        break;
    case ASC_REASON_SU_CALLEDAETITLENOTRECOGNIZED:
        why = QCoreApplication::translate("Archive", "its AE title is not the one set up here");
        setup = true;
        break;
    case ASC_REASON_SU_APPCONTEXTNAMENOTSUPPORTED:
        why = QCoreApplication::translate("Archive", "it does not speak DICOM's application context");
        setup = true;
        break;
    case ASC_REASON_SP_ACSE_PROTOCOLVERSIONNOTSUPPORTED:
        why = QCoreApplication::translate("Archive", "it does not support the protocol version");
        setup = true;
        break;
    case ASC_REASON_SP_PRES_TEMPORARYCONGESTION:
        why = QCoreApplication::translate("Archive", "it is busy");
        break;
    case ASC_REASON_SP_PRES_LOCALLIMITEXCEEDED:
        why = QCoreApplication::translate("Archive", "it has too many connections");
        break;
    default:
        why = source == ASC_SOURCE_SERVICEUSER
                  ? QCoreApplication::translate("Archive", "it gave no reason")
                  : QCoreApplication::translate("Archive", "its network layer gave no reason");
        break;
    }
    // A permanent result makes any reason a setup fault: a permanent rejection with the reason
    // temporary congestion reads "refused the connection for good: it is busy".
    const bool permanent = result == ASC_RESULT_REJECTEDPERMANENT;
    return {setup || permanent ? PeerOutcome::Kind::SetupFault : PeerOutcome::Kind::Refused,
            (permanent ? QCoreApplication::translate("Archive", "refused the connection for good: %1")
                       : QCoreApplication::translate("Archive", "refused the connection for now: %1"))
                .arg(why)};
}

PeerOutcome ConnectionOutcome(const QString& peerName, const char* conditionText, bool tls)
{
    // DCMTK's condition text is matched word by word, and the order of the checks decides which
    // meaning wins.
    const QString text = QString::fromLatin1(conditionText);
    if (tls) {
        // Here TLS words are looked for as if a certificate were set, whatever the setup holds.
        if (const QString words = TlsFailureWords(text, true); !words.isEmpty())
            return {PeerOutcome::Kind::SetupFault, words};
    }
    if (text.contains(QLatin1String("timeout"), Qt::CaseInsensitive) ||
        text.contains(QLatin1String("timed out"), Qt::CaseInsensitive))
        return {PeerOutcome::Kind::NoAnswer,
                QCoreApplication::translate("Archive", "no answer within the time limit")};
    // For example, "Connection refused" becomes "nothing answers at" the peer's host on that port,
    // and the attempt is retried later.
    if (text.contains(QLatin1String("refused"), Qt::CaseInsensitive))
        return {PeerOutcome::Kind::NoAnswer,
                QCoreApplication::translate("Archive", "nothing answers at %1 on that port").arg(peerName)};
    // Only a plain connection gets the TLS hint: a peer that expects TLS usually closes a plain
    // connection without answering.
    if (!tls && (text.contains(QLatin1String("abort"), Qt::CaseInsensitive) ||
                 text.contains(QLatin1String("closed"), Qt::CaseInsensitive)))
        return {
            PeerOutcome::Kind::NoAnswer,
            QCoreApplication::translate(
                "Archive", "the peer closed the connection without answering (does its port expect TLS?)")};
    return {PeerOutcome::Kind::NoAnswer,
            QCoreApplication::translate("Archive", "the connection failed: %1").arg(text)};
}
