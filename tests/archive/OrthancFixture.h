#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

// A real archive for tests: Debian's Orthanc as a child process on free
// loopback ports, with a configuration, storage and worklist folder of its
// own in a fresh folder. Ready once its HTTP /system answers; stopped with
// SIGTERM. What it stored is read back over its REST API.
//
// Any test program may link it (target tq5orthancfixture); it needs only a
// QCoreApplication-free Qt Core and Network, and the programs Orthanc and
// dump2dcm.

// A station the archive knows (DicomModalities): it accepts the
// station's associations and sends its commitment reports there.
struct OrthancModality {
    QString AE;
    int Port = 0; // where the station listens (commitment reports); on 127.0.0.1
    bool UseTls = false;
};
struct OrthancOptions {
    QString AE = QStringLiteral("ORTHANC");
    // The character set of the worklist's answers (Orthanc's DefaultEncoding).
    QString DefaultEncoding = QStringLiteral("Latin1");
    // False: only the stations in Modalities may store (an unknown
    // calling AE title is rejected).
    bool AlwaysAllowStore = true;
    QList<OrthancModality> Modalities;
    // Lua run by Orthanc, e.g. a ReceivedInstanceFilter.
    QString Lua;
    // More members of the configuration's top object (TLS, timeouts).
    QJsonObject Extra;
    // The DICOMweb plugin under /dicom-web/ on the HTTP port.
    bool DicomWeb = false;
    // Non-empty: HTTP wants this Basic login (the fixture's own calls use it).
    QString BasicUser;
    QString BasicPassword;
    // Non-empty: DICOMweb requests without "Authorization: Bearer <token>"
    // are refused (403) by a Lua filter.
    QString BearerToken;
};

// A TLS terminator before Orthanc's plain HTTP port, as hospitals put one:
// stunnel on a free loopback port with a certificate of the test's own.
class TlsFront {
public:
    TlsFront(QString certificate, QString key, QString folder);
    ~TlsFront(); // stops it
    // Forwards to 127.0.0.1:target; waits until the port takes connections.
    // trustedClients non-empty: a client certificate chaining to it is required.
    bool Start(int target, QString* error = nullptr, const QString& trustedClients = {});
    void Stop();
    int Port() const { return port_; }

private:
    QString certificate_;
    QString key_;
    QString folder_;
    int port_ = 0;
    std::unique_ptr<QProcess> process_;
};

class OrthancFixture {
public:
    using Modality = OrthancModality;
    using Options = OrthancOptions;

    OrthancFixture() : OrthancFixture(Options()) {}
    explicit OrthancFixture(Options options);
    ~OrthancFixture(); // stops Orthanc

    // Starts Orthanc and waits until it answers (at most ~20 s); false with
    // the reason (and Orthanc's log) otherwise. Storage is kept across a
    // Stop and a Start, as for a real archive that goes down and up.
    bool Start(QString* error = nullptr);
    // SIGTERM, then waits for the end.
    void Stop();
    bool Running() const;

    const Options& Settings() const { return options_; }
    // Changing the options takes effect at the next Start.
    Options& Settings() { return options_; }
    int DicomPort() const { return dicomPort_; }
    int HttpPort() const { return httpPort_; }
    QString AE() const { return options_.AE; }
    // The DICOMweb service's base on the plain HTTP port.
    QString DicomWebUrl() const { return QStringLiteral("http://127.0.0.1:%1/dicom-web").arg(httpPort_); }
    QString Folder() const { return folder_; }

    // Writes a worklist entry from dcmdump-style text (dump2dcm's input);
    // the bytes go into the file as given, so Latin-1 text stays Latin-1.
    bool WriteWorklist(const QString& name, const QByteArray& dumpText, QString* error = nullptr);

    // REST calls on 127.0.0.1:HttpPort(); status 0 when Orthanc did not answer.
    struct Reply {
        int Status = 0;
        QByteArray Body;
    };
    Reply Get(const QString& path) const;
    Reply Post(const QString& path, const QByteArray& body) const;
    QJsonDocument GetJson(const QString& path) const;

    // The Orthanc IDs of the stored instances.
    QStringList Instances() const;
    // The Orthanc ID of the instance with this SOP Instance UID; empty when none.
    QString InstanceBySopUid(const QString& sopInstanceUid) const;
    // The instance's tags by keyword (simplified-tags).
    QJsonObject SimplifiedTags(const QString& instanceId) const;
    // The first frame's pixel bytes as stored.
    QByteArray RawFrame(const QString& instanceId) const;
    // The whole DICOM file as stored.
    QByteArray File(const QString& instanceId) const;

    // A free TCP port on 127.0.0.1 at the time of asking.
    static int FreePort();

private:
    bool WriteConfiguration(QString* error);

    Options options_;
    QString folder_;
    int dicomPort_ = 0;
    int httpPort_ = 0;
    std::unique_ptr<QProcess> process_;
};
