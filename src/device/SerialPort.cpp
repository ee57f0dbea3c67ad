/*
 * Drives one serial line for TSerialPort. The constructor fixes the device name and the ring
 * sizes, Open gets a SerialLine and configures it, and the transfer calls move bytes between the
 * rings and that line. Outgoing bytes gather in the send ring through QueueBytes and leave in one
 * write through SendQueued. Receive pulls what the line holds into the receive ring, which
 * MoveReceived drains into the caller's ring. Send and Receive share the Busy_ flag through
 * BusyScope, so a call that finds another transfer running returns at once, and neither does
 * anything until Open has succeeded.
 */
#include "device/SerialPort.h"

#include "platform/Clock.h"
#include "platform/SerialLine.h"

#include <algorithm>
#include <vector>

namespace {
constexpr char DevicePrefix[] = "\\\\.\\";
constexpr int32_t InitialRingSize = 100;
constexpr int LineSettingAttempts = 5;
constexpr uint32_t LineSettingRetryMs = 100;
// Reads never wait (they take what is waiting); a write of m bytes may take
// up to 5 * m + 5 ms before the line counts as stuck.
constexpr SerialTimeouts PortTimeouts{5, 5};

// Maps the platform layer's failure kinds onto the port's own; Other, and any value the switch
// does not name, falls through to OpenFailure::Other.
OpenFailure FailureOf(SerialOpenFailure failure)
{
    switch (failure) {
    case SerialOpenFailure::None:
        return OpenFailure::None;
    case SerialOpenFailure::Absent:
        return OpenFailure::Absent;
    case SerialOpenFailure::Busy:
        return OpenFailure::Busy;
    case SerialOpenFailure::PermissionDenied:
        return OpenFailure::PermissionDenied;
    case SerialOpenFailure::Other:
        break;
    }
    return OpenFailure::Other;
}

// Takes the busy flag for the length of one transfer, unless a transfer
// already holds it.
class BusyScope {
public:
    // owner_ is true only when exchange found the flag false, so of two overlapping scopes only
    // the first one clears the flag on destruction; a nested transfer cannot release the flag the
    // outer one holds.
    explicit BusyScope(std::atomic<bool>& busy) : busy_(busy), owner_(!busy.exchange(true)) {}
    ~BusyScope()
    {
        if (owner_)
            busy_ = false;
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    bool Owner() const { return owner_; }

private:
    std::atomic<bool>& busy_;
    const bool owner_;
};
} // namespace

TSerialPort::TSerialPort(const std::string& name, uint32_t baudRate, int32_t queueSize)
    : SendRing_(InitialRingSize), ReceiveRing_(InitialRingSize)
{
    SetDeviceName(name);
    BaudRate_ = baudRate;
    SetQueueSize(queueSize);
}

TSerialPort::~TSerialPort()
{
    if (PortHandle_)
        Close();
}

void TSerialPort::SetDeviceName(const std::string& name)
{
    // The prefix is added only when it appears nowhere in the name: "COM5" becomes "\\.\COM5",
    // while "\\.\COM5" stays as it is.
    DeviceName_ = name.find(DevicePrefix) == std::string::npos ? DevicePrefix + name : name;
}

void TSerialPort::SetQueueSize(int32_t size)
{
    QueueSize_ = size;
    // Both rings take the same size that Configure later gives the line's own input and output
    // queues.
    SendRing_.Recreate(size);
    ReceiveRing_.Recreate(size);
}

bool TSerialPort::Open()
{
    // A second Open on an open port is refused, so the live line is never replaced.
    if (PortHandle_)
        return false;
    SerialOpenError error;
    PortHandle_ = SerialLine::Open(DeviceName_, error);
    if (!PortHandle_) {
        LastOpenFailure_ = FailureOf(error.Failure);
        LastOpenError_ = error.Text;
        return false;
    }
    // A line that opened but refused its settings is closed again, so IsOpen stays false and the
    // failure reads Configuration instead of the platform's text.
    if (!Configure()) {
        Close();
        LastOpenFailure_ = OpenFailure::Configuration;
        LastOpenError_ = "The port refused its settings";
        return false;
    }
    LastOpenFailure_ = OpenFailure::None;
    LastOpenError_.clear();
    return true;
}

bool TSerialPort::Configure()
{
    if (!PortHandle_->SetQueueSizes(QueueSize_, QueueSize_))
        return false;

    bool settled = false;
    // Up to five attempts with a 100 ms sleep after each failure, so at most about 500 ms pass
    // before the settings are given up.
    for (int attempt = 0; attempt < LineSettingAttempts && !settled; ++attempt) {
        settled = PortHandle_->SetLineSettings(BaudRate_);
        if (!settled)
            Clock::Current().Sleep(LineSettingRetryMs);
    }
    // A bridge that never takes the settings may still talk at its own; with
    // DTR up the device at least sees a host.
    if (!settled)
        PortHandle_->RaiseDtr();

    // A failing Purge or SetTimeouts fails Configure, and with it Open.
    if (!PortHandle_->Purge())
        return false;
    return PortHandle_->SetTimeouts(PortTimeouts);
}

bool TSerialPort::Close()
{
    if (!PortHandle_)
        return false;
    PortHandle_->Purge();
    // A failed close still releases the descriptor; keeping the dead line
    // would leave the port "open" for good, with every later Open refused.
    const bool closed = PortHandle_->Close();
    PortHandle_.reset();
    return closed;
}

bool TSerialPort::IsOpen() const
{
    return PortHandle_ != nullptr;
}

int32_t TSerialPort::QueueBytes(const uint8_t* bytes, int32_t n)
{
    for (int32_t i = 0; i < n; ++i)
        SendRing_.Push(bytes[i]);
    return n;
}

bool TSerialPort::Send(const uint8_t* bytes, int32_t n)
{
    QueueBytes(bytes, n);
    return SendQueued();
}

bool TSerialPort::SendQueued()
{
    // Without a line the queued bytes stay in the send ring for a later call.
    if (!PortHandle_)
        return false;
    BusyScope busy(Busy_);
    // Another transfer holds the flag, so the bytes stay queued and the caller sees false.
    if (!busy.Owner())
        return false;
    // Every byte queued so far is copied into one buffer and written in a single call; the send
    // ring is empty afterwards even when the write fails.
    const int32_t m = SendRing_.Count();
    std::vector<uint8_t> buffer(static_cast<size_t>(m));
    for (uint8_t& b : buffer)
        b = SendRing_.Pop();
    return PortHandle_->Write(buffer.data(), m);
}

int32_t TSerialPort::Receive()
{
    BusyScope busy(Busy_);
    // A transfer already running makes Receive return 0 instead of waiting.
    if (!busy.Owner())
        return 0;
    // A read error is reported as zero bytes, the same as an idle line.
    const int32_t received = ReadPending();
    return received < 0 ? 0 : received;
}

int32_t TSerialPort::ReadPending()
{
    if (!PortHandle_)
        return -1;
    const int32_t waiting = PortHandle_->BytesWaiting();
    if (waiting < 0)
        return -1;
    if (waiting == 0)
        return 0;
    std::lock_guard<std::mutex> guard(Lock_);
    // Never reads more than the receive ring has room for: with 30 bytes waiting and 10 free, 10
    // are read and 20 stay on the line for the next call.
    const int32_t n = std::min(ReceiveRing_.Free(), waiting);
    std::vector<uint8_t> buffer(static_cast<size_t>(n));
    const int32_t got = PortHandle_->Read(buffer.data(), n);
    if (got < 0)
        return -1;
    for (int32_t i = 0; i < got; ++i)
        ReceiveRing_.Push(buffer[static_cast<size_t>(i)]);
    return got;
}

int32_t TSerialPort::MoveReceived(ByteRing& destination, int32_t n)
{
    // Moves at most n bytes and returns whatever count MoveInto reports.
    return ReceiveRing_.MoveInto(destination, n);
}
