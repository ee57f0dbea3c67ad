/*
 * The window-side face of the archive: the constructor starts a worker thread, moves an
 * ArchiveWorker onto it and routes the worker's signals back to this object as queued connections.
 * Each request except Send is passed to the worker as a queued call, so it runs on the worker's
 * thread. Send works on the caller's thread instead: it builds the object, writes it to the outbox
 * and then only asks the worker to deliver. The service keeps this run's series numbering and the
 * worker's last status; the destructor stops the worker before it ends the thread.
 */
#include "archive/ArchiveService.h"

#include "archive/ArchiveWorker.h"
#include "archive/DicomUid.h"
#include "archive/ObjectBuilder.h"
#include "archive/Outbox.h"

#include <QCoreApplication>
#include <QThread>

#include <dcmtk/oflog/oflog.h>

ArchiveService::ArchiveService(const ArchiveSettings& settings, const QString& outboxFolder, QObject* parent)
    : QObject(parent), settings_(settings), outboxFolder_(outboxFolder)
{
    // DCMTK leaves Nagle's algorithm on unless this is set before its first
    // connection: each store would then wait for the peer's delayed
    // acknowledgement (about 50 ms instead of 5).
    if (qEnvironmentVariableIsEmpty("TCP_NODELAY"))
        qputenv("TCP_NODELAY", "1");
    // DCMTK's own log may quote what it handles (names, IDs); the program
    // tells the user in its windows instead, so nothing about a patient
    // reaches standard output or error.
    OFLog::configure(OFLogger::OFF_LOG_LEVEL);
    // The thread is a child of this object and is deleted with it. The worker gets no parent
    // because moveToThread needs one without a parent, so its deletion is left to deleteLater once
    // the thread finishes.
    thread_ = new QThread(this);
    thread_->setObjectName(QStringLiteral("archive"));
    worker_ = new ArchiveWorker(settings, outboxFolder);
    worker_->moveToThread(thread_);
    connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    // Queued, so TakeStatus, and with it every write of status_, runs on this object's thread.
    connect(worker_, &ArchiveWorker::StatusChanged, this, &ArchiveService::TakeStatus, Qt::QueuedConnection);
    connect(worker_, &ArchiveWorker::WorklistAnswered, this, &ArchiveService::WorklistAnswered,
            Qt::QueuedConnection);
    connect(worker_, &ArchiveWorker::PatientsFound, this, &ArchiveService::PatientsFound,
            Qt::QueuedConnection);
    connect(worker_, &ArchiveWorker::PeersTested, this, &ArchiveService::PeersTested, Qt::QueuedConnection);
    thread_->start();
    // Queued after start, so Start runs in the worker thread's event loop rather than here.
    QMetaObject::invokeMethod(worker_, &ArchiveWorker::Start, Qt::QueuedConnection);
}

ArchiveService::~ArchiveService()
{
    // No new exchange starts; one under way ends within its time limits.
    worker_->RequestStop();
    // RequestStop is called directly from this thread so that work under way sees it at once. The
    // blocking call then waits until Stop has run on the worker's thread, which means this
    // destructor must not run on that thread itself.
    QMetaObject::invokeMethod(worker_, &ArchiveWorker::Stop, Qt::BlockingQueuedConnection);
    thread_->quit();
    thread_->wait();
}

void ArchiveService::Reconfigure(const ArchiveSettings& settings)
{
    // Stored first, so Settings() shows the new values even before the worker has taken its own
    // by-value copy in the lambda.
    settings_ = settings;
    QMetaObject::invokeMethod(
        worker_, [w = worker_, settings] { w->Reconfigure(settings); }, Qt::QueuedConnection);
}

QString ArchiveService::Send(const SendRequest& request)
{
    // Every check comes before anything is built or written, so a refused send leaves no trace in
    // the outbox or in series_.
    if (!settings_.Configured())
        return QCoreApplication::translate("Archive", "No archive is set up.");
    if (const QStringList faults = PatientFaults(request.Choice, request.Note); !faults.isEmpty())
        return faults.join('\n');
    if (outboxFolder_.isEmpty())
        return QCoreApplication::translate("Archive", "There is no private folder for the outbox.");
    const PatientIdentity& p = request.Choice.Patient;
    const QString studyUid =
        request.Choice.Scheduled ? request.Choice.Scheduled->StudyInstanceUID : QString();
    // The newline keeps the fields apart, so ID "12" with family name "3" and ID "123" get
    // different keys. Hand-entered patients have an empty study UID, so all their sends share one
    // series in one new study.
    const QString key = p.PatientID + '\n' + p.FamilyName + '\n' + p.GivenName + '\n' + studyUid;
    Series& series = series_[key];
    if (series.SeriesUid.isEmpty()) {
        series.StudyUid = studyUid.isEmpty() ? NewDicomUid() : studyUid;
        series.SeriesUid = NewDicomUid();
        // operator[] has already inserted the entry, so the first series of the run is numbered 1,
        // the second 2.
        series.Number = int(series_.size());
    }
    ObjectFacts facts;
    facts.Request = request;
    facts.StationAE = settings_.StationAE;
    facts.Modality = settings_.Modality;
    facts.Institution = settings_.Institution;
    facts.StudyInstanceUID = series.StudyUid;
    facts.SeriesInstanceUID = series.SeriesUid;
    facts.SOPInstanceUID = NewDicomUid();
    facts.SeriesNumber = series.Number;
    facts.InstanceNumber = series.Instances + 1;
    facts.Created = QDateTime::currentDateTime();
    const BuiltObject built = BuildObject(facts);
    if (!built.Fault.isEmpty())
        return built.Fault;
    Outbox outbox(outboxFolder_);
    if (const QString fault = outbox.Put(facts.SOPInstanceUID, built.File); !fault.isEmpty())
        return QCoreApplication::translate("Archive", "The recording cannot be put into the outbox: %1")
            .arg(fault);
    // Counted only once the outbox holds the file, so a failed build or put does not use up an
    // instance number; the SOP instance UID is fresh on each call all the same.
    ++series.Instances;
    // Only a nudge: the worker takes whatever waits in the outbox.
    QMetaObject::invokeMethod(worker_, &ArchiveWorker::Deliver, Qt::QueuedConnection);
    return {};
}

void ArchiveService::RetryNow()
{
    QMetaObject::invokeMethod(worker_, &ArchiveWorker::RetryNow, Qt::QueuedConnection);
}

void ArchiveService::QueryWorklist(const WorklistQuery& query)
{
    QMetaObject::invokeMethod(
        worker_, [w = worker_, query] { w->QueryWorklist(query); }, Qt::QueuedConnection);
}

void ArchiveService::FindPatients(const QString& text)
{
    QMetaObject::invokeMethod(
        worker_, [w = worker_, text] { w->FindPatients(text); }, Qt::QueuedConnection);
}

void ArchiveService::TestPeers(const ArchiveSettings& settings)
{
    QMetaObject::invokeMethod(
        worker_, [w = worker_, settings] { w->TestPeers(settings); }, Qt::QueuedConnection);
}

void ArchiveService::TakeStatus(const ArchiveStatus& status)
{
    status_ = status;
    emit StatusChanged(status);
}
