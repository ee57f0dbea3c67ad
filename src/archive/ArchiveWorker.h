#pragma once

#include "archive/ArchiveService.h"
#include "archive/CommitmentListener.h"
#include "archive/DicomWebServices.h"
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
    // QIDO-RS: the patients the DICOMweb archive holds; answer: PatientsFound.
    void FindPatients(const QString& text);
    void TestPeers(const ArchiveSettings& settings);
    void Stop();

signals:
    void StatusChanged(const ArchiveStatus& status);
    void WorklistAnswered(const WorklistAnswer& answer);
    void PeersTested(const QList<PeerTestResult>& results);
    void PatientsFound(const PatientSearch& search);

private:
    void TakeReport(const CommitmentReport& report);
    void CheckCommitmentLimits();
    void RestartListener();
    void ScheduleRetry();
    void Confirmed(const QString& uid, const QString& name);
    void Publish();
    // The DICOMweb side (ArchiveWorkerWeb.cpp).
    void DeliverOverWeb(const QStringList& waiting);
    QList<PeerTestResult> TestDicomWeb(const ArchiveSettings& settings);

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
    // Recordings in one STOW-RS request; one each after the service found
    // a request too large, until the setup changes.
    static constexpr int WebBatchLimit = 50;
    bool webOneEach_ = false;
    bool webRound_ = false; // a DICOMweb round waits for its answer
    bool webAgain_ = false; // another round was asked for meanwhile
};
