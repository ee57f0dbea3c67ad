/*
 * Runs a test's work in a forked child and brings its text back over a pipe; when the tests are
 * root, the child first drops to fixed user and group ids, otherwise the ids are simply the
 * caller's own. The reply's first byte is '+' before the work's result or '-' before the reason
 * the privileges could not be dropped.
 */
#include "Unprivileged.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

bool IsRoot()
{
    return geteuid() == 0;
}

// Loops because write may take only part of the text; an interrupted call is retried, while any
// other error or a zero-byte write ends quietly and leaves the reply short.
void WriteAll(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += size_t(n);
    }
}

// Reads until end of file, which comes only once every write end of the pipe is closed.
std::string ReadAll(int fd)
{
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return text;
        text.append(buffer, size_t(n));
    }
}
} // namespace

uid_t Unprivileged::User()
{
    return IsRoot() ? kNobody : getuid();
}

gid_t Unprivileged::Group()
{
    return IsRoot() ? kNoGroup : getgid();
}

bool Unprivileged::Own(const QString& path)
{
    // When not root there is nothing to change, so the result is true without any call.
    return !IsRoot() || chown(path.toLocal8Bit().constData(), User(), Group()) == 0;
}

std::optional<std::string> Unprivileged::Run(const std::function<std::string()>& work, std::string& whyNot)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        whyNot = std::string("pipe: ") + std::strerror(errno);
        return std::nullopt;
    }
    const pid_t child = fork();
    if (child < 0) {
        whyNot = std::string("fork: ") + std::strerror(errno);
        close(pipeFds[0]);
        close(pipeFds[1]);
        return std::nullopt;
    }
    if (child == 0) {
        close(pipeFds[0]);
        // The first byte says whether the privileges are gone; the rest is
        // what the work returned.
        if (IsRoot() && (setgroups(0, nullptr) != 0 || setgid(kNoGroup) != 0 || setuid(kNobody) != 0)) {
            WriteAll(pipeFds[1], std::string("-cannot become user nobody: ") + std::strerror(errno));
            // _exit skips exit handlers and static destructors, which belong to the copied parent
            // process.
            _exit(0);
        }
        WriteAll(pipeFds[1], "+" + work());
        _exit(0);
    }
    // Closing the parent's own write end first is what lets ReadAll see end of file once the child
    // exits; otherwise the read would block for good.
    close(pipeFds[1]);
    const std::string reply = ReadAll(pipeFds[0]);
    close(pipeFds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // An empty reply means the child ended before writing even the first byte.
    if (reply.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        whyNot = "the unprivileged child ended without an answer";
        ADD_FAILURE() << whyNot << " (wait status " << status << ")";
        return std::nullopt;
    }
    if (reply[0] != '+') {
        whyNot = reply.substr(1);
        return std::nullopt;
    }
    return reply.substr(1);
}
