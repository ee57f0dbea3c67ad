#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The folder of DICOM files that wait for the archive's confirmation. The
// outbox is the source of truth: a recording is in it from the moment Send
// returns until the archive has confirmed it, across kills and restarts.
// Each file is named after its SOP Instance UID, so a retry after a kill
// sends the same instance and the archive keeps one copy.
class Outbox {
public:
    explicit Outbox(const QString& folder);

    const QString& Folder() const { return folder_; }
    // Writes one object whole (0600, atomically); empty, or the reason.
    QString Put(const QString& sopInstanceUid, const QByteArray& file);
    // The SOP Instance UIDs of what waits, oldest first.
    QStringList Waiting() const;
    int Count() const { return int(Waiting().size()); }
    QString PathOf(const QString& sopInstanceUid) const;
    // Takes a confirmed file out; false when it could not be removed.
    bool Remove(const QString& sopInstanceUid);

    static constexpr const char* Suffix = ".dcm";

private:
    QString folder_;
};
