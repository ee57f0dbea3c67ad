#pragma once

#include "device/LinkFields.h"
#include "device/ProtocolHost.h"

#include <cstdint>

// The byte protocol with the device: one command at a time, replies told
// apart only by the command last sent, a waveform transfer assembled into
// hex lines of the result list. Every step runs on the main thread from the
// window's message handlers; none shows anything.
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
    // Queue, write and pause: what writing a command always means.
    void WriteCommand(uint8_t first, uint8_t second, uint32_t pauseMs);

    LinkFields& f;
    ProtocolHost& host;
};
