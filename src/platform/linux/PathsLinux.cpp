#include "platform/Paths.h"

#include <QDir>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString EnvFolder(const char* name, const QString& fallbackUnderHome)
{
    const char* value = std::getenv(name);
    // Relative paths in XDG variables are invalid and must be ignored.
    if (value && value[0] == '/')
        return QString::fromLocal8Bit(value);
    return QDir::homePath() + "/" + fallbackUnderHome;
}

QString MadeFolder(const QString& path, QFile::Permissions permissions)
{
    QDir().mkpath(path);
    QFile::setPermissions(path, permissions);
    return path;
}
} // namespace

QString Paths::RuntimeFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/' && QDir(QString::fromLocal8Bit(runtime)).exists())
        return QString::fromLocal8Bit(runtime);
    // Without a runtime folder, a folder only this user can enter keeps
    // others from taking or faking the lock.
    return MadeFolder(QDir::tempPath() + "/tq5print-" + QString::number(getuid()),
                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString Paths::StateFolder()
{
    return MadeFolder(EnvFolder("XDG_STATE_HOME", ".local/state") + "/tq5print",
                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString Paths::AutostartFolder()
{
    return EnvFolder("XDG_CONFIG_HOME", ".config") + "/autostart";
}
