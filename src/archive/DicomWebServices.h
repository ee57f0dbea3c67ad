#pragma once

#include "archive/ArchiveService.h"
#include "archive/DicomWebConnection.h"
#include "archive/DicomWebLogin.h"
#include "archive/QidoPatients.h"

#include <QList>
#include <QString>

#include <functional>

// What the service said to one recording of a STOW-RS request.
struct WebStored {
    enum class Kind {
        Stored,      // named in the Referenced SOP Sequence: the confirmation
        Failed,      // named in the Failed SOP Sequence, or the whole request failed (409)
        Unconfirmed, // named in neither: it stays and goes again
        Unreadable   // the outbox file itself cannot be read; kept as it is
    };
    QString SopInstanceUid;
    Kind What = Kind::Unconfirmed;
    QString Words;       // a warning's reason (Stored) or why it was not stored
    QString PatientName; // as the object holds it, for "Stored in the archive: ..."
};

struct WebStoreOutcome {
    // Reached: Instances say what became of each. NoAnswer: nothing is
    // known, everything goes again later. SetupFault: the service will not
    // take this station's requests as set up (a certificate, an address
    // that is no DICOMweb service).
    PeerOutcome Outcome;
    bool LoginRefused = false; // 401 or 403, after a renewed token too
    bool TooLarge = false;     // 413: fewer recordings to a request
    QList<WebStored> Instances;
};

// The DICOMweb services this station uses, as one user agent with its login:
// STOW-RS for the outbox, QIDO-RS for the patients the archive knows, and the
// setup dialog's test. A refused login (401, 403) is made anew once when it
// can be (a token that ran out), then told.
class DicomWebServices {
public:
    DicomWebServices(const ArchiveSettings& settings, const std::atomic<bool>* stopping = nullptr,
                     const WebTimeouts& timeouts = {});

    // Makes the login: reads the password file or runs the token command,
    // as at the start of each round. Empty, or why it cannot be made.
    QString Login();

    // STOW-RS: POST {Url}/studies with every file (path of an outbox file,
    // named by its SOP Instance UID) in one multipart/related request.
    WebStoreOutcome Store(const QStringList& paths);
    // QIDO-RS: GET {Url}/studies by part of the patient's name (fuzzy where
    // the service offers it) and, in a second request, by patient ID; all
    // studies when text is empty.
    PatientSearch FindPatients(const QString& text);
    // GET {Url}/studies?limit=1, in words.
    PeerOutcome Test();

    // The most studies one search lists.
    static constexpr int SearchLimit = 200;

private:
    WebReply WithLogin(const std::function<WebReply(const QByteArray&)>& request);

    ArchiveSettings settings_;
    const std::atomic<bool>* stopping_;
    DicomWebConnection connection_;
    DicomWebLogin login_;
    bool loggedIn_ = false;
};

// The words for an HTTP answer that is not what was asked for.
QString HttpStatusWords(const WebReply& reply);
