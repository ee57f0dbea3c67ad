#pragma once

#include "control/DrawRequests.h"
#include "control/ReadProgress.h"
#include "device/LinkFields.h"
#include "device/LinkMessages.h"
#include "device/ProtocolHost.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <vector>

class DeviceEvents;
class DeviceProtocol;
class LinkView;
class PollingThread;
class THPTimer;
class TSerialPort;

// The conversation with the TQ-5: it owns the port, the 10 ms tick, the
// polling thread, the protocol and the recording lines, runs the link state
// machine in the handlers of its own numbered messages, and tells the window
// what to show through a LinkView. Everything but the polling thread's tick
// runs on the main thread; handlers nest inside the post-and-wait loop and
// inside the drawing, which both keep the event loop turning.
class DeviceLink : public QObject, private ProtocolHost {
    Q_OBJECT
public:
    explicit DeviceLink(LinkView& view, QObject* parent = nullptr);
    ~DeviceLink() override;

    // Start-up and shutdown, in the order the main window runs them: the
    // port object first (a recording file may be loaded then), the tick
    // after. Without the polling thread whoever calls Tick stands in for it.
    void ResetLinkFields();
    void CreatePort();
    void StartTicking(bool startPollingThread);
    void ShutdownLink();

    // The port to use ("COM5"); empty until the settings or a search give one.
    const QString& CommPort() const { return CommPort_; }
    void SetCommPort(const QString& name) { CommPort_ = name; }

    // The recording lines: the store of the received recording and the log
    // of the port search and the device information.
    const QStringList& Lines() const { return Lines_; }
    // The device's last information reply as the list logged it ("4952..."
    // in hex); empty until a device answered.
    const QString& DeviceInformation() const { return DeviceInformation_; }
    // A recording file's lines take the place of what the list held.
    void LoadRecording(const QStringList& lines);
    // Empties the list and forgets a partly assembled line, unless a
    // recording is being received.
    void ClearRecording();

    // The tick and the link state machine. A tick that comes after periods
    // without one (the link rested) counts them towards the state step.
    void Tick(int32_t periods = 1);
    // Runs the tick the polling thread would run now, if one is due; for
    // whoever stands in for the thread.
    void TickWhenDue();
    void StateStep();
    void ConnectPort(const QString& name);
    void ConnectPortManually(const QString& name);
    void RestartLink();
    // The Read button: the handshake again, and a read when it completes.
    void ReadAgain();
    // The Reset button: the handshake again without reading.
    void Reset();
    // Searches the device's port and logs the ports seen; true when found.
    bool SearchCommPort();

    // Drawing the recording and the print question after it. A redraw (a
    // Reverse B/W change) asks no question.
    void RequestRedraw();
    void DrawRecording(DrawIntent intent);
    void ConfirmPrint();

    // For looking, not for changing: the link's working state.
    const LinkFields& Fields() const { return Link_; }
    bool PortOpen() const;
    bool TimerRunning() const;
    bool PollingThreadRunning() const;
    // A recording is on its way from the device: read, drawn, or offered
    // for printing. Nothing may take its place until that is done.
    bool ReadingRecording() const { return Delivering_; }
    bool Drawing() const { return Draws_.Drawing(); }
    // Nothing is pending, and the tick sleeps until the next state step,
    // bytes from the device or new work.
    bool Resting() const;

protected:
    bool event(QEvent* event) override;

private:
    // Marks a post-and-wait or a drawing under way for as long as it lives.
    struct WorkScope;

    void JvThreadTimerExecute(PollingThread& thread);
    void PostLinkMessage(LinkMessage message);
    void PostLinkEvent(QEvent* event);
    // Whether anything needs the tick every period: a command queued or
    // awaiting its reply, a countdown running, bytes not yet parsed, a read
    // under way, or a drawing or post-and-wait whose loop is turning (not
    // held under a box that waits for the user).
    bool WorkPending() const;
    bool WorkHeldByAnotherLoop() const;
    // Lets the tick rest when nothing is pending and no message of the link
    // is queued; wakes it when something is.
    void UpdateRest();
    // Whether the next state step can only find what a device event or bytes
    // from the device would tell: no device was found, or the device is
    // connected and its handshake has nothing left for the step to do.
    bool StateStepWaitsForEvent() const;
    // Before the port's line closes: the resting tick lets go of it.
    void ReleasePortWatch();
    // The one way the link closes its open port: the resting tick lets go
    // of the line first, as a line closed under its wait would be reused.
    void ClosePort();
    // Posts the message and turns the event loop until its handler is done.
    void PostAndWait(LinkMessage message);
    void HandleLinkMessage(LinkMessage message, const QEvent& event);
    void SetButtonsEnabled(bool read, bool clear);
    void NewPort(const QString& name);
    // Ends an automatic read that the device can no longer finish: the port
    // went away, or the link starts over.
    void AbandonRead();
    // Draws until no request is left; true when a received recording was
    // among them.
    bool DrawPasses();
    // Puts how far the read has come into the wait box, when that is due.
    void ShowReadProgress();
    // After an open of the port named `name` failed: a user who lacks the
    // right to the port is told how to get it, once a run.
    void NoteOpenFailure(const QString& name);

    // ProtocolHost
    ByteLine* Line() override;
    void AddResultLine(const std::string& line) override;
    void ClearResultLines() override;
    bool ResultLinesEmpty() const override;
    void SetReadEnabled(bool enabled) override;
    void SetClearEnabled(bool enabled) override;
    void PostMessage(LinkMessage message) override;

    LinkView& View_;
    LinkFields Link_;
    QString CommPort_;
    QStringList Lines_;
    QString DeviceInformation_;
    DrawRequests Draws_;
    // An automatic read has started and its recording is not drawn yet.
    bool ReadInProgress_ = false;
    // From the start of an automatic read until its recording has been drawn
    // and the print question answered, or the read abandoned.
    bool Delivering_ = false;
    ReadProgress Progress_;
    // Post-and-wait loops and drawings under way, nested or not: the event
    // loop level each began at, innermost last.
    std::vector<int> WorkLoopLevels_;
    // The link's messages posted and not yet handled; the polling thread posts too.
    std::atomic<int> QueuedMessages_{0};
    // The user has been told that the port may not be opened; the open is
    // tried again every second, the notice comes once a run.
    bool AccessNoticeGiven_ = false;
    // The last look for the device's port found none.
    bool NoDeviceFound_ = false;
    // The kernel's word of devices coming and going; null where there is
    // none, and the state step looks every second. Before the timer, which
    // watches it.
    std::unique_ptr<DeviceEvents> DeviceEvents_;
    std::unique_ptr<DeviceProtocol> Protocol_;
    std::unique_ptr<TSerialPort> Port_;
    std::unique_ptr<THPTimer> Timer_;
    // Last, so that it is joined first: it waits on the timer and posts to
    // this object.
    std::unique_ptr<PollingThread> PollingThread_;
};
