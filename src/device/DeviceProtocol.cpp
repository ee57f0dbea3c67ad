#include "device/DeviceProtocol.h"

#include "device/DeviceContract.h"
#include "device/SerialPort.h"
#include "platform/Clock.h"

namespace {
constexpr int32_t LineBytes = DeviceContract::PictureWidth; // one picture row per list line
constexpr int32_t BatchBytes = 40;
constexpr int MaxReReads = 4;

void AppendHex(std::string& text, uint8_t b)
{
    static const char digits[] = "0123456789abcdef";
    text += digits[b >> 4];
    text += digits[b & 0x0F];
}
} // namespace

void DeviceProtocol::WriteCommand(uint8_t first, uint8_t second, uint32_t pauseMs)
{
    TSerialPort* port = host.Port();
    const uint8_t bytes[2] = {first, second};
    port->QueueBytes(bytes, 2);
    port->SendQueued();
    Clock::Current().Sleep(pauseMs);
}

void DeviceProtocol::SendVersionCommand(bool request)
{
    TSerialPort* port = host.Port();
    if (!port)
        return;
    if (!port->IsOpen() && !port->Open())
        return;
    if (request) {
        f.TxQueue.Push(DeviceContract::VersionGet.first);
        f.TxQueue.Push(DeviceContract::VersionGet.second);
        f.LinkState = VersionRequested;
        return;
    }
    WriteCommand(DeviceContract::VersionClose.first, DeviceContract::VersionClose.second,
                 DeviceContract::PauseBeforeCloseMs);
    port->Close();
}

void DeviceProtocol::SendStep()
{
    TSerialPort* port = host.Port();
    if (!port || f.TxQueue.Empty())
        return;
    uint8_t bytes[2];
    int32_t n = 0;
    bytes[n++] = f.TxQueue.Pop();
    // Commands are queued as pairs; a lone byte is written alone rather than
    // padded with a byte the device never asked for.
    if (!f.TxQueue.Empty())
        bytes[n++] = f.TxQueue.Pop();
    port->QueueBytes(bytes, n);
    port->SendQueued();
    Clock::Current().Sleep(DeviceContract::PauseAfterCommandMs);
    f.PendingCommand = bytes[0];
}

void DeviceProtocol::SendInfoRequest()
{
    TSerialPort* port = host.Port();
    if (!port || !port->IsOpen() || f.PendingCommand != 0 || !f.TxQueue.Empty())
        return;
    WriteCommand(DeviceContract::InfoRequest.first, DeviceContract::InfoRequest.second,
                 DeviceContract::PauseAfterCommandMs);
    f.PendingCommand = DeviceContract::InfoRequest.first;
}

void DeviceProtocol::StartWaveformRead()
{
    host.SetReadEnabled(false);
    f.HexLineBytes = 0;
    f.TransferActive = false;
    f.HexLine.clear();
    host.ClearResultLines();
    TSerialPort* port = host.Port();
    if (port && port->IsOpen()) {
        // Whatever the device sent before this read is not part of it.
        port->ReceiveRing().Clear();
        Clock::Current().Sleep(DeviceContract::PauseAfterCommandMs);
        f.TxQueue.Push(DeviceContract::WaveformRead.first);
        f.TxQueue.Push(DeviceContract::WaveformRead.second);
    }
}

void DeviceProtocol::ReceiveStep()
{
    TSerialPort* port = host.Port();
    if (!port || !port->IsOpen())
        return;
    // The ring is refilled only once the parser is down to its last two
    // bytes, which it keeps back for the end-marker test.
    if (f.RxRing.Count() <= 2 && (port->ReceiveRing().Count() > 0 || port->Receive() >= 1)) {
        port->MoveReceived(f.RxRing, f.RxRing.Free());
        f.RxIdleCountdown = LinkFields::QuietReceivePasses;
        return;
    }
    if (f.RxIdleCountdown > 0)
        --f.RxIdleCountdown;
}

void DeviceProtocol::ParseStep()
{
    if (!f.RxRing.Empty()) {
        ParseReply();
        while (f.RxRing.Count() > 2)
            ParseReply();
        f.ReplyCountdown = LinkFields::ReplyPasses;
        return;
    }
    if (f.PendingCommand == 0)
        return;
    if (f.ReplyCountdown > 0) {
        --f.ReplyCountdown;
        return;
    }
    // The version reply never times out: without it nothing else is asked.
    if (f.PendingCommand == DeviceContract::VersionGet.first) {
        f.ReplyCountdown = LinkFields::ReplyPasses;
        return;
    }
    if (f.PendingCommand == DeviceContract::InfoRequest.first)
        f.LinkState = InfoFailed;
    f.PendingCommand = 0;
    f.ReplyCountdown = LinkFields::ReplyPasses;
}

