#include "control/ReadProgress.h"

#include "device/DeviceContract.h"

#include <algorithm>

bool ReadProgress::Update(int32_t bytesReceived, int64_t nowMs)
{
    // A device that sends more than a picture is still at the end of it.
    const int32_t received = std::clamp<int32_t>(bytesReceived, 0, DeviceContract::PictureBytes);
    const int rows = received / DeviceContract::PictureWidth;
    const int32_t left = DeviceContract::PictureBytes - received;
    // Rounded up: "0 s" only once nothing is missing.
    const int secondsLeft =
        (left + DeviceContract::LineBytesPerSecond - 1) / DeviceContract::LineBytesPerSecond;
    const bool changed = rows != rows_ || secondsLeft != secondsLeft_;
    if (shown_ && (!changed || nowMs - shownAtMs_ < IntervalMs))
        return false;
    shown_ = true;
    shownAtMs_ = nowMs;
    rows_ = rows;
    secondsLeft_ = secondsLeft;
    return true;
}
