#pragma once

#include <functional>
#include <stop_token>
#include <thread>

// A worker thread with a terminate request, joined by its owner. The body
// looks at Terminated, or waits on StopToken to be woken by the request.
class PollingThread {
public:
    using Body = std::function<void(PollingThread&)>;

    PollingThread() = default;
    ~PollingThread()
    {
        Terminate();
        WaitFor();
    }
    PollingThread(const PollingThread&) = delete;
    PollingThread& operator=(const PollingThread&) = delete;

    void Start(Body body)
    {
        if (thread_.joinable())
            return;
        stop_ = std::stop_source();
        thread_ = std::thread([this, body = std::move(body)] { body(*this); });
    }
    void Terminate() { stop_.request_stop(); }
    void WaitFor()
    {
        if (thread_.joinable())
            thread_.join();
    }
    bool Terminated() const { return stop_.stop_requested(); }
    std::stop_token StopToken() const { return stop_.get_token(); }
    bool Running() const { return thread_.joinable(); }

private:
    std::stop_source stop_;
    std::thread thread_;
};
