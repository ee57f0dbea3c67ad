#include "platform/PrintSystem.h"

#include <cups/cups.h>

#include <algorithm>

namespace {
using Clock = std::chrono::steady_clock;

// What the library's wait asks between its slices: go on waiting or not.
struct Patience {
    Clock::time_point deadline;
    const std::atomic<bool>& stop;
    bool gaveUp = false;
};

int KeepWaiting(http_t*, void* data)
{
    auto& patience = *static_cast<Patience*>(data);
    if (patience.stop.load() || Clock::now() >= patience.deadline) {
        patience.gaveUp = true;
        return 0;
    }
    return 1;
}

// The library's own connection waits without end for an answer; this one
// is made here, with a bound on the connect and on every wait after it.
constexpr double WaitSliceSeconds = 0.1;
} // namespace

PrintSystem::Reply PrintSystem::Ask(std::chrono::milliseconds bound, const std::atomic<bool>& stop)
{
    Reply reply;
    const std::string host = cupsServer();
    // A local socket is named by its path; a server on the network by its
    // host and port, as client.conf and CUPS_SERVER name it.
    reply.server = host.starts_with('/') ? host : host + ":" + std::to_string(ippPort());
    Patience patience{Clock::now() + bound, stop};
    int cancel = 0;
    http_t* http = nullptr;
    // The connect is made in slices, so that the stop flag is seen while a
    // server that drops the packets keeps it waiting.
    while (!stop.load()) {
        const Clock::time_point start = Clock::now();
        if (start >= patience.deadline) {
            patience.gaveUp = true;
            break;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(patience.deadline - start);
        const auto slice = std::min<std::chrono::milliseconds>(left, std::chrono::milliseconds(250));
        http = httpConnect2(host.c_str(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                            int(slice.count()), &cancel);
        // Refused or unknown comes back at once: nothing to wait for. Only a
        // connect that used up its slice is tried again.
        if (http || Clock::now() - start < slice)
            break;
    }
    if (!http) {
        reply.answer = stop.load() || patience.gaveUp ? Answer::Silent : Answer::Absent;
        return reply;
    }
    httpSetTimeout(http, WaitSliceSeconds, KeepWaiting, &patience);
    ipp_t* response = cupsDoRequest(http, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    // Any answer counts, "no default printer" too: the server is there.
    reply.answer = patience.gaveUp ? Answer::Silent : response ? Answer::Answered : Answer::Absent;
    ippDelete(response);
    httpClose(http);
    return reply;
}
