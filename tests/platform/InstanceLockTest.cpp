#include "platform/InstanceLock.h"
#include "NamedRows.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

// The user who plants things for the tests: nobody.
constexpr uid_t OtherUser = 65534;

// Sets an environment variable (or removes it) for as long as the object lives.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            saved_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (saved_)
            setenv(name_, saved_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> saved_;
};

// Holds a lock file the way a running program does, on a descriptor of its own.
class HeldLock {
public:
    explicit HeldLock(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_CREAT, 0666))
    {
        if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~HeldLock()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool Held() const { return fd_ >= 0; }

private:
    int fd_;
};

// No runtime folder: the lock goes to the temporary folder or the cache.
class LockWithoutRuntimeFolder : public ::testing::Test {
protected:
    LockWithoutRuntimeFolder()
        : base_(TestEnvironment::NewFolder("lock").toStdString()), runtime_("XDG_RUNTIME_DIR", std::nullopt),
          tmp_("TMPDIR", base_ + "/tmp"), cache_("XDG_CACHE_HOME", base_ + "/cache")
    {
        fs::create_directories(base_ + "/tmp");
    }

    // Takes the lock, which must then lie in the folder, closed to everyone else.
    static void ExpectTakenIn(InstanceLock& lock, const std::string& folder)
    {
        ASSERT_TRUE(lock.Acquire());
        EXPECT_EQ(lock.FilePath(), folder + "/TQ-5 Print.lock");
        struct stat info = {};
        ASSERT_EQ(::lstat(folder.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);
    }

    std::string SharedFolder() const { return base_ + "/tmp/tq5print-" + std::to_string(::geteuid()); }
    std::string CacheFolder() const { return base_ + "/cache/tq5print"; }
    const std::string& Base() const { return base_; }

private:
    std::string base_;
    ScopedEnv runtime_, tmp_, cache_;
};

TEST_F(LockWithoutRuntimeFolder, MakesAPrivateFolderInTheTemporaryFolderAndLocksThere)
{
    InstanceLock lock("TQ-5 Print");
    ASSERT_NO_FATAL_FAILURE(ExpectTakenIn(lock, SharedFolder()));

    InstanceLock second("TQ-5 Print");
    EXPECT_FALSE(second.Acquire()) << "one holder at a time";
    lock.Release();
    EXPECT_TRUE(second.Acquire());
}

struct Planted {
    std::string name;
    // Puts something at the shared folder's place; false when this user cannot.
    std::function<bool(const std::string& shared, const std::string& base)> plant;
    TQ5_ROW_PRINTS_ITS_NAME(Planted)
};

bool MakeFolder(const std::string& path, mode_t mode, std::optional<uid_t> owner)
{
    if (::mkdir(path.c_str(), mode) != 0 || ::chmod(path.c_str(), mode) != 0)
        return false;
    return !owner || ::chown(path.c_str(), *owner, *owner) == 0;
}

class PlantedSharedFolder : public LockWithoutRuntimeFolder, public ::testing::WithParamInterface<Planted> {};

// Whatever someone else put at the shared folder's place, and a lock file held
// in it, the program starts: it locks in the user's own cache folder.
TEST_P(PlantedSharedFolder, IsPassedOverForTheCacheFolder)
{
    if (!GetParam().plant(SharedFolder(), Base()))
        GTEST_SKIP() << "this user cannot plant that (the tests run as root in CI)";
    std::optional<HeldLock> planted;
    if (fs::is_directory(SharedFolder()))
        planted.emplace(SharedFolder() + "/TQ-5 Print.lock");

    InstanceLock lock("TQ-5 Print");
    ASSERT_NO_FATAL_FAILURE(ExpectTakenIn(lock, CacheFolder()));
}

INSTANTIATE_TEST_SUITE_P(
    Plants, PlantedSharedFolder,
    ::testing::Values(Planted{"FolderOfAnotherUser",
                              [](const std::string& shared, const std::string&) {
                                  return MakeFolder(shared, 0700, OtherUser);
                              }},
                      Planted{"OpenFolderOfAnotherUser",
                              [](const std::string& shared, const std::string&) {
                                  return MakeFolder(shared, 0777, OtherUser);
                              }},
                      Planted{"OwnFolderOpenToOthers",
                              [](const std::string& shared, const std::string&) {
                                  return MakeFolder(shared, 0777, std::nullopt);
                              }},
                      Planted{"LinkToAPrivateFolder",
                              [](const std::string& shared, const std::string& base) {
                                  return MakeFolder(base + "/elsewhere", 0700, std::nullopt) &&
                                         ::symlink((base + "/elsewhere").c_str(), shared.c_str()) == 0;
                              }},
                      Planted{"PlainFile",
                              [](const std::string& shared, const std::string&) {
                                  return ::close(::open(shared.c_str(), O_CREAT | O_WRONLY, 0600)) == 0;
                              }}),
    RowName());
// A runtime folder the user may not write in (the first user's, as after
// "su") is passed over, not taken for another instance.
TEST_F(LockWithoutRuntimeFolder, RuntimeFolderTheUserMayNotWriteIsPassedOver)
{
    const std::string foreign = Base() + "/run-user";
    ASSERT_TRUE(MakeFolder(foreign, 0500, std::nullopt));
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(foreign.c_str(), OtherUser, OtherUser), 0);
    }
    const ScopedEnv runtime("XDG_RUNTIME_DIR", foreign);
    InstanceLock lock("TQ-5 Print");
    ASSERT_NO_FATAL_FAILURE(ExpectTakenIn(lock, SharedFolder()));
    EXPECT_TRUE(lock.Problem().empty());
}

// With nowhere to put the lock file, the lock says why: that is no other
// instance.
TEST_F(LockWithoutRuntimeFolder, NoPlaceForTheLockFileIsAProblemNotAnInstance)
{
    const std::string file = Base() + "/a-file";
    ASSERT_EQ(::close(::open(file.c_str(), O_CREAT | O_WRONLY, 0600)), 0);
    const ScopedEnv tmp("TMPDIR", file);
    const ScopedEnv cache("XDG_CACHE_HOME", file);
    InstanceLock lock("TQ-5 Print");
    EXPECT_FALSE(lock.Acquire());
    EXPECT_EQ(lock.Problem(), "Not a directory");

    const ScopedEnv usable("XDG_CACHE_HOME", Base() + "/cache");
    InstanceLock first("TQ-5 Print"), second("TQ-5 Print");
    ASSERT_TRUE(first.Acquire());
    EXPECT_FALSE(second.Acquire());
    EXPECT_TRUE(second.Problem().empty()) << second.Problem();
}
} // namespace
