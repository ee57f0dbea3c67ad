#pragma once

#include "archive/ArchiveSettings.h"

#include <QByteArray>
#include <QString>

#include <atomic>

// The login of DICOMweb requests (setting Authorization): none; Basic with
// User and the password read from PasswordFile, which only the user may
// read; or Bearer with the token TokenCommand prints. The password and the
// token live in this object's memory only: no word this class gives ever
// quotes them, so no log, box or file can.
class DicomWebLogin {
public:
    explicit DicomWebLogin(const ArchiveSettings& settings);

    // Reads the password or runs the token command anew; empty, or why no
    // login could be made, in words. stopping (may be null) ends a command
    // that is still running.
    QString Renew(const std::atomic<bool>* stopping = nullptr);
    // The Authorization header's value; empty without a login.
    const QByteArray& Header() const { return header_; }
    // Whether a refused login may be made anew (a token may have expired).
    bool Renewable() const { return bearer_; }

    // How long the token command may run, and how much it may print.
    static constexpr int CommandLimitMs = 30000;
    static constexpr qsizetype OutputLimit = 64 * 1024;

private:
    QString ReadPassword();
    QString RunTokenCommand(const std::atomic<bool>* stopping);

    ArchiveSettings settings_;
    bool bearer_ = false;
    QByteArray header_;
};
