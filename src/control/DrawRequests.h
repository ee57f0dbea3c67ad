#pragma once

// The drawing hands the event loop a turn after every row, so a draw request
// can arrive while a drawing runs. Such a request is not started over on the
// same image in the middle: the running drawing takes it on and draws once
// more when its rows are done.
class DrawRequests {
public:
    // True when no drawing runs and the caller is to draw now.
    bool Begin()
    {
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
    void End() { drawing_ = false; }

    // The drawing was asked for by a Reverse B/W change, not by a transfer:
    // it asks no print question.
    bool RedrawOnly = false;

private:
    bool drawing_ = false;
    bool again_ = false;
};
