#pragma once

#include <QByteArray>
#include <QIODevice>

// A write-only device that takes the first limit bytes and then fails every
// write, as a disk that fills up does.
class FailDevice : public QIODevice {
public:
    explicit FailDevice(qint64 limit) : limit_(limit) { open(QIODevice::WriteOnly); }

    const QByteArray& Written() const { return written_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        const qint64 room = limit_ - written_.size();
        if (room <= 0) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        const qint64 taken = qMin(room, size);
        written_.append(data, taken);
        return taken;
    }

private:
    qint64 limit_;
    QByteArray written_;
};
