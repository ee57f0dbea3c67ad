#pragma once

#include <QString>
#include <QStringList>

// What the device link shows through the main window. The link decides; the
// window only shows: buttons, the wait box, the drawn recording and the
// boxes that ask or tell the user something.
class LinkView {
public:
    virtual ~LinkView() = default;

    virtual void SetReadEnabled(bool enabled) = 0;
    virtual void SetClearEnabled(bool enabled) = 0;
    // "Reading waveform..." while an automatic read runs.
    virtual void ShowWaitBox(bool shown) = 0;
    // How far the read in the wait box has come: whole picture rows received
    // (of 240) and the seconds the rest takes at the line's pace; screen
    // readers are told of it only with `tellReaders`.
    virtual void ShowReadProgress(int rowsReceived, int secondsLeft, bool tellReaders) = 0;
    // Draws the recording lines into the waveform image, handing the event
    // loop a turn after every row so the picture grows on the screen; the
    // lines may change meanwhile. Answers true when the drawing stopped at a
    // line that is no part of a recording at all (a log line).
    virtual bool PlotRecording(const QStringList& lines) = 0;
    // A recording has been drawn with the handshake complete.
    virtual void RecordingShown() = 0;
    // A recording received from the device has been drawn, whatever became
    // of the link meanwhile: the window keeps it.
    virtual void RecordingReceived() {}
    // "Printing waveform?", and the print when the answer is Yes.
    virtual void AskToPrint() = 0;
    // "This Doppler not supported."
    virtual void ShowNotSupported() = 0;
    // The device's port is there but this user may not open it (port
    // "COM5", node "/dev/ttyUSB0"): how to get access.
    virtual void ShowSerialAccessDenied(const QString& port, const QString& node) = 0;
};
