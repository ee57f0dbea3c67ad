#pragma once

#include <cstdint>

// How far the recording being read has come, as the wait box shows it: whole
// picture rows received and the seconds the rest takes. The seconds are
// figured at the line's pace until a few rows are in, then at the pace the
// bytes are measured to come at, so that a device or adapter at another pace
// gets a true figure; a measured pace close to the line's counts as the
// line's, and the figure does not wobble with the ticks.
// It says when the box is worth updating: when a figure changed, but not
// more than a few times a second, however fast the bytes come; and which of
// those updates screen readers are told of: the first, then one every few
// seconds however often a read starts again, so that a reader speaks of the
// reads calmly.
class ReadProgress {
public:
    // A new read: the next look is shown whatever it finds, and the pace is
    // measured afresh.
    void Restart();

    // Looks at the picture bytes received by nowMs; true when the figures are
    // to be shown now.
    bool Update(int32_t bytesReceived, int64_t nowMs);

    // Whether the figures Update just gave are for screen readers too.
    bool TellReaders() const { return tellReaders_; }

    int Rows() const { return rows_; }
    int SecondsLeft() const { return secondsLeft_; }
    // The pace the seconds left are figured at, in bytes a second.
    double BytesPerSecond() const;

    // The box is updated at most this often.
    static constexpr int64_t IntervalMs = 250;
    // Screen readers are told at most this often.
    static constexpr int64_t ReaderIntervalMs = 5000;
    // Rows received before the pace is measured: fewer say too little.
    static constexpr int32_t RowsBeforeMeasuring = 3;
    // A measured pace within this share of the line's is the line's.
    static constexpr double LinePaceTolerance = 0.1;

private:
    bool shown_ = false;
    int64_t shownAtMs_ = 0;
    bool tellReaders_ = false;
    bool told_ = false;
    int64_t toldAtMs_ = 0;
    int rows_ = 0;
    int secondsLeft_ = 0;
    // The first look that found bytes, and the last one that found more: the
    // pace is taken between them, so a line that stalls does not change it.
    int32_t firstBytes_ = -1;
    int64_t firstMs_ = 0;
    int32_t lastBytes_ = 0;
    int64_t lastMs_ = 0;
};
