#pragma once

#include "device/DeviceContract.h"
#include "device/LinkFields.h"
#include "device/ProtocolHost.h"

#include <cstdint>

class ByteLine;

// The byte protocol with the device: one command at a time, replies told
// apart only by the command last sent, a waveform transfer assembled into
// hex lines of the recording list. Every step runs on the main thread from the
// link's message handlers; none shows anything.
class DeviceProtocol {
public:
    DeviceProtocol(LinkFields& fields, ProtocolHost& host) : f(fields), host(host) {}

    void SendVersionCommand(bool request);
    void SendStep();
    void ReceiveStep();
    void ParseStep();
    void SendInfoRequest();
    void StartWaveformRead();

    void ParseReply();
    bool PeekPair(uint8_t& first, uint8_t& second);
    void HandleVersionReply();
    bool HandleTransferHeader();
    void HandleTransferData();
    bool ConsumeDataByte();
    void FinishTransfer();

private:
    // Write and pause: what writing a command always means.
    void WriteCommand(ByteLine& line, const DeviceContract::Command& command, uint32_t pauseMs);
    // Queued commands are written by the next send step, one per tick.
    void QueueCommand(const DeviceContract::Command& command);

    LinkFields& f;
    ProtocolHost& host;
};
