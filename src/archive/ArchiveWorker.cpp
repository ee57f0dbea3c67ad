/*
 * Moves recordings from the outbox to the archive and keeps the user's status in step with every
 * attempt. Deliver sends each waiting recording over one DIMSE session, or hands the list to the
 * DICOMweb side, and then either confirms it at once or, with storage commitment, parks it in
 * awaiting_ until TakeReport or CheckCommitmentLimits settles it. Three states decide what happens
 * next. refusal_ stops all sending until the setup changes or the user retries. problem_ comes
 * with a growing retry pause. unreadable_ holds recordings kept out of later rounds. Start must
 * run first, because it creates both timers.
 */
#include "archive/ArchiveWorker.h"

#include "archive/DicomUid.h"
#include "archive/Patient.h"
#include "archive/PeerEcho.h"
#include "archive/StoreSession.h"
#include "archive/WorklistFind.h"

#include <QCoreApplication>

#include <dcmtk/dcmdata/dcuid.h>

#include <algorithm>

namespace {
std::optional<TlsFiles> Tls(const ArchiveSettings& s)
{
    if (!s.Tls)
        return std::nullopt;
    return TlsFiles{s.TrustedCertificates, s.Certificate, s.PrivateKey};
}

// The address used for C-STORE and for the commitment request; both go to the same called AE.
PeerAddress ArchivePeer(const ArchiveSettings& s)
{
    return {s.Host, s.Port, s.CalledAE, s.StationAE, Tls(s)};
}

PeerAddress WorklistPeer(const ArchiveSettings& s)
{
    return {s.EffectiveWorklistHost(), s.EffectiveWorklistPort(), s.EffectiveWorklistAE(), s.StationAE,
            Tls(s)};
}

// Why the archive cannot be used with these settings at all; empty when it
// can, and for no archive at all (nothing is set up to be faulty).
QString SetupFault(const ArchiveSettings& s)
{
    const QStringList faults = ArchiveSettingsFaults(s);
    if (!faults.isEmpty())
        return QCoreApplication::translate("Archive", "The archive's setup cannot be used: %1")
            .arg(faults.join(QStringLiteral("; ")));
    return {};
}

// The refusal the user reads until the setup changes or they retry.
QString Refused(const QString& words)
{
    return QCoreApplication::translate("Archive", "The archive refused the recording: %1").arg(words);
}

// "Family, Given" from a DICOM person name.
QString DisplayName(const QString& dicomName)
{
    PatientIdentity p;
    TakeDicomName(p, dicomName);
    return p.DisplayName();
}
} // namespace

ArchiveWorker::ArchiveWorker(const ArchiveSettings& settings, const QString& outboxFolder)
    : settings_(settings), outbox_(outboxFolder)
{
}

ArchiveWorker::~ArchiveWorker() = default;

void ArchiveWorker::Start()
{
    // The timers are created here rather than in the constructor, so until Start runs they are
    // null; ScheduleRetry and Stop check for that.
    retryTimer_ = new QTimer(this);
    retryTimer_->setSingleShot(true);
    connect(retryTimer_, &QTimer::timeout, this, &ArchiveWorker::Deliver);
    commitmentTimer_ = new QTimer(this);
    commitmentTimer_->setInterval(5000);
    connect(commitmentTimer_, &QTimer::timeout, this, &ArchiveWorker::CheckCommitmentLimits);
    // A setup fault found at start blocks delivery and also keeps RestartListener from opening a
    // listener.
    refusal_ = SetupFault(settings_);
    RestartListener();
    // What waited at the last end goes out now.
    Deliver();
}

void ArchiveWorker::Reconfigure(const ArchiveSettings& settings)
{
    // Identical settings are still stored, but they keep the current refusal, pause count and
    // unreadable set; only a real change gives everything a fresh start.
    const bool changed = !(settings == settings_);
    settings_ = settings;
    if (!changed)
        return;
    // A refusal waited for exactly this: a changed setup.
    refusal_ = SetupFault(settings_);
    problem_.clear();
    failures_ = 0;
    unreadable_.clear();
    // A changed setup may be a different DICOMweb service, so batching is tried again at full
    // size.
    webOneEach_ = false;
    RestartListener();
    Deliver();
}

