#pragma once

#include "archive/TlsLayer.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

// What the archive reported for one commitment transaction.
struct CommitmentReport {
    QString TransactionUid;
    QStringList Committed;      // SOP Instance UIDs the archive keeps
    QStringList Failed;         // SOP Instance UIDs it does not
    QStringList FailureReasons; // the reason code of each failed one, as "0x0110"
};

// The station's side of storage commitment (push model): listens on
// CommitmentPort for the archive's N-EVENT-REPORT, on a thread of its own,
// so a report is taken at once whatever the sender is doing. Only the
// configured archive's AE title, calling this station's AE title, is
// accepted; every report is answered with a complete response (the
// affected SOP class and instance), which the archive requires.
class CommitmentListener {
public:
    using ReportTaken = std::function<void(const CommitmentReport&)>;
    // With tls, only TLS connections whose certificate chains to the trusted
    // authorities are taken.
    CommitmentListener(int port, const QString& stationAE, const QString& archiveAE,
                       std::optional<TlsFiles> tls, ReportTaken taken);
    // Stops within about a second.
    ~CommitmentListener();
    CommitmentListener(const CommitmentListener&) = delete;
    CommitmentListener& operator=(const CommitmentListener&) = delete;

    // Opens the port and starts listening; empty, or why the port cannot be had.
    QString Start();

private:
    void Run();

    int port_;
    QString stationAE_;
    QString archiveAE_;
    std::optional<TlsFiles> tlsFiles_;
    ReportTaken taken_;
    std::unique_ptr<DcmTLSTransportLayer> tls_;
    struct T_ASC_Network* network_ = nullptr;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};
