#include "archive/ArchiveService.h"

#include "archive/ArchiveWorker.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>

ArchiveService::ArchiveService(const ArchiveSettings& settings, const QString& outboxFolder, QObject* parent)
    : QObject(parent)
{
    thread_ = new QThread(this);
    thread_->setObjectName(QStringLiteral("archive"));
    worker_ = new ArchiveWorker(settings, outboxFolder);
    worker_->moveToThread(thread_);
    connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    connect(worker_, &ArchiveWorker::StatusChanged, this, &ArchiveService::TakeStatus, Qt::QueuedConnection);
    connect(worker_, &ArchiveWorker::WorklistAnswered, this, &ArchiveService::WorklistAnswered,
            Qt::QueuedConnection);
    connect(worker_, &ArchiveWorker::PeersTested, this, &ArchiveService::PeersTested, Qt::QueuedConnection);
    thread_->start();
    QMetaObject::invokeMethod(worker_, &ArchiveWorker::Start, Qt::QueuedConnection);
}

ArchiveService::~ArchiveService()
{
    QMetaObject::invokeMethod(worker_, &ArchiveWorker::Stop, Qt::BlockingQueuedConnection);
    thread_->quit();
    thread_->wait();
}

void ArchiveService::Reconfigure(const ArchiveSettings& settings)
{
    QMetaObject::invokeMethod(
        worker_, [w = worker_, settings] { w->Reconfigure(settings); }, Qt::QueuedConnection);
}

QString ArchiveService::Send(const SendRequest&)
{
    return QCoreApplication::translate("Archive", "Sending to the archive is not available yet.");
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

void ArchiveService::TestPeers(const ArchiveSettings& settings)
{
    QMetaObject::invokeMethod(
        worker_, [w = worker_, settings] { w->TestPeers(settings); }, Qt::QueuedConnection);
}

ArchiveStatus ArchiveService::Status() const
{
    QMutexLocker lock(&statusLock_);
    return status_;
}

void ArchiveService::TakeStatus(const ArchiveStatus& status)
{
    {
        QMutexLocker lock(&statusLock_);
        status_ = status;
    }
    emit StatusChanged(status);
}
