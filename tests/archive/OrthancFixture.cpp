/*
 * Runs Orthanc as a child process for tests and stunnel as a TLS front before it. The constructor
 * creates a temporary folder with storage and worklist subfolders. Start stops any earlier
 * process, picks ports on the first call only, writes orthanc.json and an optional Lua script from
 * the options, and polls REST /system until it answers. Get, Post and the instance lookups all go
 * through Exchange, a blocking HTTP/1.0 client over a raw socket. Stop, which the destructor also
 * calls, terminates and then kills the process. TlsFront follows the same pattern: write a
 * configuration, start the process, wait until its port accepts connections.
 */
#include "OrthancFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

namespace {
const char* WorklistPlugin = "/usr/share/orthanc/plugins/libModalityWorklists.so";
const char* DicomWebPlugin = "/usr/share/orthanc/plugins/libOrthancDicomWeb.so";

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QString NewFolder()
{
    // Auto-removal is turned off so the folder outlives the QTemporaryDir; the fixture's
    // destructor deletes it instead, unless asked to keep it.
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tq5orthanc-XXXXXX"));
    dir.setAutoRemove(false);
    return dir.path();
}
} // namespace

OrthancFixture::OrthancFixture(Options options) : options_(std::move(options)), folder_(NewFolder())
{
    QDir(folder_).mkpath(QStringLiteral("storage"));
    QDir(folder_).mkpath(QStringLiteral("worklists"));
}

OrthancFixture::~OrthancFixture()
{
    Stop();
    // TQ5_KEEP_ORTHANC=1 keeps the folder (configuration, log, storage) to
    // look into after a failure.
    if (qEnvironmentVariableIsEmpty("TQ5_KEEP_ORTHANC"))
        QDir(folder_).removeRecursively();
}

