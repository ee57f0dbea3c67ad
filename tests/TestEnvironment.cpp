/*
 * Keeps the process's private temporary root in a file-scope pointer for the process's lifetime
 * and hands out numbered folders inside it. Install must run before Root, NewFolder or StartIn can
 * give paths inside that root.
 */
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {
std::unique_ptr<QTemporaryDir> root;
// Counts every NewFolder call across all prefixes, so names never repeat: the first
// NewFolder("outbox") is Root()+"/outbox-1", and the next call with any prefix ends in -2.
int folderCount = 0;

void SetEnv(const char* name, const QString& value)
{
    // The third argument 1 overwrites any value the test runner inherited.
    setenv(name, value.toLocal8Bit().constData(), 1);
}
} // namespace

void TestEnvironment::Install()
{
    root = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/tq5test-XXXXXX");
    const QString base = root->path();
    for (const char* sub : {"home", "config", "state", "runtime", "cwd", "sys", "dev"})
        QDir(base).mkpath(sub);
    // The XDG runtime folder must be owner-only (0700), and Qt warns about a runtime folder with
    // wider permissions.
    QFile::setPermissions(base + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    SetEnv("HOME", base + "/home");
    SetEnv("XDG_CONFIG_HOME", base + "/config");
    SetEnv("XDG_STATE_HOME", base + "/state");
    SetEnv("XDG_RUNTIME_DIR", base + "/runtime");
    // No test looks at the machine's real serial ports unless it asks to.
    SetEnv("TQ5_SYSFS_ROOT", base + "/sys");
    SetEnv("TQ5_DEV_ROOT", base + "/dev");
    QDir::setCurrent(base + "/cwd");
    // A platform chosen from outside the process is kept as it is.
    if (!getenv("QT_QPA_PLATFORM")) {
        // A screen of a common desktop's size, which the main window fits:
        // the offscreen platform's own is smaller than the window.
        const QString screen = base + "/offscreen-screen.json";
        QFile config(screen);
        if (config.open(QIODevice::WriteOnly))
            config.write(
                R"({"screens": [{"name": "offscreen", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.0}]})");
        SetEnv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen);
    }
}

QString TestEnvironment::Root()
{
    // Empty until Install has run.
    return root ? root->path() : QString();
}

QString TestEnvironment::NewFolder(const QString& prefix)
{
    const QString path = Root() + "/" + prefix + "-" + QString::number(++folderCount);
    QDir().mkpath(path);
    return path;
}

QString TestEnvironment::StartIn(const QByteArray& settings)
{
    const QString folder = NewFolder(QStringLiteral("start"));
    // With empty settings no file is written, so the window starts without a settings file.
    if (!settings.isEmpty()) {
        QFile file(folder + "/TQ5Print.ini");
        if (file.open(QIODevice::WriteOnly))
            file.write(settings);
    }
    QDir::setCurrent(folder);
    return folder;
}