bool DeviceProtocol::PeekPair(uint8_t& first, uint8_t& second)
{
    first = 0;
    second = 0;
    if (f.RxRing.Empty())
        return false;
    first = f.RxRing.Peek(0);
    if (f.RxRing.Count() >= 2) {
        second = f.RxRing.Peek(1);
        return true;
    }
    // A byte left alone for long is noise, not the start of a reply.
    if (--f.StallCountdown <= 0) {
        f.StallCountdown = LinkFields::StallLooks;
        f.RxRing.DropOne();
    }
    return false;
}

void DeviceProtocol::ParseReply()
{
    switch (f.PendingCommand) {
    case 'I': {
        uint8_t first, second;
        if (!PeekPair(first, second)) {
            f.LinkState = InfoFailed;
            return;
        }
        if (first == DeviceContract::InfoRequest.first && second == DeviceContract::InfoRequest.second) {
            std::string text;
            text.reserve(static_cast<size_t>(f.RxRing.Count()) * 2);
            while (!f.RxRing.Empty())
                AppendHex(text, f.RxRing.Pop());
            f.LinkState = InfoReceived;
            host.AddResultLine(text);
            f.PendingCommand = 0;
            return;
        }
        f.RxRing.DropOne();
        return;
    }
    case 'V':
        HandleVersionReply();
        return;
    case 'L':
        if (HandleTransferHeader())
            HandleTransferData();
        else
            f.RxRing.DropOne();
        return;
    default:
        f.RxRing.DropOne();
        return;
    }
}

void DeviceProtocol::HandleVersionReply()
{
    uint8_t first, second;
    const bool ok = PeekPair(first, second);
    bool supported = ok;
    if (ok && first == 'V') {
        f.PendingCommand = 0;
        supported = second == DeviceContract::SupportedVersion;
        if (supported && f.LinkState == VersionRequested)
            f.LinkState = VersionAccepted;
        f.RxRing.Skip(2);
    } else if (ok) {
        f.RxRing.DropOne();
    } else if (first != 0 && first != 'V') {
        f.RxRing.DropOne();
    }
    const bool enable = supported && !host.ResultLinesEmpty();
    host.SetReadEnabled(enable);
    host.SetClearEnabled(enable);
}

bool DeviceProtocol::HandleTransferHeader()
{
    if (f.TransferActive)
        return true;
    uint8_t first, second;
    const bool ok = PeekPair(first, second);
    if (ok && first == 'L' && second == 'R') {
        host.ClearResultLines();
        f.HexLine.clear();
        f.HexLineBytes = 0;
        f.RxRing.Skip(2);
        f.RecordingByteCount = 0;
        f.TransferActive = true;
        host.BeginResultUpdate();
        return true;
    }
    if (ok && first == 'L')
        return false;
    if (ok || (first != 0 && first != 'L'))
        f.RxRing.DropOne();
    return false;
}

void DeviceProtocol::HandleTransferData()
{
    for (;;) {
        uint8_t first, second;
        // "ZE" ends the transfer only once the line has gone quiet: while data
        // still flows the pair is picture data like any other.
        if (f.RxIdleCountdown == 0 && PeekPair(first, second) && first == 'Z' && second == 'E') {
            FinishTransfer();
            return; // what follows the end marker is not part of this recording
        }
        const bool lineDone = ConsumeDataByte();
        if (f.RxRing.Count() < 3 || lineDone)
            return;
    }
}

bool DeviceProtocol::ConsumeDataByte()
{
    if (f.RxRing.Count() < 3)
        return true;
    AppendHex(f.HexLine, f.RxRing.Pop());
    ++f.HexLineBytes;
    ++f.RecordingByteCount;
    if (f.HexLineBytes == LineBytes) {
        host.AddResultLine(f.HexLine);
        f.HexLine.clear();
        f.HexLineBytes = 0;
        host.EndResultUpdate();
        host.BeginResultUpdate();
        return true;
    }
    if (f.HexLineBytes % BatchBytes == 0) {
        host.EndResultUpdate();
        host.BeginResultUpdate();
    }
    return false;
}

void DeviceProtocol::FinishTransfer()
{
    host.AddResultLine("ZE");
    host.EndResultUpdate();
    f.RxRing.Skip(2);
    f.PendingCommand = 0;
    f.HexLine.clear();
    f.HexLineBytes = 0;
    if (f.RecordingByteCount == DeviceContract::PictureBytes) {
        host.PostMessage(LinkMessage::MsgDrawRecording);
        return;
    }
    ++f.ReadRetries;
    host.PostMessage(f.ReadRetries <= MaxReReads ? LinkMessage::MsgStartRead : LinkMessage::MsgDrawRecording);
}
