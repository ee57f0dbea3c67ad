#pragma once

#include "archive/ArchiveService.h"

#include <QObject>

// The archive's network side, on the service's worker thread: the outbox's
// sending, the commitment listener, the worklist and the peer test. Every
// call arrives queued and every result leaves as a signal.
class ArchiveWorker : public QObject {
    Q_OBJECT
public:
    ArchiveWorker(const ArchiveSettings& settings, const QString& outboxFolder);
    ~ArchiveWorker() override;

public slots:
    void Start();
    void Reconfigure(const ArchiveSettings& settings);
    void Deliver(); // a new file waits in the outbox
    void RetryNow();
    void QueryWorklist(const WorklistQuery& query);
    void TestPeers(const ArchiveSettings& settings);
    void Stop();

signals:
    void StatusChanged(const ArchiveStatus& status);
    void WorklistAnswered(const WorklistAnswer& answer);
    void PeersTested(const QList<PeerTestResult>& results);

private:
    ArchiveSettings settings_;
    QString outboxFolder_;
};
