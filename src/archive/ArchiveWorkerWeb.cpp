// The archive worker's DICOMweb side: the outbox delivered with STOW-RS,
// the archive's patients found with QIDO-RS, and the service's test. The
// outbox, its pauses and what counts as a confirmation are the worker's,
// whichever way a recording travels.
#include "archive/ArchiveWorker.h"

#include "archive/DicomWebServices.h"
#include "archive/Patient.h"
#include "archive/PeerEcho.h"

#include <QCoreApplication>

namespace {
QString DisplayNameOf(const QString& dicomName)
{
    PatientIdentity p;
    TakeDicomName(p, dicomName);
    return p.DisplayName();
}
} // namespace

// Sends the given outbox recordings with STOW-RS in batches, one DicomWebServices per round, and
// applies the same refusal, problem, retry and confirmation rules as Deliver. Each answered
// instance is confirmed or noted separately, even when the request as a whole failed.
void ArchiveWorker::DeliverOverWeb(const QStringList& waiting)
{
    // Waiting for an answer turns this thread's event loop, where another
    // round may be asked for: it follows this one instead of running inside it.
    if (webRound_) {
        // The running round notices webAgain_ at its end and queues another Deliver, so nested
        // rounds never run at once.
        webAgain_ = true;
        return;
    }
    webRound_ = true;
    webAgain_ = false;
    Publish();
    // Passes the stop flag, so a shutdown can end a request that is waiting for its answer.
    DicomWebServices web(settings_, &stopping_);
    bool retry = false;
    bool told = false;
    // Each round logs in anew: a token is fetched when it is about to be used.
    if (const QString fault = web.Login(); !fault.isEmpty()) {
        // Only a bearer-token login failure is treated as passing; any other login failure blocks
        // sending until the setup changes or the user retries.
        if (settings_.Authorization == QLatin1String(ArchiveSettings::AuthorizationBearer)) {
            // A token tool may fail for as long as its own service is away.
            problem_ =
                QCoreApplication::translate(
                    "Archive", "No login for the archive could be made (%1); the recordings wait in the "
                               "outbox.")
                    .arg(fault);
            retry = true;
        } else {
            refusal_ =
                QCoreApplication::translate("Archive", "The archive's login cannot be made: %1").arg(fault);
        }
    }
    // For example, 120 waiting recordings go as requests of 50, 50 and 20, or as 120 single
    // requests once the service has found a request too large.
    const int batch = webOneEach_ ? 1 : WebBatchLimit;
    // Ends on the first batch that asks for a retry or a refusal, leaving later batches waiting in
    // the outbox.
    for (int first = 0; first < waiting.size() && !retry && refusal_.isEmpty() && !stopping_;
         first += batch) {
        QStringList paths;
        for (const QString& uid : waiting.mid(first, batch))
            paths << outbox_.PathOf(uid);
        const WebStoreOutcome outcome = web.Store(paths);
        for (const WebStored& s : outcome.Instances) {
            switch (s.What) {
            case WebStored::Kind::Stored:
                Confirmed(s.SopInstanceUid, s.PatientName);
                // A stored recording with words was kept with a warning; told keeps that message
                // from being cleared at the end of the round.
                if (!s.Words.isEmpty()) {
                    problem_ = QCoreApplication::translate("Archive",
                                                           "The archive kept the recording of %1 with a %2.")
                                   .arg(DisplayNameOf(s.PatientName), s.Words);
                    told = true;
                }
                break;
            case WebStored::Kind::Failed:
                problem_ =
                    QCoreApplication::translate(
                        "Archive", "The archive did not store the recording of %1 (%2); it stays in the "
                                   "outbox.")
                        .arg(DisplayNameOf(s.PatientName), s.Words);
                retry = true;
                break;
            case WebStored::Kind::Unconfirmed:
                problem_ =
                    QCoreApplication::translate(
                        "Archive", "The archive did not confirm the recording of %1 (%2); it stays in the "
                                   "outbox and is sent again.")
                        .arg(DisplayNameOf(s.PatientName), s.Words);
                retry = true;
                break;
            case WebStored::Kind::Unreadable:
                unreadable_.insert(s.SopInstanceUid);
                problem_ = s.Words;
                break;
            }
        }
        // Instances from a failed request were already handled above; only the request-level
        // failure is judged here.
        if (outcome.Outcome.Ok())
            continue;
        if (outcome.TooLarge) {
            // The service takes fewer at a time: one recording a request from now on.
            webOneEach_ = true;
            // No retry and no pause: webAgain_ makes the end of this round queue another one
            // straight away, now sending one recording per request.
            webAgain_ = true;
            break;
        }
        if (outcome.LoginRefused)
            refusal_ =
                QCoreApplication::translate(
                    "Archive", "The archive refused this station's login (%1). Nothing more is sent until "
                               "the setup changes or you retry.")
                    .arg(outcome.Outcome.Words);
        else if (outcome.Outcome.What == PeerOutcome::Kind::SetupFault)
            refusal_ = QCoreApplication::translate("Archive", "The archive refused the recording: %1")
                           .arg(outcome.Outcome.Words);
        else {
            problem_ =
                QCoreApplication::translate(
                    "Archive", "The archive cannot be reached (%1); the recordings wait in the outbox.")
                    .arg(outcome.Outcome.Words);
            retry = true;
        }
    }
    if (retry && !stopping_)
        ScheduleRetry();
    else if (refusal_.isEmpty() && !retry && unreadable_.isEmpty()) {
        failures_ = 0;
        if (!told)
            problem_.clear();
    }
    Publish();
    // Cleared before Deliver is queued, so the next round does not take itself for a nested one.
    webRound_ = false;
    // What arrived while this round ran goes next.
    if (!retry && refusal_.isEmpty() && !stopping_) {
        // A round asked for during this one, or any recording this round did not see, queues one
        // more Deliver.
        bool more = webAgain_;
        for (const QString& uid : outbox_.Waiting())
            more = more || (!unreadable_.contains(uid) && !waiting.contains(uid));
        if (more)
            QMetaObject::invokeMethod(this, &ArchiveWorker::Deliver, Qt::QueuedConnection);
    }
}

