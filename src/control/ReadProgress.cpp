#include "control/ReadProgress.h"

#include "device/DeviceContract.h"

#include <algorithm>
#include <cmath>

void ReadProgress::Restart()
{
    shown_ = false;
    firstBytes_ = -1;
}

double ReadProgress::BytesPerSecond() const
{
    constexpr double line = DeviceContract::LineBytesPerSecond;
    const int32_t measuredBytes = lastBytes_ - firstBytes_;
    const int64_t measuredMs = lastMs_ - firstMs_;
    if (firstBytes_ < 0 || measuredBytes < RowsBeforeMeasuring * DeviceContract::PictureWidth ||
        measuredMs <= 0)
        return line;
    const double measured = measuredBytes * 1000.0 / static_cast<double>(measuredMs);
    return std::abs(measured - line) <= line * LinePaceTolerance ? line : measured;
}

bool ReadProgress::Update(int32_t bytesReceived, int64_t nowMs)
{
    // A device that sends more than a picture is still at the end of it.
    const int32_t received = std::clamp<int32_t>(bytesReceived, 0, DeviceContract::PictureBytes);
    if (received > 0) {
        // Fewer bytes than before: the device began the transfer again.
        if (firstBytes_ < 0 || received < lastBytes_) {
            firstBytes_ = received;
            firstMs_ = nowMs;
            lastMs_ = nowMs;
        } else if (received > lastBytes_) {
            lastMs_ = nowMs;
        }
        lastBytes_ = received;
    }
    const int rows = received / DeviceContract::PictureWidth;
    const int32_t left = DeviceContract::PictureBytes - received;
    // Rounded up: "0 s" only once nothing is missing.
    // At the line's own pace the quotient is exact, so the figures are the
    // integer ones they always were.
    const int secondsLeft = static_cast<int>(std::ceil(left / BytesPerSecond()));
    const bool changed = rows != rows_ || secondsLeft != secondsLeft_;
    tellReaders_ = false;
    if (shown_ && (!changed || nowMs - shownAtMs_ < IntervalMs))
        return false;
    // A read that starts again at once (the read proper after its wait box,
    // a short transfer read again) is told with the next few seconds.
    tellReaders_ = !told_ || nowMs - toldAtMs_ >= ReaderIntervalMs;
    if (tellReaders_) {
        told_ = true;
        toldAtMs_ = nowMs;
    }
    shown_ = true;
    shownAtMs_ = nowMs;
    rows_ = rows;
    secondsLeft_ = secondsLeft;
    return true;
}
