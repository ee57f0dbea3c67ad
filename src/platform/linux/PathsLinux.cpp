#include "platform/Paths.h"

#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::string HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return "/";
}

std::string EnvFolder(const char* name, const std::string& fallbackUnderHome)
{
    const char* value = std::getenv(name);
    // Relative paths in XDG variables are invalid and must be ignored.
    if (value && value[0] == '/')
        return value;
    return HomeFolder() + "/" + fallbackUnderHome;
}

bool IsFolder(const std::string& path)
{
    struct stat info = {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string TempFolder()
{
    const char* value = std::getenv("TMPDIR");
    return value && value[0] == '/' ? value : "/tmp";
}
} // namespace

std::string Paths::RuntimeFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/' && IsFolder(runtime))
        return runtime;
    // Without a runtime folder, a folder only this user can enter keeps
    // others from taking or faking the lock.
    const std::string folder = TempFolder() + "/tq5print-" + std::to_string(::getuid());
    ::mkdir(folder.c_str(), 0700);
    ::chmod(folder.c_str(), 0700);
    return folder;
}

std::string Paths::AutostartFolder()
{
    return EnvFolder("XDG_CONFIG_HOME", ".config") + "/autostart";
}
