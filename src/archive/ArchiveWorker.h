#pragma once

#include "archive/ArchiveService.h"
#include "archive/CommitmentListener.h"
#include "archive/Outbox.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <atomic>
#include <memory>

// The archive's network side, on the service's worker thread: delivering
// the outbox, the commitment listener, the worklist and the peer test.
// Every call arrives queued and every result leaves as a signal.
class ArchiveWorker : public QObject {
    Q_OBJECT
public:
    ArchiveWorker(const ArchiveSettings& settings, const QString& outboxFolder);
    ~ArchiveWorker() override;

    // Asked from any thread: the end is near, start no further exchange.
    void RequestStop() { stopping_ = true; }

    // How long the archive may take to report a commitment before the
    // recording is sent again.
    static constexpr int CommitmentLimitSeconds = 120;
    // The longest pause between two attempts.
    static constexpr int LongestPauseSeconds = 600;

public slots:
    void Start();
    void Reconfigure(const ArchiveSettings& settings);
    void Deliver();
    void RetryNow();
    void QueryWorklist(const WorklistQuery& query);
    void TestPeers(const ArchiveSettings& settings);
    void Stop();

signals:
    void StatusChanged(const ArchiveStatus& status);
    void WorklistAnswered(const WorklistAnswer& answer);
    void PeersTested(const QList<PeerTestResult>& results);

private:
    void TakeReport(const CommitmentReport& report);
    void CheckCommitmentLimits();
    void RestartListener();
    void ScheduleRetry();
    void Confirmed(const QString& uid, const QString& name);
    void Publish();

    ArchiveSettings settings_;
    Outbox outbox_;
    std::atomic<bool> stopping_{false};
    QTimer* retryTimer_ = nullptr;
    QTimer* commitmentTimer_ = nullptr;
    int failures_ = 0;
    QString refusal_;
    QString problem_;
    QString lastStoredName_;
    QDateTime lastStoredAt_;
    QSet<QString> unreadable_;
    struct Awaited {
        QDateTime Deadline;
        QString Name;
    };
    QHash<QString, Awaited> awaiting_; // stored, waiting for the commitment report
    std::unique_ptr<CommitmentListener> listener_;
};