int OrthancFixture::FreePort()
{
    // Port 0 lets the system choose a port. The server closes when the function returns, so the
    // port is only free at the time of asking and another process may take it before Orthanc
    // binds.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

bool OrthancFixture::WriteConfiguration(QString* error)
{
    // Each known station is keyed by its AE title and reached on loopback; a second entry with the
    // same AE replaces the first.
    QJsonObject modalities;
    for (const Modality& m : options_.Modalities) {
        modalities.insert(
            m.AE,
            QJsonObject{{"AET", m.AE}, {"Host", "127.0.0.1"}, {"Port", m.Port}, {"UseDicomTls", m.UseTls}});
    }
    // The one AlwaysAllowStore flag opens echo, store, find and worklist find together; with it
    // false, only the stations listed under DicomModalities may do any of them.
    QJsonObject config{
        {"Name", "tq5-test-archive"},
        {"StorageDirectory", folder_ + "/storage"},
        {"IndexDirectory", folder_ + "/storage"},
        {"HttpPort", httpPort_},
        {"DicomPort", dicomPort_},
        {"DicomAet", options_.AE},
        {"RemoteAccessAllowed", false},
        {"AuthenticationEnabled", false},
        {"DicomCheckCalledAet", true},
        {"DicomAlwaysAllowEcho", options_.AlwaysAllowStore},
        {"DicomAlwaysAllowStore", options_.AlwaysAllowStore},
        {"DicomAlwaysAllowFind", options_.AlwaysAllowStore},
        {"DicomAlwaysAllowFindWorklist", options_.AlwaysAllowStore},
        {"DicomModalities", modalities},
        {"DefaultEncoding", options_.DefaultEncoding},
        // A commitment report must reach a test's listener at once; a
        // store must not wait for a slow disk.
        {"DicomScuTimeout", 5},
        {"StorageCompression", false},
        {"Plugins", QJsonArray{WorklistPlugin}},
        {"Worklists", QJsonObject{{"Enable", true}, {"Database", folder_ + "/worklists"}}},
    };
    if (options_.DicomWeb) {
        // This replaces the worklist-only plugin list rather than adding to it, so both plugins
        // are named again.
        config.insert("Plugins", QJsonArray{WorklistPlugin, DicomWebPlugin});
        config.insert("DicomWeb", QJsonObject{{"Enable", true}, {"Root", "/dicom-web/"}});
    }
    if (!options_.BasicUser.isEmpty()) {
        config.insert("AuthenticationEnabled", true);
        config.insert("RegisteredUsers", QJsonObject{{options_.BasicUser, options_.BasicPassword}});
    }
    QString lua = options_.Lua;
    // The filter lets every URI outside /dicom-web/ through; the first 11 characters are exactly
    // "/dicom-web/". Inside it, the Authorization header must equal "Bearer " plus the token
    // character for character. The filter is appended after any Lua from the options.
    if (!options_.BearerToken.isEmpty())
        lua += QStringLiteral("function IncomingHttpRequestFilter(method, uri, ip, username, httpHeaders)\n"
                              "  if string.sub(uri, 1, 11) ~= '/dicom-web/' then return true end\n"
                              "  return httpHeaders['authorization'] == 'Bearer %1'\n"
                              "end\n")
                   .arg(options_.BearerToken);
    if (!lua.isEmpty()) {
        if (!WriteFile(folder_ + "/script.lua", lua.toUtf8())) {
            if (error)
                *error = QStringLiteral("cannot write the Lua script");
            return false;
        }
        config.insert("LuaScripts", QJsonArray{folder_ + "/script.lua"});
    }
    // Extra members are inserted last, so they override any key set above, including Plugins or
    // AuthenticationEnabled.
    for (auto it = options_.Extra.begin(); it != options_.Extra.end(); ++it)
        config.insert(it.key(), it.value());
    if (!WriteFile(folder_ + "/orthanc.json", QJsonDocument(config).toJson())) {
        if (error)
            *error = QStringLiteral("cannot write the configuration");
        return false;
    }
    return true;
}

bool OrthancFixture::Start(QString* error)
{
    Stop();
    // Ports are chosen only on the first Start, so after a Stop and a Start clients reach the
    // archive at the same ports.
    if (dicomPort_ == 0) {
        dicomPort_ = FreePort();
        httpPort_ = FreePort();
    }
    if (!WriteConfiguration(error))
        return false;
    process_ = std::make_unique<QProcess>();
    process_->setProgram(QStringLiteral("Orthanc"));
    process_->setArguments({folder_ + "/orthanc.json"});
    process_->setProcessChannelMode(QProcess::MergedChannels);
    // The log is appended to, so restarts keep earlier output in one file.
    process_->setStandardOutputFile(folder_ + "/orthanc.log", QIODevice::Append);
    process_->start();
    if (!process_->waitForStarted(5000)) {
        if (error)
            *error = QStringLiteral("Orthanc did not start: ") + process_->errorString();
        process_.reset();
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    // The loop polls every 50 ms for up to 20 s and gives up early if Orthanc exits. The poll uses
    // the Basic login when one is set.
    while (waited.elapsed() < 20000) {
        if (Get(QStringLiteral("/system")).Status == 200)
            return true;
        if (process_->state() == QProcess::NotRunning)
            break;
        QThread::msleep(50);
    }
    // The error carries the last 4000 bytes of the log, which is enough to show why Orthanc failed
    // without flooding the test output.
    if (error) {
        QFile log(folder_ + "/orthanc.log");
        log.open(QIODevice::ReadOnly);
        *error = QStringLiteral("Orthanc did not answer; its log:\n") +
                 QString::fromUtf8(log.readAll().right(4000));
    }
    Stop();
    return false;
}

void OrthancFixture::Stop()
{
    if (!process_)
        return;
    // On Unix terminate sends SIGTERM; if Orthanc has not finished after 15 s it is killed.
    if (process_->state() != QProcess::NotRunning) {
        process_->terminate();
        if (!process_->waitForFinished(15000)) {
            process_->kill();
            process_->waitForFinished(5000);
        }
    }
    process_.reset();
}

bool OrthancFixture::Running() const
{
    return process_ && process_->state() == QProcess::Running;
}

bool OrthancFixture::WriteWorklist(const QString& name, const QByteArray& dumpText, QString* error)
{
    // The text file sits beside the worklists folder, so Orthanc never sees it as an entry; only
    // the converted .wl file goes into the database folder.
    const QString text = folder_ + "/" + name + ".txt";
    if (!WriteFile(text, dumpText)) {
        if (error)
            *error = QStringLiteral("cannot write ") + text;
        return false;
    }
    QProcess dump2dcm;
    dump2dcm.setProcessChannelMode(QProcess::MergedChannels);
    dump2dcm.start(QStringLiteral("dump2dcm"),
                   {QStringLiteral("--write-xfer-little"), text, folder_ + "/worklists/" + name + ".wl"});
    // Success requires dump2dcm to finish within 20 s with a normal exit and exit code 0.
    const bool done = dump2dcm.waitForFinished(20000) && dump2dcm.exitStatus() == QProcess::NormalExit &&
                      dump2dcm.exitCode() == 0;
    if (!done && error)
        *error = QStringLiteral("dump2dcm failed: ") + QString::fromLocal8Bit(dump2dcm.readAll());
    // The text input is removed whether or not the conversion succeeded.
    QFile::remove(text);
    return done;
}

namespace {
// One HTTP/1.0 exchange with Orthanc, blocking: tests call it from any
// thread, with or without an event loop.
OrthancFixture::Reply Exchange(int port, const QByteArray& method, const QString& path,
                               const QByteArray& body, const QByteArray& login)
{
    OrthancFixture::Reply reply;
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(port));
    if (!socket.waitForConnected(2000))
        return reply;
    // HTTP/1.0 makes the server close the connection after its answer, so reading until the socket
    // disconnects yields the whole body without parsing Content-Length.
    QByteArray request = method + ' ' + path.toUtf8() + " HTTP/1.0\r\nHost: 127.0.0.1\r\n";
    if (!login.isEmpty())
        request += "Authorization: Basic " + login.toBase64() + "\r\n";
    // A null body means no content headers at all, as for GET; Post turns a null body into an
    // empty one so that "Content-Length: 0" is still sent.
    if (!body.isNull())
        request +=
            "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
    request += "\r\n" + body;
    socket.write(request);
    QByteArray response;
    QElapsedTimer waited;
    waited.start();
    // Reading stops when the peer closes or after 30 s, whichever comes first; the final readAll
    // picks up bytes that arrived as the socket closed.
    while (socket.state() == QAbstractSocket::ConnectedState && waited.elapsed() < 30000) {
        socket.waitForReadyRead(1000);
        response += socket.readAll();
    }
    response += socket.readAll();
    const int headerEnd = int(response.indexOf("\r\n\r\n"));
    // A failed connection or an answer without a status line and header end leaves Status at 0.
    if (!response.startsWith("HTTP/") || headerEnd < 0)
        return reply;
    // The status is the three characters after the first space; for example "HTTP/1.0 200 OK"
    // gives 200.
    reply.Status = response.mid(response.indexOf(' ') + 1, 3).toInt();
    reply.Body = response.mid(headerEnd + 4);
    return reply;
}
} // namespace

OrthancFixture::Reply OrthancFixture::Get(const QString& path) const
{
    return Exchange(httpPort_, "GET", path, QByteArray(),
                    options_.BasicUser.isEmpty()
                        ? QByteArray()
                        : (options_.BasicUser + ':' + options_.BasicPassword).toUtf8());
}

OrthancFixture::Reply OrthancFixture::Post(const QString& path, const QByteArray& body) const
{
    return Exchange(httpPort_, "POST", path, body.isNull() ? QByteArray("") : body,
                    options_.BasicUser.isEmpty()
                        ? QByteArray()
                        : (options_.BasicUser + ':' + options_.BasicPassword).toUtf8());
}

QJsonDocument OrthancFixture::GetJson(const QString& path) const
{
    return QJsonDocument::fromJson(Get(path).Body);
}

QStringList OrthancFixture::Instances() const
{
    QStringList ids;
    for (const QJsonValue& v : GetJson(QStringLiteral("/instances")).array())
        ids.append(v.toString());
    return ids;
}

QString OrthancFixture::InstanceBySopUid(const QString& sopInstanceUid) const
{
    // /tools/lookup takes the bare UID as its body and can match several levels, so only the first
    // entry of type Instance is used.
    const QJsonArray found =
        QJsonDocument::fromJson(Post(QStringLiteral("/tools/lookup"), sopInstanceUid.toUtf8()).Body).array();
    for (const QJsonValue& v : found)
        if (v.toObject().value("Type").toString() == QLatin1String("Instance"))
            return v.toObject().value("ID").toString();
    return {};
}

QJsonObject OrthancFixture::SimplifiedTags(const QString& instanceId) const
{
    return GetJson("/instances/" + instanceId + "/simplified-tags").object();
}

QByteArray OrthancFixture::RawFrame(const QString& instanceId) const
{
    return Get("/instances/" + instanceId + "/frames/0/raw").Body;
}

QByteArray OrthancFixture::File(const QString& instanceId) const
{
    return Get("/instances/" + instanceId + "/file").Body;
}

TlsFront::TlsFront(QString certificate, QString key, QString folder)
    : certificate_(std::move(certificate)), key_(std::move(key)), folder_(std::move(folder))
{
}

TlsFront::~TlsFront()
{
    Stop();
}

bool TlsFront::Start(int target, QString* error, const QString& trustedClients)
{
    Stop();
    // The port is chosen once, so a restarted front keeps the address that clients were given.
    if (port_ == 0)
        port_ = OrthancFixture::FreePort();
    // stunnel runs in the foreground so it stays a child that QProcess can stop. An empty pid
    // disables the pid file, and the log goes to stunnel.log instead of syslog.
    QByteArray config = "foreground = yes\npid =\nsyslog = no\ndebug = 4\n[https]\naccept = 127.0.0.1:" +
                        QByteArray::number(port_) + "\nconnect = 127.0.0.1:" + QByteArray::number(target) +
                        "\ncert = " + certificate_.toUtf8() + "\nkey = " + key_.toUtf8() + "\n";
    // With trusted clients set, stunnel requires a client certificate that chains to that CA file.
    if (!trustedClients.isEmpty())
        config += "CAfile = " + trustedClients.toUtf8() + "\nverifyChain = yes\n";
    const QString path = folder_ + "/stunnel.conf";
    if (!WriteFile(path, config)) {
        if (error)
            *error = QStringLiteral("cannot write ") + path;
        return false;
    }
    process_ = std::make_unique<QProcess>();
    process_->setProcessChannelMode(QProcess::MergedChannels);
    process_->setStandardOutputFile(folder_ + "/stunnel.log", QIODevice::Append);
    process_->start(QStringLiteral("stunnel4"), {path});
    QElapsedTimer waited;
    waited.start();
    // Readiness means a plain TCP connect to the front's port succeeds; the loop gives up at 20 s
    // or as soon as stunnel exits.
    while (waited.elapsed() < 20000 && process_->state() != QProcess::NotRunning) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, quint16(port_));
        if (probe.waitForConnected(500))
            return true;
        QThread::msleep(50);
    }
    if (error) {
        QFile log(folder_ + "/stunnel.log");
        log.open(QIODevice::ReadOnly);
        *error = QStringLiteral("stunnel did not start; its log:\n") +
                 QString::fromUtf8(log.readAll().right(4000));
    }
    Stop();
    return false;
}

void TlsFront::Stop()
{
    if (!process_)
        return;
    // Unlike OrthancFixture::Stop, this terminates without first checking whether the process is
    // still running.
    process_->terminate();
    if (!process_->waitForFinished(10000)) {
        process_->kill();
        process_->waitForFinished(5000);
    }
    process_.reset();
}
