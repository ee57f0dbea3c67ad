#pragma once

// What a drawing is asked for: a redraw of what the list holds (a Reverse
// B/W change), or a recording the device has just delivered, which is then
// offered for printing.
enum class DrawIntent { Redraw, Recording };

// The drawing hands the event loop a turn after every row, so a draw request
// can arrive while a drawing runs. Such a request is not started over on the
// same image in the middle: the running drawing takes it on, draws once more
// when its rows are done, and keeps the request's intent, so a recording
// merged into a redraw is still offered for printing, once.
class DrawRequests {
public:
    // Takes a request; true when no drawing runs and the caller is to draw now.
    bool Take(DrawIntent intent)
    {
        recording_ = recording_ || intent == DrawIntent::Recording;
        if (drawing_) {
            again_ = true;
            return false;
        }
        drawing_ = true;
        return true;
    }
    // Whether a request came in during the pass just drawn.
    bool Again()
    {
        const bool again = again_;
        again_ = false;
        return again;
    }
    // A list that is no recording at all (a log line first) leaves nothing
    // to redraw: the drawing counts as a recording's.
    void TakeAsRecording() { recording_ = true; }
    // Whether a received recording is among what the drawing drew.
    bool ForRecording() const { return recording_; }
    bool Drawing() const { return drawing_; }
    // Ends the drawing, however it was left; the next request draws afresh.
    void End() { drawing_ = again_ = recording_ = false; }

private:
    bool drawing_ = false;
    bool again_ = false;
    bool recording_ = false;
};
