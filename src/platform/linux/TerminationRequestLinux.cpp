/*
 * SIGTERM, SIGINT and SIGHUP each become one byte on a non-blocking pipe: Watch returns the pipe's
 * read end for polling, Drain empties it, and Unwatch sets the default action back for all three
 * signals.
 */
#include "platform/TerminationRequest.h"

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr int WatchedSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The signal handler may only write to a pipe; the main thread reads it.
int pipeFds[2] = {-1, -1};

void OnSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(pipeFds[1], &byte, 1);
}

void SetHandler(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : WatchedSignals)
        ::sigaction(signal, &action, nullptr);
}
} // namespace

int TerminationRequest::Watch()
{
    // The pipe is made once; a later Watch reuses it and only installs the handlers again.
    if (pipeFds[0] < 0 && ::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0)
        return -1;
    SetHandler(OnSignal);
    return pipeFds[0];
}

void TerminationRequest::Drain()
{
    char buffer[16];
    while (pipeFds[0] >= 0 && ::read(pipeFds[0], buffer, sizeof buffer) > 0) {
    }
}

void TerminationRequest::Unwatch()
{
    SetHandler(SIG_DFL);
}
