#pragma once

#include "FakeDeviceTree.h"
#include "platform/Clock.h"

#include <memory>
#include <string>
#include <vector>

// A machine of the test's own: an empty sysfs and /dev, and a state folder in
// which no COM number has been handed out yet, all installed in the
// environment for as long as the object lives.
class FakeSystem {
public:
    FakeSystem();
    ~FakeSystem();
    FakeSystem(const FakeSystem&) = delete;
    FakeSystem& operator=(const FakeSystem&) = delete;

    FakeDeviceTree& Tree() { return *tree_; }
    const std::string& Folder() const { return folder_; }
    // Where the COM numbers are remembered.
    std::string StateFile() const;
    // Moves the state to a fresh folder: a user who has never plugged anything in.
    void FreshState();

    // The COM name that discovery lists for a description ("COM3"); empty when none.
    static std::string ComNameOf(const std::string& description);

private:
    std::string folder_;
    std::string savedStateHome_;
    std::unique_ptr<FakeDeviceTree> tree_;
};

// A clock whose sleeps take no time and are written down.
class RecordingClock : public Clock {
public:
    RecordingClock() { Clock::SetCurrent(this); }
    ~RecordingClock() override { Clock::SetCurrent(nullptr); }
    void Sleep(uint32_t ms) override
    {
        Sleeps.push_back(ms);
        now_ += ms;
    }
    int64_t NowMs() override { return now_; }

    std::vector<uint32_t> Sleeps;

private:
    int64_t now_ = 0;
};
