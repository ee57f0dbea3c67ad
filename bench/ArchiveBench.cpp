// Prints how long sending to a real archive (Orthanc on loopback) takes: a
// store on one association, a store with an association of its own, and
// draining 100 waiting recordings through the archive service; beside them,
// on the same Orthanc, STOW-RS with every recording in one request and with
// a request each, over plain HTTP and through a TLS front.
#include "OrthancFixture.h"
#include "TestCertificates.h"

#include "archive/ArchiveService.h"
#include "archive/DicomUid.h"
#include "archive/DicomWebServices.h"
#include "archive/ObjectBuilder.h"
#include "archive/Outbox.h"
#include "archive/StoreSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

namespace {
// One recording's object, as Send makes it.
QString PutOne(Outbox& outbox)
{
    // Only the patient, station, modality, identity and time fields are filled here; the picture
    // is 320 × 240 = 76800 bytes of one constant value.
    ObjectFacts facts;
    facts.Request.Choice.Patient.FamilyName = "BENCH";
    facts.Request.Choice.Patient.PatientID = "B-1";
    facts.Request.Pixels = QByteArray(320 * 240, '\x2a');
    facts.Request.Acquired = QDateTime::currentDateTime();
    facts.StationAE = "TQ5PRINT";
    facts.Modality = "US";
    // Fresh study, series and instance UIDs on every call make each recording a new instance for
    // the archive.
    facts.StudyInstanceUID = NewDicomUid();
    facts.SeriesInstanceUID = NewDicomUid();
    facts.SOPInstanceUID = NewDicomUid();
    facts.Created = QDateTime::currentDateTime();
    // The outbox keeps the built file under its SOP Instance UID, and PathOf later finds it by
    // that same UID, which is why the UID is returned.
    outbox.Put(facts.SOPInstanceUID, BuildObject(facts).File);
    return facts.SOPInstanceUID;
}

PeerAddress Archive(const OrthancFixture& orthanc, std::optional<TlsFiles> tls = std::nullopt)
{
    // Always loopback with the fixture's DICOM port and called AE and a fixed calling AE; an empty
    // tls means a plain association.
    return {"127.0.0.1", orthanc.DicomPort(), orthanc.AE(), "TQ5PRINT", tls};
}

// Time per store on one association and with an association each.
bool TimeStores(const char* what, const OrthancFixture& orthanc, const Outbox& outbox,
                const QStringList& uids, std::optional<TlsFiles> tls = std::nullopt)
{
    // The timer starts before Open, so association setup is paid once and spread over all
    // recordings: with 50 recordings and 1000 ms in all, the line prints 20.00 ms per recording.
    QElapsedTimer timer;
    StoreSession session;
    timer.start();
    session.Open(Archive(orthanc, tls), false);
    // Any outcome other than Stored returns false at once, and main then exits with 1.
    for (const QString& uid : uids)
        if (session.Store(outbox.PathOf(uid)).What != StoreOutcome::Kind::Stored)
            return false;
    session.Close();
    std::printf("store%s, one association for %lld: %7.2f ms per recording\n", what, qlonglong(uids.size()),
                double(timer.nsecsElapsed()) / 1e6 / double(uids.size()));
    // The second pass sends the same files again, now opening and closing an association around
    // every single store, so setup and release are counted per recording.
    timer.start();
    for (const QString& uid : uids) {
        StoreSession own;
        own.Open(Archive(orthanc, tls), false);
        if (own.Store(outbox.PathOf(uid)).What != StoreOutcome::Kind::Stored)
            return false;
        own.Close();
    }
    std::printf("store%s, one association each:   %7.2f ms per recording\n", what,
                double(timer.nsecsElapsed()) / 1e6 / double(uids.size()));
    return true;
}
// Time per recording over DICOMweb: all in one STOW-RS request, and one
// request each; every recording must come back named in the Referenced SOP
// Sequence.
bool TimeStow(const char* what, const ArchiveSettings& settings, const Outbox& outbox, const QStringList& all,
              const QStringList& each)
{
    // A request counts as stored only when its outcome is Ok, at least one instance came back and
    // every returned instance is Stored; the outcome's words are printed first whenever it is not
    // Ok.
    const auto stored = [](const WebStoreOutcome& outcome) {
        if (!outcome.Outcome.Ok())
            std::fprintf(stderr, "STOW-RS: %s\n", qPrintable(outcome.Outcome.Words));
        for (const WebStored& s : outcome.Instances)
            if (s.What != WebStored::Kind::Stored)
                return false;
        return outcome.Outcome.Ok() && !outcome.Instances.isEmpty();
    };
    DicomWebServices web(settings);
    // Paths are gathered before the timer starts, so only the request itself is timed.
    QStringList paths;
    for (const QString& uid : all)
        paths << outbox.PathOf(uid);
    QElapsedTimer timer;
    timer.start();
    // All paths go in one request; the time is divided by all.size(), e.g. 50.
    if (!stored(web.Store(paths)))
        return false;
    std::printf("STOW-RS%s, one request for %lld: %7.2f ms per recording\n", what, qlonglong(all.size()),
                double(timer.nsecsElapsed()) / 1e6 / double(all.size()));
    timer.start();
    // One request per recording, each with a one-path list.
    for (const QString& uid : each)
        if (!stored(web.Store({outbox.PathOf(uid)})))
            return false;
    std::printf("STOW-RS%s, one request each:   %7.2f ms per recording\n", what,
                double(timer.nsecsElapsed()) / 1e6 / double(each.size()));
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // As the archive service does before its first connection.
    qputenv("TCP_NODELAY", "1");
    // 50 recordings for the DIMSE stores, then 50 plus 50 more for each pair of STOW-RS runs.
    const int count = 50;
    OrthancFixture::Options plain;
    plain.DicomWeb = true;
    // DicomWeb is enabled, so this one Orthanc serves both the DIMSE stores and the STOW-RS
    // requests.
    OrthancFixture orthanc(plain);
    QString error;
    if (!orthanc.Start(&error)) {
        std::fprintf(stderr, "Orthanc did not start: %s\n", qPrintable(error));
        return 1;
    }
    QTemporaryDir folder;
    Outbox outbox(folder.path());
    QStringList uids;
    for (int i = 0; i < count; ++i)
        uids.append(PutOne(outbox));

    if (!TimeStores("", orthanc, outbox, uids))
        return 1;
    // Recordings of their own, so the archive stores each anew.
    QStringList together, alone;
    // Each pass adds one recording to each list, so the two STOW-RS runs send 100 instances the
    // archive has not seen.
    for (int i = 0; i < count; ++i) {
        together.append(PutOne(outbox));
        alone.append(PutOne(outbox));
    }
    // Only the transport and URL are set for the DICOMweb runs; the URL is changed to the TLS
    // front further down.
    ArchiveSettings web;
    web.Transport = ArchiveSettings::TransportDicomWeb;
    web.Url = orthanc.DicomWebUrl();
    if (!TimeStow(" over HTTP", web, outbox, together, alone))
        return 1;
    QElapsedTimer timer;
    QTemporaryDir drained;
    // A second outbox in its own folder, the same folder the archive service is given below, so
    // its Count shows what the service has left.
    Outbox waiting(drained.path());
    for (int i = 0; i < 100; ++i)
        PutOne(waiting);
    // Only host, port and called AE are set; everything else keeps its default.
    ArchiveSettings settings;
    settings.Host = "127.0.0.1";
    settings.Port = orthanc.DicomPort();
    settings.CalledAE = orthanc.AE();
    timer.start();
    {
        // The service lives in this block, so the time printed below also includes its
        // destruction.
        ArchiveService service(settings, drained.path());
        // Events are handled for up to 10 ms, then 20 ms of sleep, until the folder is empty or
        // 120 s have passed; the count left is printed, so a timeout shows.
        while (waiting.Count() > 0 && timer.elapsed() < 120000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(20);
        }
    }
    std::printf("drain 100 waiting recordings:    %7.2f ms in all (%d left)\n",
                double(timer.nsecsElapsed()) / 1e6, waiting.Count());

    // The same over TLS, with certificates made for the occasion.
    QTemporaryDir certificateFolder;
    const TestCertificates c = TestCertificates::Make(certificateFolder.path(), error);
    // Make reports failure by an empty Folder, with the reason in error.
    if (c.Folder.isEmpty()) {
        std::fprintf(stderr, "no certificates: %s\n", qPrintable(error));
        return 1;
    }
    {
        QTemporaryDir frontFolder;
        // The front is started against Orthanc's HTTP port and serves the webserver certificate
        // and key.
        TlsFront front(c.Pem("webserver"), c.Key("webserver"), frontFolder.path());
        if (!front.Start(orthanc.HttpPort(), &error)) {
            std::fprintf(stderr, "no TLS front: %s\n", qPrintable(error));
            return 1;
        }
        QStringList secureTogether, secureAlone;
        for (int i = 0; i < count; ++i) {
            secureTogether.append(PutOne(outbox));
            secureAlone.append(PutOne(outbox));
        }
        web.Url = QStringLiteral("https://localhost:%1/dicom-web").arg(front.Port());
        // The client trusts the test CA, the one that issued the front's certificate set.
        web.TrustedCertificates = c.Pem("ca");
        if (!TimeStow(" over HTTPS", web, outbox, secureTogether, secureAlone))
            return 1;
    }
    OrthancFixture::Options options;
    // A second Orthanc that accepts DICOM only over TLS and requires a client certificate.
    options.Extra = QJsonObject{{"DicomTlsEnabled", true},
                                {"DicomTlsCertificate", c.Pem("server")},
                                {"DicomTlsPrivateKey", c.Key("server")},
                                {"DicomTlsTrustedCertificates", c.Pem("ca")},
                                {"DicomTlsRemoteCertificateRequired", true}};
    OrthancFixture secure(options);
    if (!secure.Start(&error)) {
        std::fprintf(stderr, "Orthanc with TLS did not start: %s\n", qPrintable(error));
        return 1;
    }
    // The first 50 UIDs are sent again, with the CA, the client certificate and the client key;
    // the exit code is 0 only if every store succeeds.
    return TimeStores(" over TLS", secure, outbox, uids,
                      TlsFiles{c.Pem("ca"), c.Pem("client"), c.Key("client")})
               ? 0
               : 1;
}
