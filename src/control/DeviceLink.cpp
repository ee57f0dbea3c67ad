#include "control/DeviceLink.h"

#include "control/LinkView.h"
#include "device/DeviceContract.h"
#include "device/DeviceProtocol.h"
#include "device/HPTimer.h"
#include "device/PollingThread.h"
#include "device/PortSearch.h"
#include "device/SerialPort.h"
#include "platform/Clock.h"
#include "platform/DeviceEvents.h"
#include "platform/SerialDevices.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

namespace {
constexpr uint32_t PostAndWaitPollMs = 100;
constexpr uint32_t BeforeReadMs = 200;
constexpr uint32_t AroundPortRecreationMs = 1000;
constexpr uint32_t AfterRestartCloseMs = 100;
const QString SearchLogStart = QStringLiteral("Start");
const QString SearchLogEnd = QStringLiteral("End");

// How many event loops run on this thread one inside another: a modal box or
// dialog runs one of its own for as long as it waits for the user.
int EventLoopLevel()
{
    return QThread::currentThread()->loopLevel();
}

// MsgDrawRecording with what the drawing is for.
class DrawEvent : public QEvent {
public:
    explicit DrawEvent(DrawIntent intent)
        : QEvent(static_cast<QEvent::Type>(static_cast<int>(LinkMessage::MsgDrawRecording))), Intent(intent)
    {
    }
    const DrawIntent Intent;
};
} // namespace

struct DeviceLink::WorkScope {
    explicit WorkScope(DeviceLink& link) : link(link)
    {
        link.WorkLoopLevels_.push_back(EventLoopLevel());
        link.UpdateRest();
    }
    ~WorkScope() { link.WorkLoopLevels_.pop_back(); }
    WorkScope(const WorkScope&) = delete;
    WorkScope& operator=(const WorkScope&) = delete;
    DeviceLink& link;
};

DeviceLink::DeviceLink(LinkView& view, QObject* parent)
    : QObject(parent), View_(view),
      Protocol_(std::make_unique<DeviceProtocol>(Link_, static_cast<ProtocolHost&>(*this))),
      PollingThread_(std::make_unique<PollingThread>())
{
}

DeviceLink::~DeviceLink() = default;

void DeviceLink::ResetLinkFields()
{
    Link_.Reset();
    ReadInProgress_ = false;
}

void DeviceLink::CreatePort()
{
    SetButtonsEnabled(false, false);
    NewPort(CommPort_);
}

void DeviceLink::StartTicking(bool startPollingThread)
{
    if (!Timer_) {
        DeviceEvents_ = DeviceEvents::Create();
        Timer_ = std::make_unique<THPTimer>(LinkFields::TickMs);
        Timer_->WatchDeviceEvents(DeviceEvents_.get());
    }
    Timer_->Start();
    if (startPollingThread)
        PollingThread_->Start([this](PollingThread& thread) { JvThreadTimerExecute(thread); });
    else
        Link_.TickGate = true; // whoever calls Tick is the polling thread
    if (CommPort_.isEmpty())
        PostLinkMessage(LinkMessage::MsgSearchPort);
}

void DeviceLink::ShutdownLink()
{
    ReleasePortWatch();
    Protocol_->SendVersionCommand(false);
    Port_.reset();
    // The polling thread waits on the timer's flag: it must be gone before
    // the timer is.
    PollingThread_->Terminate();
    PollingThread_->WaitFor();
    if (Timer_) {
        Timer_->Stop();
        Timer_.reset();
    }
}

void DeviceLink::NewPort(const QString& name)
{
    Port_ = std::make_unique<TSerialPort>(name.toStdString(), DeviceContract::BaudRate,
                                          LinkFields::PortQueueSize);
}

void DeviceLink::LoadRecording(const QStringList& lines)
{
    Lines_ = lines;
}

