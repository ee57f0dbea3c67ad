#include "device/DeviceProtocol.h"

#include "device/ByteLine.h"
#include "device/DeviceContract.h"
#include "platform/Clock.h"

#include <iterator>
#include <string>

namespace {
using namespace DeviceContract;

constexpr int32_t LineBytes = PictureWidth; // one picture row per recording line
constexpr int MaxReReads = 4;

void AppendHex(std::string& text, uint8_t b)
{
    static const char digits[] = "0123456789abcdef";
    text += digits[b >> 4];
    text += digits[b & 0x0F];
}
} // namespace

void DeviceProtocol::WriteCommand(ByteLine& line, const Command& command, uint32_t pauseMs)
{
    const uint8_t bytes[2] = {command.first, command.second};
    line.Send(bytes, 2);
    Clock::Current().Sleep(pauseMs);
}

void DeviceProtocol::QueueCommand(const Command& command)
{
    f.TxQueue.Push(command.first);
    f.TxQueue.Push(command.second);
}

void DeviceProtocol::SendVersionCommand(bool request)
{
    ByteLine* line = host.Line();
    if (!line)
        return;
    if (!line->IsOpen() && !line->Open())
        return;
    if (request) {
        QueueCommand(VersionGet);
        f.LinkState = VersionRequested;
        return;
    }
    WriteCommand(*line, VersionClose, PauseBeforeCloseMs);
    line->Close();
}

void DeviceProtocol::SendStep()
{
    ByteLine* line = host.Line();
    if (!line || f.TxQueue.Empty())
        return;
    uint8_t bytes[2];
    int32_t n = 0;
    bytes[n++] = f.TxQueue.Pop();
    // Commands are queued as pairs; a lone byte is written alone rather than
    // padded with a byte the device never asked for.
    if (!f.TxQueue.Empty())
        bytes[n++] = f.TxQueue.Pop();
    line->Send(bytes, n);
    Clock::Current().Sleep(PauseAfterCommandMs);
    f.PendingCommand = bytes[0];
}

void DeviceProtocol::SendInfoRequest()
{
    ByteLine* line = host.Line();
    if (!line || !line->IsOpen() || f.PendingCommand != 0 || !f.TxQueue.Empty())
        return;
    WriteCommand(*line, InfoRequest, PauseAfterCommandMs);
    f.PendingCommand = InfoRequest.first;
}

void DeviceProtocol::StartWaveformRead()
{
    host.SetReadEnabled(false);
    f.HexLineBytes = 0;
    f.TransferActive = false;
    f.HexLine.clear();
    host.ClearResultLines();
    ByteLine* line = host.Line();
    if (line && line->IsOpen()) {
        // Whatever the device sent before this read is not part of it.
        line->DiscardReceived();
        Clock::Current().Sleep(PauseAfterCommandMs);
        QueueCommand(WaveformRead);
    }
}

void DeviceProtocol::ReceiveStep()
{
    ByteLine* line = host.Line();
    if (!line || !line->IsOpen())
        return;
    // The ring is refilled only once the parser is down to its last two
    // bytes, which it keeps back for the end-marker test.
    if (f.RxRing.Count() <= 2 && (line->ReceivedCount() > 0 || line->Receive() >= 1)) {
        line->MoveReceived(f.RxRing, f.RxRing.Free());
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
    if (f.PendingCommand == VersionGet.first) {
        f.ReplyCountdown = LinkFields::ReplyPasses;
        return;
    }
    if (f.PendingCommand == InfoRequest.first)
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
    case InfoRequest.first: {
        uint8_t first, second;
        if (!PeekPair(first, second)) {
            f.LinkState = InfoFailed;
            return;
        }
        if (first == InfoRequest.first && second == InfoRequest.second) {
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
    case VersionGet.first:
        HandleVersionReply();
        return;
    case WaveformRead.first:
        // The header search drops what it has looked at itself.
        if (HandleTransferHeader())
            HandleTransferData();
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
    if (ok && first == VersionGet.first) {
        f.PendingCommand = 0;
        supported = second == SupportedVersion;
        if (supported && f.LinkState == VersionRequested)
            f.LinkState = VersionAccepted;
        f.RxRing.Skip(2);
    } else if (ok) {
        f.RxRing.DropOne();
    } else if (first != 0 && first != VersionGet.first) {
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
    if (ok && first == TransferHeader[0] && second == TransferHeader[1]) {
        host.ClearResultLines();
        f.HexLine.clear();
        f.HexLineBytes = 0;
        f.RxRing.Skip(2);
        f.RecordingByteCount = 0;
        f.TransferActive = true;
        return true;
    }
    // Not the header: one byte goes per look. Two at a time would take the
    // header's 'L' along with an odd count of noise before it, and the
    // recording would never be read. A lone 'L' may be the header's first
    // half with its 'R' still on the line: it stays until the stall rule
    // drops it.
    if (ok || (!f.RxRing.Empty() && first != TransferHeader[0]))
        f.RxRing.DropOne();
    return false;
}

void DeviceProtocol::HandleTransferData()
{
    for (;;) {
        uint8_t first, second;
        // "ZE" ends the transfer only once the line has gone quiet: while data
        // still flows the pair is picture data like any other.
        if (f.RxIdleCountdown == 0 && PeekPair(first, second) && first == EndMarker[0] &&
            second == EndMarker[1]) {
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
        return true;
    }
    return false;
}

void DeviceProtocol::FinishTransfer()
{
    host.AddResultLine(std::string(std::begin(EndMarker), std::end(EndMarker)));
    f.RxRing.Skip(2);
    f.PendingCommand = 0;
    f.HexLine.clear();
    f.HexLineBytes = 0;
    if (f.RecordingByteCount == PictureBytes) {
        host.PostMessage(LinkMessage::MsgDrawRecording);
        return;
    }
    ++f.ReadRetries;
    host.PostMessage(f.ReadRetries <= MaxReReads ? LinkMessage::MsgStartRead : LinkMessage::MsgDrawRecording);
}
