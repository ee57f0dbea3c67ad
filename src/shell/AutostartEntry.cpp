/*
 * Manages one desktop entry file in a chosen folder: FilePath joins the folder and the fixed name,
 * and Exists, Create and Remove all work on that one path. Create builds the text with
 * AutostartEntryText, makes any missing folders owner-only, then writes the text with
 * WriteWholeFile. An entry that is already there is never rewritten.
 */
#include "shell/AutostartEntry.h"

#include "platform/Paths.h"
#include "shell/FileWrite.h"
#include "shell/DesktopEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
void SetError(QString* errorText, const QString& text)
{
    if (errorText)
        *errorText = text;
}

// Folders that must be made are private to the user, as the XDG base
// directory specification asks of any folder made for the user's files.
bool MakePrivateFolder(const QString& folder, QString* errorText)
{
    QStringList missing;
    // Walks up from the folder to the nearest ancestor that exists, prepending each step so that
    // parents are made before their children; the root is its own parent, which ends the walk.
    for (QString at = QDir::cleanPath(folder); !QFileInfo::exists(at); at = QFileInfo(at).path()) {
        missing.prepend(at);
        if (at == QFileInfo(at).path())
            break;
    }
    for (const QString& path : missing) {
        if (!QDir().mkdir(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
            SetError(errorText, path + ": the folder could not be made");
            return false;
        }
    }
    return true;
}
} // namespace

AutostartEntry::AutostartEntry() : AutostartEntry(QString::fromStdString(Paths::AutostartFolder())) {}

AutostartEntry::AutostartEntry(const QString& folder) : folder_(folder) {}

QString AutostartEntry::FilePath() const
{
    return folder_ + '/' + FileName;
}

bool AutostartEntry::Exists() const
{
    const QFileInfo info(FilePath());
    // exists() follows links, so a link that leads nowhere is caught only by isSymLink.
    return info.exists() || info.isSymLink();
}

bool AutostartEntry::Create(const QString& programPath, const QString& workingFolder, QString* errorText)
{
    if (Exists())
        return true;
    if (!QFileInfo(programPath).isFile()) {
        SetError(errorText, programPath + ": no such program file");
        return false;
    }
    const QString text = AutostartEntryText(programPath, workingFolder);
    if (text.isEmpty()) {
        SetError(errorText,
                 programPath + ": a path with control characters cannot be written into a desktop entry");
        return false;
    }
    return MakePrivateFolder(folder_, errorText) && WriteWholeFile(FilePath(), text.toUtf8(), errorText);
}

bool AutostartEntry::Remove(QString* errorText)
{
    QFile entry(FilePath());
    // No entry, or one that was just removed, is success; otherwise the reason comes from the
    // failed remove.
    if (!Exists() || entry.remove())
        return true;
    SetError(errorText, FilePath() + ": " + entry.errorString());
    return false;
}