void DeviceLink::ClearRecording()
{
    // A recording still being received is left whole: lines cleared now would
    // be missing from its top, and a line cut in the middle would shift every
    // row after it.
    if (ReadInProgress_)
        return;
    Lines_.clear();
    Link_.HexLine.clear();
    Link_.HexLineBytes = 0;
}

bool DeviceLink::PortOpen() const
{
    return Port_ && Port_->IsOpen();
}

bool DeviceLink::TimerRunning() const
{
    return Timer_ && Timer_->Running();
}

bool DeviceLink::PollingThreadRunning() const
{
    return PollingThread_->Running();
}

bool DeviceLink::Resting() const
{
    return Timer_ && Timer_->Resting();
}

void DeviceLink::JvThreadTimerExecute(PollingThread& thread)
{
    Link_.TickGate = true;
    // Asleep until the next tick, or, while the link rests, until the next
    // state step; a terminate request wakes it at once.
    while (!thread.Terminated()) {
        if (const THPTimer::Tick periods = Timer_->WaitTick(thread.StopToken(), Link_.TickDivider))
            Tick(*periods);
    }
}

void DeviceLink::TickWhenDue()
{
    if (!Timer_)
        return;
    if (const THPTimer::Tick periods = Timer_->TakeDueTick(Link_.TickDivider))
        Tick(*periods);
}

void DeviceLink::Tick(int32_t periods)
{
    // The gate keeps a tick from running inside another one (the polling
    // thread and a posted MsgTick may meet here).
    if (!Link_.TickGate.exchange(false))
        return;
    PostLinkMessage(LinkMessage::MsgReceive);
    PostLinkMessage(LinkMessage::MsgSend);
    PostLinkMessage(LinkMessage::MsgParse);
    int32_t divider = Link_.TickDivider - periods;
    // A device came, went or changed: the state step looks now.
    if (DeviceEvents_ && DeviceEvents_->TakeChanges())
        divider = 0;
    if (divider <= 0) {
        // However long the link rested, one state step runs, and the next
        // keeps the once-a-second cadence.
        divider %= LinkFields::TicksPerStateStep;
        if (divider <= 0)
            divider += LinkFields::TicksPerStateStep;
        PostLinkMessage(LinkMessage::MsgStateStep);
    }
    Link_.TickDivider = divider;
    Link_.TickGate = true;
}

void DeviceLink::PostLinkMessage(LinkMessage message)
{
    // Drawings the link asks for itself are of a received recording.
    if (message == LinkMessage::MsgDrawRecording)
        PostLinkEvent(new DrawEvent(DrawIntent::Recording));
    else
        PostLinkEvent(new QEvent(static_cast<QEvent::Type>(static_cast<int>(message))));
}

void DeviceLink::PostLinkEvent(QEvent* event)
{
    ++QueuedMessages_;
    QCoreApplication::postEvent(this, event);
}

bool DeviceLink::WorkHeldByAnotherLoop() const
{
    // A box or dialog opened since the innermost post-and-wait or drawing
    // began runs an event loop of its own above it: that work goes on only
    // once the user has answered, and the loop's return wakes the tick.
    return !WorkLoopLevels_.empty() && EventLoopLevel() > WorkLoopLevels_.back();
}

bool DeviceLink::WorkPending() const
{
    // The idle receive countdown and the port's own ring only move while the
    // port is open; the reply countdown and the stall rule run only while a
    // command is pending or bytes wait in the ring. These keep the tick even
    // while a box waits: the device's timing never depends on the user.
    const bool linkLoopTurning =
        (!WorkLoopLevels_.empty() || Link_.WaitingForHandler) && !WorkHeldByAnotherLoop();
    return linkLoopTurning || ReadInProgress_ || !Link_.TxQueue.Empty() || Link_.PendingCommand != 0 ||
           !Link_.RxRing.Empty() || (PortOpen() && (Link_.RxIdleCountdown > 0 || Port_->ReceivedCount() > 0));
}