void ArchiveWorker::RestartListener()
{
    // The old listener is dropped before any early return, so settings that no longer call for one
    // leave none running.
    listener_.reset();
    // DICOMweb knows no commitment: the store's answer is the confirmation.
    if (!settings_.Configured() || !settings_.Commitment || settings_.DicomWeb() || !refusal_.isEmpty())
        return;
    listener_ = std::make_unique<CommitmentListener>(
        settings_.CommitmentPort, settings_.StationAE, settings_.CalledAE, Tls(settings_),
        [this](const CommitmentReport& report) {
            // Queued so that TakeReport runs in this object's own thread through its event loop,
            // whichever thread the listener calls from.
            QMetaObject::invokeMethod(
                this, [this, report] { TakeReport(report); }, Qt::QueuedConnection);
        });
    if (const QString fault = listener_->Start(); !fault.isEmpty()) {
        // With no listener left, RetryNow opens it again, and TestPeers reports this problem_ as
        // the commitment test's result.
        listener_.reset();
        problem_ = QCoreApplication::translate(
                       "Archive", "This station cannot hear the archive's commitment reports on port %1: %2")
                       .arg(settings_.CommitmentPort)
                       .arg(fault);
    }
}

void ArchiveWorker::Publish()
{
    ArchiveStatus status;
    // Counts every file still in the outbox, including those awaiting commitment or marked
    // unreadable.
    status.Waiting = outbox_.Count();
    status.LastStoredName = lastStoredName_;
    status.LastStoredAt = lastStoredAt_;
    status.Refusal = refusal_;
    status.Problem = problem_;
    emit StatusChanged(status);
}

void ArchiveWorker::ScheduleRetry()
{
    // 5 s, 10 s, 20 s ... up to ten minutes.
    const int pause = std::min(LongestPauseSeconds, 5 << std::min(failures_, 7));
    ++failures_;
    if (retryTimer_)
        retryTimer_->start(pause * 1000);
}

void ArchiveWorker::Confirmed(const QString& uid, const QString& name)
{
    // Only a confirmed recording leaves the outbox; every other outcome leaves its file where it
    // is for a later round.
    outbox_.Remove(uid);
    lastStoredName_ = DisplayName(name);
    lastStoredAt_ = QDateTime::currentDateTime();
}

