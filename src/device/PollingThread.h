#pragma once

#include <atomic>
#include <functional>
#include <thread>

// A worker thread with a terminate flag, joined by its owner.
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
        terminated_ = false;
        thread_ = std::thread([this, body = std::move(body)] { body(*this); });
    }
    void Terminate() { terminated_ = true; }
    void WaitFor()
    {
        if (thread_.joinable())
            thread_.join();
    }
    bool Terminated() const { return terminated_; }
    bool Running() const { return thread_.joinable(); }

private:
    std::atomic<bool> terminated_{false};
    std::thread thread_;
};