void DeviceLink::UpdateRest()
{
    if (!Timer_)
        return;
    if (WorkPending())
        Timer_->EndRest();
    else if (QueuedMessages_ == 0)
        Timer_->GrantRest(PortOpen() ? Port_->OpenLine() : nullptr, StateStepWaitsForEvent());
}

bool DeviceLink::StateStepWaitsForEvent() const
{
    if (!DeviceEvents_)
        return false;
    if (!PortOpen())
        return NoDeviceFound_;
    // These states are the state step's to move on.
    return Link_.LinkState != InfoFailed && Link_.LinkState != InfoReceived &&
           Link_.LinkState != VersionAccepted;
}

void DeviceLink::ReleasePortWatch()
{
    if (Timer_)
        Timer_->EndRest();
}

void DeviceLink::ClosePort()
{
    ReleasePortWatch();
    Port_->Close();
}

void DeviceLink::PostAndWait(LinkMessage message)
{
    const WorkScope work(*this);
    Link_.WaitingForHandler = true;
    PostLinkMessage(message);
    while (Link_.WaitingForHandler) {
        Clock::Current().Sleep(PostAndWaitPollMs);
        QCoreApplication::processEvents();
        // A box that held this wait may have closed inside that turn.
        UpdateRest();
    }
}

bool DeviceLink::event(QEvent* event)
{
    if (!IsLinkMessage(event->type()))
        return QObject::event(event);
    --QueuedMessages_;
    HandleLinkMessage(static_cast<LinkMessage>(event->type()), *event);
    UpdateRest();
    return true;
}

void DeviceLink::HandleLinkMessage(LinkMessage message, const QEvent& event)
{
    switch (message) {
    case LinkMessage::MsgTick:
        Tick();
        return;
    case LinkMessage::MsgReceive:
        Protocol_->ReceiveStep();
        return;
    case LinkMessage::MsgSend:
        Protocol_->SendStep();
        return;
    case LinkMessage::MsgParse:
        Protocol_->ParseStep();
        if (ReadInProgress_)
            ShowReadProgress();
        return;
    case LinkMessage::MsgStateStep:
        if (!CommPort_.isEmpty())
            StateStep();
        else
            SearchCommPort();
        break;
    case LinkMessage::MsgSearchPort:
        SearchCommPort();
        break;
    case LinkMessage::MsgConnect:
        ConnectPort(CommPort_);
        break;
    case LinkMessage::MsgDrawRecording: {
        const auto* draw = dynamic_cast<const DrawEvent*>(&event);
        DrawRecording(draw ? draw->Intent : DrawIntent::Recording);
        break;
    }
    case LinkMessage::MsgStartRead:
        Clock::Current().Sleep(BeforeReadMs);
        Protocol_->StartWaveformRead();
        // A short transfer is read again from its first byte.
        Progress_.Restart();
        if (ReadInProgress_)
            ShowReadProgress();
        break;
    case LinkMessage::MsgAskPrint:
        ConfirmPrint(); // clears the flags itself
        return;
    case LinkMessage::MsgSendInfoRequest:
        Protocol_->SendInfoRequest();
        break;
    case LinkMessage::MsgNotSupported:
        View_.ShowNotSupported();
        break;
    }
    Link_.WaitingForHandler = false;
}

void DeviceLink::StateStep()
{
    if (!Port_)
        return;
    const bool open = Port_->IsOpen();
    const bool present = TSerialPort::IsPortPresent(CommPort_.toStdString());
    if (present && open) {
        switch (Link_.LinkState) {
        case InfoFailed:
            Link_.LinkState = NotSupported;
            PostAndWait(LinkMessage::MsgNotSupported);
            break;
        case InfoReceived:
            Link_.LinkState = Ready;
            if (Link_.ManualConnect) {
                Link_.ManualConnect = false;
                View_.SetReadEnabled(true);
            } else if (!Link_.AutoReadStarted) {
                ReadInProgress_ = true;
                Delivering_ = true;
                Progress_.Restart();
                ShowReadProgress();
                View_.ShowWaitBox(true);
                PostAndWait(LinkMessage::MsgStartRead);
                Link_.AutoReadStarted = true;
            }
            break;
        case VersionAccepted:
            Link_.LinkState = InfoRequested;
            PostAndWait(LinkMessage::MsgSendInfoRequest);
            break;
        default:
            break;
        }
    } else if (present) {
        if (Link_.LinkState == Disconnected)
            PostAndWait(LinkMessage::MsgConnect);
    } else if (open) {
        View_.SetReadEnabled(false);
        AbandonRead();
        ClosePort();
        Link_.LinkState = Disconnected;
    } else {
        PostLinkMessage(LinkMessage::MsgSearchPort);
    }
    NoDeviceFound_ = !present && !open;
}