void ArchiveWorker::Deliver()
{
    // Checked first, so a retry timer or queued call that fires during shutdown does nothing.
    if (stopping_)
        return;
    if (!settings_.Configured() || !refusal_.isEmpty() || outbox_.Folder().isEmpty()) {
        Publish();
        return;
    }
    QStringList waiting;
    // Recordings awaiting a commitment report or marked unreadable stay in the outbox but are not
    // sent again in this round.
    for (const QString& uid : outbox_.Waiting())
        if (!awaiting_.contains(uid) && !unreadable_.contains(uid))
            waiting.append(uid);
    if (waiting.isEmpty()) {
        Publish();
        return;
    }
    // A round is starting now, so a pending retry would only repeat it.
    if (retryTimer_)
        retryTimer_->stop();
    if (settings_.DicomWeb()) {
        DeliverOverWeb(waiting);
        return;
    }
    Publish();
    StoreSession session;
    const PeerOutcome opened = session.Open(ArchivePeer(settings_), settings_.Commitment);
    if (!opened.Ok()) {
        // A setup fault is not retried by timer: delivery waits for Reconfigure or RetryNow, and
        // the listener is dropped because nothing will be committed meanwhile.
        if (opened.What == PeerOutcome::Kind::SetupFault) {
            refusal_ = Refused(opened.Words);
            listener_.reset();
        } else {
            problem_ =
                QCoreApplication::translate(
                    "Archive", "The archive cannot be reached (%1); the recordings wait in the outbox.")
                    .arg(opened.Words);
            ScheduleRetry();
        }
        Publish();
        return;
    }
    QList<StoreOutcome> stored;
    bool retry = false;
    for (const QString& uid : waiting) {
        // Also stops when session.Open() without arguments reports false, so a session that broke
        // partway leaves the rest waiting.
        if (stopping_ || !session.Open())
            break;
        const StoreOutcome outcome = session.Store(outbox_.PathOf(uid));
        switch (outcome.What) {
        case StoreOutcome::Kind::Stored:
            // With commitment, a stored recording is not yet confirmed; it is collected for one
            // commitment request covering the whole round.
            if (settings_.Commitment)
                stored.append(outcome);
            else
                Confirmed(uid, outcome.PatientName);
            break;
        case StoreOutcome::Kind::Unreadable:
            // It stays out of later rounds until RetryNow or a changed setup clears unreadable_;
            // the next recording is still sent.
            unreadable_.insert(uid);
            problem_ = outcome.Words;
            break;
        case StoreOutcome::Kind::SetupFault:
            refusal_ = Refused(outcome.Words);
            break;
        case StoreOutcome::Kind::Retry:
            problem_ = QCoreApplication::translate(
                           "Archive", "The archive did not take a recording (%1); it waits in the outbox.")
                           .arg(outcome.Words);
            retry = true;
            break;
        }
        if (!refusal_.isEmpty() || retry)
            break;
    }
    // One request covers every recording stored in this round; if the session has closed, they are
    // neither awaited nor confirmed, so a retry sends them again.
    if (!stored.isEmpty() && session.Open()) {
        const PeerOutcome asked = session.RequestCommitment(NewDicomUid(), stored);
        if (asked.Ok()) {
            // Every recording in the request shares one deadline. For example, a request sent at
            // 10:00:00 expires at 10:02:00, and the next 5 s check after that drops them.
            const QDateTime deadline = QDateTime::currentDateTime().addSecs(CommitmentLimitSeconds);
            for (const StoreOutcome& s : stored)
                awaiting_.insert(s.SopInstanceUid, {deadline, s.PatientName});
            commitmentTimer_->start();
        } else {
            problem_ =
                QCoreApplication::translate(
                    "Archive",
                    "The archive stored the recording but did not take the commitment request (%1); it "
                    "waits in the outbox.")
                    .arg(asked.Words);
            // These recordings are not added to awaiting_, so the next round stores them again.
            retry = true;
        }
    } else if (!stored.isEmpty()) {
        retry = true;
    }
    session.Close();
    if (retry && !stopping_)
        ScheduleRetry();
    else if (refusal_.isEmpty() && !retry && awaiting_.isEmpty() && unreadable_.isEmpty()) {
        failures_ = 0;
        problem_.clear();
    }
    Publish();
    // What arrived while this round ran goes next.
    if (!retry && refusal_.isEmpty() && !stopping_) {
        // Only recordings this round never saw start a new one. The call is queued instead of
        // recursive, and a single call suffices because Deliver takes everything waiting.
        for (const QString& uid : outbox_.Waiting())
            if (!awaiting_.contains(uid) && !unreadable_.contains(uid) && !waiting.contains(uid)) {
                QMetaObject::invokeMethod(this, &ArchiveWorker::Deliver, Qt::QueuedConnection);
                break;
            }
    }
}

void ArchiveWorker::TakeReport(const CommitmentReport& report)
{
    // Uids that are no longer awaited, such as ones already expired, are ignored.
    for (const QString& uid : report.Committed)
        if (auto it = awaiting_.find(uid); it != awaiting_.end()) {
            Confirmed(uid, it->Name);
            awaiting_.erase(it);
        }
    bool failed = false;
    // Failed and FailureReasons are matched by position; value(i) gives an empty reason when the
    // lists differ in length.
    for (int i = 0; i < report.Failed.size(); ++i)
        if (auto it = awaiting_.find(report.Failed[i]); it != awaiting_.end()) {
            problem_ =
                QCoreApplication::translate(
                    "Archive",
                    "The archive did not commit to keeping the recording of %1 (reason %2); it stays in the "
                    "outbox.")
                    .arg(DisplayName(it->Name), report.FailureReasons.value(i));
            // Erasing it makes the recording eligible again, so the scheduled retry stores it
            // anew; problem_ names only the last failure in the report.
            awaiting_.erase(it);
            failed = true;
        }
    if (awaiting_.isEmpty())
        commitmentTimer_->stop();
    if (failed)
        ScheduleRetry();
    else if (!report.Committed.isEmpty() && awaiting_.isEmpty()) {
        failures_ = 0;
        problem_.clear();
    }
    Publish();
}

