#include "platform/Paths.h"

#include <cerrno>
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

// Makes every missing folder of path (as mkdir -p does), each with mode.
bool MakeFolders(const std::string& path, mode_t mode)
{
    for (std::string::size_type slash = 1; slash != std::string::npos;) {
        slash = path.find('/', slash + 1);
        const std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), mode) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

bool IsFolder(const std::string& path)
{
    struct stat info = {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A folder only this user can put files into or look into: a real folder (not
// a link to one somewhere else), owned by the user, closed to everyone else.
bool IsPrivateFolder(const std::string& path)
{
    struct stat info = {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
           (info.st_mode & 077) == 0;
}

// The session's runtime folder as the XDG rules want it: the user's own,
// and one the user may make files in. After "su" the variable still names
// the first user's folder, which this user may not even enter.
bool IsUsableRuntimeFolder(const std::string& path)
{
    struct stat info = {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
           ::access(path.c_str(), W_OK | X_OK) == 0;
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
    if (runtime && runtime[0] == '/' && IsUsableRuntimeFolder(runtime))
        return runtime;
    // Anyone can make a folder under the temporary folder, this one's name
    // included, before the user does; a lock file planted in it would keep
    // the program from ever starting. Only a folder that is really the user's
    // own and closed to others will do.
    const std::string shared = TempFolder() + "/tq5print-" + std::to_string(::geteuid());
    ::mkdir(shared.c_str(), 0700);
    if (IsPrivateFolder(shared))
        return shared;
    const std::string cache = EnvFolder("XDG_CACHE_HOME", ".cache");
    ::mkdir(cache.c_str(), 0700);
    const std::string own = cache + "/tq5print";
    ::mkdir(own.c_str(), 0700);
    return own;
}

std::string Paths::PrivateRuntimeFolder()
{
    const std::string own = RuntimeFolder() + "/tq5print";
    ::mkdir(own.c_str(), 0700);
    return IsPrivateFolder(own) ? own : std::string();
}

std::string Paths::AutostartFolder()
{
    return EnvFolder("XDG_CONFIG_HOME", ".config") + "/autostart";
}

std::string Paths::RecordingsFolder()
{
    const std::string folder = EnvFolder("XDG_DATA_HOME", ".local/share") + "/tq5print/recordings";
    // The folders made are the user's alone: they hold patients' data.
    return MakeFolders(folder, 0700) && IsFolder(folder) ? folder : std::string();
}

std::string Paths::OutboxFolder()
{
    const std::string data = EnvFolder("XDG_DATA_HOME", ".local/share");
    // The folders above are the user's ordinary ones (made as mkdir -p
    // would); only the outbox itself must be closed to others.
    if (!MakeFolders(data + "/tq5print", 0755))
        return {};
    const std::string outbox = data + "/tq5print/outbox";
    ::mkdir(outbox.c_str(), 0700);
    return IsPrivateFolder(outbox) ? outbox : std::string();
}