void DeviceLink::ConnectPort(const QString& name)
{
    SetButtonsEnabled(false, false);
    AbandonRead();
    if (Port_) {
        if (Port_->IsOpen()) {
            ClosePort();
            Clock::Current().Sleep(AroundPortRecreationMs);
        }
        Port_.reset();
    }
    NewPort(name);
    Clock::Current().Sleep(AroundPortRecreationMs);
    Port_->Open();
    Protocol_->SendVersionCommand(true);
    NoteOpenFailure(name);
    UpdateRest();
}

void DeviceLink::ConnectPortManually(const QString& name)
{
    Link_.LinkState = Disconnected;
    Link_.ManualConnect = true;
    CommPort_ = name;
    ConnectPort(name);
}

void DeviceLink::RestartLink()
{
    if (!Port_ || !Port_->IsOpen())
        return;
    AbandonRead();
    ClosePort();
    Clock::Current().Sleep(AfterRestartCloseMs);
    Link_.PendingCommand = 0;
    Protocol_->SendVersionCommand(true);
    View_.SetReadEnabled(Port_->IsOpen());
    NoteOpenFailure(CommPort_);
    UpdateRest();
}

void DeviceLink::ReadAgain()
{
    Link_.LinkState = Disconnected;
    RestartLink();
}

void DeviceLink::Reset()
{
    Link_.ManualConnect = true;
    Link_.LinkState = Disconnected;
    Link_.AutoReadStarted = false;
    RestartLink();
}

bool DeviceLink::SearchCommPort()
{
    if (!Port_)
        return false;
    // The search runs every second while the device is away; only the latest
    // search's log is kept so the list cannot grow without end.
    if (!Lines_.isEmpty() && Lines_.last() == SearchLogEnd) {
        const qsizetype start = Lines_.lastIndexOf(SearchLogStart);
        if (start >= 0)
            Lines_.resize(start);
    }
    Lines_.append(SearchLogStart);
    const PortSearchResult result = SearchDevicePort();
    for (const std::string& line : result.PortLines)
        Lines_.append(QString::fromStdString(line));
    Lines_.append(SearchLogEnd);
    NoDeviceFound_ = !result.Chosen;
    if (!result.Chosen)
        return false;
    CommPort_ = QString::fromStdString(*result.Chosen);
    return true;
}

void DeviceLink::AbandonRead()
{
    if (!ReadInProgress_)
        return;
    ReadInProgress_ = false;
    Delivering_ = false;
    // Nothing of it is drawn or offered for printing, and the device's next
    // handshake reads its recording again by itself.
    Link_.AutoReadStarted = false;
    Link_.ReadRetries = 0;
    Link_.TransferActive = false;
    if (Link_.PendingCommand == DeviceContract::WaveformRead.first)
        Link_.PendingCommand = 0;
    Link_.RxRing.Clear();
    // A read still queued would reach the device before its handshake.
    Link_.TxQueue.Clear();
    ClearRecording();
    View_.ShowWaitBox(false);
}

void DeviceLink::RequestRedraw()
{
    PostLinkEvent(new DrawEvent(DrawIntent::Redraw));
}

