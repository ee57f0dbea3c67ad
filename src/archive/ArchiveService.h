#pragma once

#include "archive/ArchiveSettings.h"
#include "archive/Patient.h"
#include "archive/QidoPatients.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QThread;
class ArchiveWorker;

struct WorklistQuery {
    QString NameOrID; // empty: all of today's steps for this station; DICOM wildcards * and ? allowed
};
struct WorklistAnswer {
    QList<WorklistItem> Items;
    int LeftOut = 0; // answers that could not be used (no patient ID, a broken item)
    QString Error;   // in words when the worklist could not be asked; empty otherwise
};
// The patients a DICOMweb archive holds, found by QIDO-RS.
struct PatientSearch {
    ArchivePatients Found;
    bool More = false; // the archive had more matches than are listed
    QString Error;     // in words when the archive could not be asked
};
struct PeerTestResult {
    QString Peer;    // "Archive", "Worklist", "Commitment" (translated)
    QString Outcome; // in words
    bool Reached = false;
};
struct ArchiveStatus {
    int Waiting = 0; // recordings in the outbox
    QString LastStoredName;
    QDateTime LastStoredAt;
    QString Refusal; // the archive's words for a refusal, until the setup changes; empty otherwise
    QString Problem; // the last passing fault (no answer, commitment failed), in words; empty otherwise
};

// The archive as the window sees it. Lives on the window's thread; all
// network work runs on a worker thread of its own and its results come back
// as queued signals, so a hung archive never freezes the window.
class ArchiveService : public QObject {
    Q_OBJECT
public:
    ArchiveService(const ArchiveSettings& settings, const QString& outboxFolder, QObject* parent = nullptr);
    // Stops the worker within the short association timeouts; what waits
    // stays in the outbox for the next start.
    ~ArchiveService() override;

    // Takes new settings; a refusal waiting for the setup to change is tried
    // again, and the commitment listener starts or stops.
    void Reconfigure(const ArchiveSettings& settings);
    // Builds the object and writes it to the outbox, then queues it. Empty,
    // or the reason the object cannot be built (nothing is written then).
    QString Send(const SendRequest& request);
    // Tries every waiting recording now.
    void RetryNow();
    void QueryWorklist(const WorklistQuery& query); // answer: WorklistAnswered
    // The archive's patients by part of the name or the ID (DICOMweb only);
    // answer: PatientsFound.
    void FindPatients(const QString& text);
    void TestPeers(const ArchiveSettings& settings); // answer: PeersTested
    const ArchiveSettings& Settings() const { return settings_; }
    // The worker's last report, as it arrived on this object's thread.
    ArchiveStatus Status() const { return status_; }

signals:
    void StatusChanged(const ArchiveStatus& status);
    void WorklistAnswered(const WorklistAnswer& answer);
    void PatientsFound(const PatientSearch& search);
    void PeersTested(const QList<PeerTestResult>& results);

private:
    void TakeStatus(const ArchiveStatus& status);

    // One series per patient per program run, in the study of the
    // worklist's step or in one new study per patient entered by hand.
    struct Series {
        QString StudyUid;
        QString SeriesUid;
        int Number = 0;
        int Instances = 0;
    };
    QHash<QString, Series> series_;
    ArchiveSettings settings_;
    QString outboxFolder_;

    QThread* thread_ = nullptr;
    ArchiveWorker* worker_ = nullptr; // lives on thread_
    ArchiveStatus status_;            // written and read on this object's thread only
};
