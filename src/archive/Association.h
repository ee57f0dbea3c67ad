#pragma once

#include "archive/TlsLayer.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

struct T_ASC_Association;
struct T_ASC_Network;

// Where an association goes and who asks for it.
struct PeerAddress {
    QString Host;
    int Port = 0;
    QString CalledAE;
    QString CallingAE;
    std::optional<TlsFiles> Tls; // none: plain DICOM
};

// How an attempt to reach a peer ended, in the words the user reads.
struct PeerOutcome {
    enum class Kind {
        Reached,
        NoAnswer,  // refused connection, no answer in time, broken connection: try again later
        Refused,   // the peer rejected the association for now (busy): try again later
        SetupFault // the peer will not take this station as set up (unknown AE title, nothing acceptable)
    };
    Kind What = Kind::Reached;
    QString Words;
    bool Ok() const { return What == Kind::Reached; }
};

// The short time limits every association keeps, in seconds: a hung peer
// must neither freeze the outbox nor hold up the program's end.
struct AssociationTimeouts {
    int Connect = 5;
    int Acse = 5;
    int Dimse = 10;
};

// One requested association over DCMTK's association layer, released (or
// aborted) when the object goes. DCMTK's DcmSCU does not hand out the
// peer's reasons for a rejection, which the user must read; the layer
// below it does.
class Association {
public:
    Association();
    ~Association();
    Association(const Association&) = delete;
    Association& operator=(const Association&) = delete;

    // Proposes each abstract syntax (with explicit and implicit little
    // endian) and waits for the peer's answer.
    PeerOutcome Open(const PeerAddress& peer, const QStringList& abstractSyntaxes,
                     const AssociationTimeouts& timeouts = {});
    // The accepted presentation context for an abstract syntax, 0 when the
    // peer accepted none.
    unsigned char Context(const char* abstractSyntax) const;
    T_ASC_Association* Get() const { return association_; }
    const AssociationTimeouts& Timeouts() const { return timeouts_; }
    // Ends the association in order (abort when the peer does not answer).
    void Release();
    // Ends it at once.
    void Abort();

private:
    void Destroy();

    std::unique_ptr<DcmTLSTransportLayer> tls_; // outlives the network that uses it
    T_ASC_Network* network_ = nullptr;
    T_ASC_Association* association_ = nullptr;
    AssociationTimeouts timeouts_;
};

// The peer's words for an A-ASSOCIATE-RJ (result, source, reason).
PeerOutcome RejectionOutcome(int result, int source, int reason);
// The words for a failed DIMSE exchange or connection.
// tls: whether the connection was to use TLS, for the hint when a peer
// closes a plain connection unanswered.
PeerOutcome ConnectionOutcome(const QString& peerName, const char* conditionText, bool tls = false);
