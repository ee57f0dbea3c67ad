#pragma once

#include <cstdint>

// How far the recording being read has come, as the wait box shows it: whole
// picture rows received and the seconds the rest takes at the line's pace.
// It says when the box is worth updating: when a figure changed, but not
// more than a few times a second, however fast the bytes come.
class ReadProgress {
public:
    // A new read: the next look is shown whatever it finds.
    void Restart() { shown_ = false; }

    // Looks at the picture bytes received by nowMs; true when the figures are
    // to be shown now.
    bool Update(int32_t bytesReceived, int64_t nowMs);

    int Rows() const { return rows_; }
    int SecondsLeft() const { return secondsLeft_; }

    // The box is updated at most this often.
    static constexpr int64_t IntervalMs = 250;

private:
    bool shown_ = false;
    int64_t shownAtMs_ = 0;
    int rows_ = 0;
    int secondsLeft_ = 0;
};