void DeviceLink::DrawRecording(DrawIntent intent)
{
    if (intent == DrawIntent::Recording)
        ReadInProgress_ = false; // the transfer has ended
    if (!Draws_.Take(intent))
        return;
    // Once drawn and offered, the recording is no longer on its way, unless
    // another read has started meanwhile.
    struct EndDelivery {
        DeviceLink& link;
        ~EndDelivery() { link.Delivering_ = link.ReadInProgress_; }
    } endDelivery{*this};
    const WorkScope work(*this);
    SetButtonsEnabled(false, false);
    const bool forRecording = DrawPasses();
    if (forRecording)
        View_.RecordingReceived();
    if (Link_.LinkState != Ready)
        return;
    SetButtonsEnabled(true, true);
    View_.RecordingShown();
    if (forRecording)
        PostAndWait(LinkMessage::MsgAskPrint);
}

bool DeviceLink::DrawPasses()
{
    // However the drawing is left, the next request draws again, and the
    // wait box of the read it shows is gone.
    struct EndDrawing {
        DeviceLink& link;
        ~EndDrawing()
        {
            link.Draws_.End();
            link.View_.ShowWaitBox(false);
        }
    } end{*this};
    do {
        Link_.ReadRetries = 0;
        if (View_.PlotRecording(Lines_))
            Draws_.TakeAsRecording();
    } while (Draws_.Again());
    return Draws_.ForRecording();
}

void DeviceLink::ShowReadProgress()
{
    // Until the device's header arrives, the count is the last transfer's.
    const int32_t received = Link_.TransferActive ? Link_.RecordingByteCount : 0;
    if (Progress_.Update(received, Clock::Current().NowMs()))
        View_.ShowReadProgress(Progress_.Rows(), Progress_.SecondsLeft(), Progress_.TellReaders());
}

void DeviceLink::NoteOpenFailure(const QString& name)
{
    if (AccessNoticeGiven_ || !Port_ || Port_->IsOpen() ||
        Port_->LastOpenFailure() != OpenFailure::PermissionDenied)
        return;
    // Without its node the notice could not say what to fix; a device gone
    // since the open is looked at again at the next try.
    const QString node = QString::fromStdString(SerialDevices::NodeOfPortName(name.toStdString()));
    if (node.isEmpty())
        return;
    AccessNoticeGiven_ = true;
    // Shown from the event loop, not from inside the connect: the state step
    // that tries the open goes on while the box waits for its OK.
    QMetaObject::invokeMethod(
        this, [this, name, node] { View_.ShowSerialAccessDenied(name, node); }, Qt::QueuedConnection);
}

void DeviceLink::ConfirmPrint()
{
    // Whatever happens in the print, the question is answered: a new
    // automatic read may start and the drawing that waits here goes on.
    struct ClearFlags {
        LinkFields& link;
        ~ClearFlags()
        {
            link.AutoReadStarted = false;
            link.WaitingForHandler = false;
        }
    } clearFlags{Link_};
    View_.AskToPrint();
}

void DeviceLink::SetButtonsEnabled(bool read, bool clear)
{
    View_.SetReadEnabled(read);
    View_.SetClearEnabled(clear);
}

ByteLine* DeviceLink::Line()
{
    return Port_.get();
}
void DeviceLink::AddResultLine(const std::string& line)
{
    // The line logged while the information request awaits its reply is
    // the device's information.
    if (Link_.PendingCommand == DeviceContract::InfoRequest.first)
        DeviceInformation_ = QString::fromStdString(line);
    Lines_.append(QString::fromStdString(line));
}
void DeviceLink::ClearResultLines()
{
    Lines_.clear();
}
bool DeviceLink::ResultLinesEmpty() const
{
    return Lines_.isEmpty();
}
void DeviceLink::SetReadEnabled(bool enabled)
{
    View_.SetReadEnabled(enabled);
}
void DeviceLink::SetClearEnabled(bool enabled)
{
    View_.SetClearEnabled(enabled);
}
void DeviceLink::PostMessage(LinkMessage message)
{
    PostLinkMessage(message);
}