void ArchiveWorker::CheckCommitmentLimits()
{
    const QDateTime now = QDateTime::currentDateTime();
    bool expired = false;
    // Expired entries are removed from awaiting_, which returns their recordings to Deliver's
    // waiting list; they are still in the outbox.
    for (auto it = awaiting_.begin(); it != awaiting_.end();)
        if (it->Deadline <= now) {
            it = awaiting_.erase(it);
            expired = true;
        } else {
            ++it;
        }
    if (!expired)
        return;
    problem_ = QCoreApplication::translate(
        "Archive",
        "The archive has not confirmed keeping a recording in time; it stays in the outbox and is sent "
        "again.");
    // The timer keeps running while other recordings are still awaited.
    if (awaiting_.isEmpty())
        commitmentTimer_->stop();
    ScheduleRetry();
    Publish();
}

void ArchiveWorker::RetryNow()
{
    // The next failure waits 5 s again, and recordings marked unreadable get another try.
    failures_ = 0;
    unreadable_.clear();
    // The user asks for one more attempt, even after a refusal; the setup's
    // own faults still stop it.
    refusal_ = SetupFault(settings_);
    if (refusal_.isEmpty() && settings_.Commitment && !listener_)
        RestartListener();
    Deliver();
}

void ArchiveWorker::QueryWorklist(const WorklistQuery& query)
{
    WorklistAnswer answer;
    // Checked in order, so the user reads the most basic reason first: no archive, then an
    // unusable setup, then no DIMSE worklist.
    if (!settings_.Configured())
        answer.Error = QCoreApplication::translate("Archive", "No archive is set up.");
    else if (const QString fault = SetupFault(settings_); !fault.isEmpty())
        answer.Error = fault;
    else if (!settings_.DimseWorklist())
        answer.Error = QCoreApplication::translate("Archive", "No worklist is set up.");
    else
        answer = FindWorklist(WorklistPeer(settings_), settings_.Modality, QDate::currentDate(), query);
    emit WorklistAnswered(answer);
}

void ArchiveWorker::TestPeers(const ArchiveSettings& settings)
{
    QList<PeerTestResult> results;
    const QString fault = SetupFault(settings);
    auto add = [&](const QString& peer, const PeerOutcome& outcome) {
        results.append({peer, outcome.Words, outcome.Ok()});
    };
    if (!fault.isEmpty()) {
        results.append({QCoreApplication::translate("Archive", "Archive"), fault, false});
        emit PeersTested(results);
        return;
    }
    if (settings.DicomWeb()) {
        emit PeersTested(TestDicomWeb(settings));
        return;
    }
    add(QCoreApplication::translate("Archive", "Archive"), EchoPeer(ArchivePeer(settings)));
    add(QCoreApplication::translate("Archive", "Worklist"), EchoPeer(WorklistPeer(settings)));
    if (settings.Commitment) {
        Association association;
        // Proposes only the storage commitment service and releases at once; Open fails as a setup
        // fault if the archive does not accept it.
        PeerOutcome outcome = association.Open(ArchivePeer(settings),
                                               {QString::fromLatin1(UID_StorageCommitmentPushModelSOPClass)});
        association.Release();
        // Reaching the archive is not enough when these are the settings in use and this station
        // has no listener: the listener's problem becomes the result.
        if (outcome.Ok() && !listener_ && settings == settings_)
            outcome = {PeerOutcome::Kind::SetupFault, problem_};
        add(QCoreApplication::translate("Archive", "Commitment"), outcome);
    }
    emit PeersTested(results);
}

void ArchiveWorker::Stop()
{
    // Set before the timers stop, so a round in progress ends at its next check.
    stopping_ = true;
    if (retryTimer_)
        retryTimer_->stop();
    if (commitmentTimer_)
        commitmentTimer_->stop();
    listener_.reset();
}