void ArchiveWorker::FindPatients(const QString& text)
{
    PatientSearch search;
    // Both an archive and DICOMweb must be set up; an unusable setup is reported with the same
    // wording SetupFault uses.
    if (!settings_.Configured() || !settings_.DicomWeb())
        search.Error = QCoreApplication::translate("Archive", "No archive over DICOMweb is set up.");
    else if (const QStringList faults = ArchiveSettingsFaults(settings_); !faults.isEmpty())
        search.Error = QCoreApplication::translate("Archive", "The archive's setup cannot be used: %1")
                           .arg(faults.join(QStringLiteral("; ")));
    else
        search = DicomWebServices(settings_, &stopping_).FindPatients(text);
    emit PatientsFound(search);
}

QList<PeerTestResult> ArchiveWorker::TestDicomWeb(const ArchiveSettings& settings)
{
    QList<PeerTestResult> results;
    // The given settings are tested, not necessarily those in use.
    const PeerOutcome archive = DicomWebServices(settings, &stopping_).Test();
    results.append({QCoreApplication::translate("Archive", "Archive"), archive.Words, archive.Ok()});
    // The worklist is reached over DIMSE, so it is echoed only when its own host is set.
    if (!settings.WorklistHost.isEmpty()) {
        const PeerOutcome worklist = EchoPeer(
            {settings.EffectiveWorklistHost(), settings.EffectiveWorklistPort(),
             settings.EffectiveWorklistAE(), settings.StationAE,
             settings.Tls ? std::optional<TlsFiles>(TlsFiles{settings.TrustedCertificates,
                                                             settings.Certificate, settings.PrivateKey})
                          : std::nullopt});
        results.append({QCoreApplication::translate("Archive", "Worklist"), worklist.Words, worklist.Ok()});
    }
    return results;
}
