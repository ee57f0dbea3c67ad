#pragma once

#include "platform/Clock.h"

#include <functional>

// Time that passes only when the program waits. Every 10 ms of it runs one
// step of the world around the program (the device answers, the timer
// ticks), so a whole conversation with the device takes milliseconds.
class VirtualClock : public Clock {
public:
    static constexpr int StepMs = 10;

    void Sleep(uint32_t ms) override { Advance(static_cast<int64_t>(ms)); }
    int64_t NowMs() override { return now_; }

    void Advance(int64_t ms)
    {
        const int64_t target = now_ + ms;
        while (now_ + StepMs <= target) {
            now_ += StepMs;
            if (onStep)
                onStep();
        }
        now_ = target;
    }

    std::function<void()> onStep;

private:
    int64_t now_ = 0;
};
