#pragma once

#include <cstdint>

// Every fixed wait of the program (the pause after a command, the pause
// before a read, the waits around port re-creation) goes through the current
// clock, so that tests can run whole device conversations on virtual time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual void Sleep(uint32_t ms) = 0;
    // Monotonic milliseconds since an arbitrary start.
    virtual int64_t NowMs() = 0;

    // The clock in force; the real clock unless a test installed another.
    static Clock& Current();
    // Installs a clock (nullptr restores the real one). Not thread-safe: set
    // it before the program's threads start.
    static void SetCurrent(Clock* clock);
};

// Real time: sleeps the calling thread.
class SystemClock : public Clock {
public:
    void Sleep(uint32_t ms) override;
    int64_t NowMs() override;
};
