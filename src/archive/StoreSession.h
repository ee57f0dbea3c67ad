#pragma once

#include "archive/Association.h"

#include <QList>
#include <QString>

// What the archive said to one recording.
struct StoreOutcome {
    enum class Kind {
        Stored,     // success (or a warning that it was kept anyway)
        Retry,      // not now: kept, tried again later
        SetupFault, // refused until the setup changes
        Unreadable  // the outbox file itself cannot be read; kept as it is
    };
    Kind What = Kind::Retry;
    QString Words;
    QString SopClassUid;
    QString SopInstanceUid;
    QString PatientName; // as the object holds it, for "Stored in the archive: ..."
};

// One association with the archive, over which the outbox's files are
// stored one after another, and the commitment for them requested.
class StoreSession {
public:
    PeerOutcome Open(const PeerAddress& archive, bool commitment, const AssociationTimeouts& timeouts = {});
    // Sends one Part-10 file with C-STORE and reads the status the archive
    // answers (a failure status comes back as a good exchange: only the
    // status tells).
    StoreOutcome Store(const QString& path);
    // Asks the archive (N-ACTION) to commit to keeping these instances; its
    // report comes later, on an association of its own.
    PeerOutcome RequestCommitment(const QString& transactionUid, const QList<StoreOutcome>& stored);
    void Close() { association_.Release(); }
    bool Open() const { return association_.Get() != nullptr; }

private:
    Association association_;
    QString host_;
};
