#include "archive/ArchiveWorker.h"

#include <QCoreApplication>

ArchiveWorker::ArchiveWorker(const ArchiveSettings& settings, const QString& outboxFolder)
    : settings_(settings), outboxFolder_(outboxFolder)
{
}

ArchiveWorker::~ArchiveWorker() = default;

void ArchiveWorker::Start() {}

void ArchiveWorker::Reconfigure(const ArchiveSettings& settings)
{
    settings_ = settings;
}

void ArchiveWorker::Deliver() {}

void ArchiveWorker::RetryNow() {}

void ArchiveWorker::QueryWorklist(const WorklistQuery&)
{
    WorklistAnswer answer;
    answer.Error = QCoreApplication::translate("Archive", "The worklist cannot be asked yet.");
    emit WorklistAnswered(answer);
}

void ArchiveWorker::TestPeers(const ArchiveSettings&)
{
    emit PeersTested({});
}

void ArchiveWorker::Stop() {}
