/*
 * Builds the value of the Authorization header for DICOMweb requests from the archive settings.
 * Basic is built from the user and a password file that must be private and hold one line; Bearer
 * is built from what a separate token command prints. Renew is the only way in: it clears the
 * header, picks a way by the setting, and returns words only on failure. The header is set only
 * when the whole step succeeds, and Header() reads it afterwards.
 */
#include "archive/DicomWebLogin.h"

#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

namespace {
// A token is sent as it was printed, so it may hold no space or control
// character that would end or split the header.
bool UsableToken(const QByteArray& token)
{
    if (token.isEmpty())
        return false;
    // Whether char is signed or not, every byte at 0x7f or above is refused: as a negative value
    // it fails the first test, and as an unsigned one the second.
    for (char c : token)
        if (c <= 0x20 || c >= 0x7f)
            return false;
    return true;
}
} // namespace

// bearer_ is fixed here from the setting, so Renewable() gives the same answer for the life of the
// object.
DicomWebLogin::DicomWebLogin(const ArchiveSettings& settings)
    : settings_(settings),
      bearer_(settings.Authorization == QLatin1String(ArchiveSettings::AuthorizationBearer))
{
}

QString DicomWebLogin::Renew(const std::atomic<bool>* stopping)
{
    // Cleared first, so a failed renewal leaves no stale credential behind: Header() stays empty
    // until a step below succeeds.
    header_.clear();
    if (settings_.Authorization == QLatin1String(ArchiveSettings::AuthorizationBasic))
        return ReadPassword();
    if (bearer_)
        return RunTokenCommand(stopping);
    // Any other setting means no login at all: an empty header and no fault.
    return {};
}

QString DicomWebLogin::ReadPassword()
{
    const QString& path = settings_.PasswordFile;
    std::string reason;
    // Privacy is checked before any byte is read, so a password open to others is never loaded.
    // Each of the three answers is handled, and only Private goes on.
    switch (RegularFile::CheckPrivate(path.toStdString(), reason)) {
    case RegularFile::Privacy::Private:
        break;
    case RegularFile::Privacy::OpenToOthers:
        return QCoreApplication::translate("Archive",
                                           "The password file %1 can be read by other users; only you may be "
                                           "able to read it (chmod 600).")
            .arg(path);
    case RegularFile::Privacy::Unusable:
        return QCoreApplication::translate("Archive", "The password file %1 cannot be used: %2")
            .arg(path, QString::fromStdString(reason));
    }
    std::string bytes;
    // At most 4096 bytes are read. Any result other than Read is refused, and an empty reason is
    // worded as a file too large to hold a password.
    if (RegularFile::Read(path.toStdString(), 4096, bytes, reason) != RegularFile::ReadResult::Read)
        return QCoreApplication::translate("Archive", "The password file %1 cannot be read: %2")
            .arg(path, reason.empty()
                           ? QCoreApplication::translate("Archive", "it is too large to hold a password")
                           : QString::fromStdString(reason));
    QByteArray password = QByteArray::fromStdString(bytes);
    // Editors end the file with a line break that is not part of the password.
    if (password.endsWith('\n'))
        password.chop(1);
    // Only one trailing line break is removed, as LF and then CR. For example, "pw\r\n" becomes
    // "pw", while "pw\n\n" becomes "pw\n" and is refused below as more than one line.
    if (password.endsWith('\r'))
        password.chop(1);
    if (password.isEmpty() || password.contains('\n'))
        return QCoreApplication::translate("Archive", "The password file %1 does not hold one line.")
            .arg(path);
    // Base64 of user:password, for example user "u" and password "p" give "u:p", which becomes
    // "Basic dTpw".
    header_ = "Basic " + (settings_.User.toUtf8() + ':' + password).toBase64();
    return {};
}

QString DicomWebLogin::RunTokenCommand(const std::atomic<bool>* stopping)
{
    // Split as a shell would split words, but never run by one: the command
    // is one program with its arguments, and nothing in it is expanded.
    QStringList words = QProcess::splitCommand(settings_.TokenCommand);
    // An empty or blank setting splits into no words.
    if (words.isEmpty())
        return QCoreApplication::translate("Archive", "The token command names no program.");
    QProcess command;
    command.setProgram(words.takeFirst());
    command.setArguments(words);
    // With standard input on the null device, a command that asks for input reads end of file at
    // once instead of waiting.
    command.setStandardInputFile(QProcess::nullDevice());
    // What the command says on its error output may quote a credential: it
    // is not kept.
    command.setStandardErrorFile(QProcess::nullDevice());
    command.start();
    // The command has 5 seconds to start, and its error text names the reason.
    if (!command.waitForStarted(5000))
        return QCoreApplication::translate("Archive", "The token command %1 cannot be started: %2")
            .arg(command.program(), command.errorString());
    QByteArray output;
    QElapsedTimer ran;
    ran.start();
    QString fault;
    // The loop polls until the process ends. Each turn checks the stop flag and the 30-second
    // limit, then waits up to 100 ms for output, so a stop or timeout is noticed within about that
    // time.
    while (command.state() != QProcess::NotRunning) {
        if (stopping && *stopping) {
            fault = QCoreApplication::translate("Archive",
                                                "The token command was stopped: the program is ending.");
            break;
        }
        if (ran.elapsed() > CommandLimitMs) {
            fault =
                QCoreApplication::translate("Archive", "The token command %1 did not end within %2 seconds.")
                    .arg(command.program())
                    .arg(CommandLimitMs / 1000);
            break;
        }
        command.waitForReadyRead(100);
        output += command.readAllStandardOutput();
        // The output is capped at 64 KiB while the command runs, so a command that prints without
        // end cannot fill memory.
        if (output.size() > OutputLimit) {
            fault = QCoreApplication::translate("Archive", "The token command %1 printed more than a token.")
                        .arg(command.program());
            break;
        }
    }
    if (!fault.isEmpty()) {
        // The process is killed and then given up to 2 seconds to end before the fault is
        // returned.
        command.kill();
        command.waitForFinished(2000);
        return fault;
    }
    // Output written between the last poll and the exit is still collected here.
    output += command.readAllStandardOutput();
    if (command.exitStatus() != QProcess::NormalExit || command.exitCode() != 0)
        return QCoreApplication::translate("Archive", "The token command %1 failed (exit status %2).")
            .arg(command.program())
            .arg(command.exitStatus() == QProcess::NormalExit ? command.exitCode() : -1);
    // trimmed() removes the final line break and surrounding blanks. Any blank left inside, as in
    // two lines, then fails UsableToken.
    const QByteArray token = output.trimmed();
    // The size is checked again because the read after exit may push the output past the limit.
    if (token.size() > OutputLimit || !UsableToken(token))
        return QCoreApplication::translate("Archive", "The token command %1 printed no token on one line.")
            .arg(command.program());
    header_ = "Bearer " + token;
    return {};
}
