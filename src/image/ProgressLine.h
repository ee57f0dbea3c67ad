#pragma once

class QLabel;

// A line of text that tells how far a piece of work has come ("30 of 240
// rows, 70 s left"), met by screen readers as a progress indicator: its name
// is the line, its value the count done of the whole. Readers speak a
// progress indicator's value as it changes, each at its own pace, where the
// changing text of a plain label is never heard once it has been read.
namespace ProgressLine {

// Once, for the line's whole life.
void Expose(QLabel& line);

// The count done of the whole. Readers that ask find it at once; they are
// told of it only when `tellReaders` is set, so that the caller decides how
// often a reader hears of the work.
void SetValue(QLabel& line, int done, int whole, bool tellReaders);

} // namespace ProgressLine
