#pragma once

#include "device/ByteRing.h"

#include <atomic>
#include <cstdint>
#include <string>

// The states of the conversation with the device (stored values).
enum LinkStateValue : int32_t {
    Disconnected = 0,
    VersionRequested = 1,
    VersionAccepted = 2,
    InfoRequested = 3,
    InfoReceived = 4,
    InfoFailed = 5,
    NotSupported = 6,
    Ready = 7,
};

// The main window's working state of the device link: what the state
// machine, the protocol and the polling thread share.
struct LinkFields {
    static constexpr int32_t ReplyPasses = 100; // empty parse passes before a reply times out
    static constexpr int32_t StallLooks = 100;  // looks at a lone byte before it is dropped
    static constexpr int32_t TicksPerStateStep = 100;
    static constexpr int32_t QuietReceivePasses = 20; // quiet passes before "ZE" counts
    static constexpr int32_t RxCapacity = 2000;
    static constexpr int32_t TxCapacity = 256;
    // The serial port's driver queues and rings: about 20 s of the line.
    static constexpr int32_t PortQueueSize = 20000;

    int32_t ReplyCountdown = 0;
    int32_t StallCountdown = 0;
    int32_t RxIdleCountdown = 0;
    int32_t HexLineBytes = 0;
    std::string HexLine;
    uint8_t PendingCommand = 0;
    bool AutoReadStarted = false;
    bool WaitingForHandler = false;
    int32_t LinkState = Disconnected;
    bool ManualConnect = false;
    bool TransferActive = false;
    int32_t RecordingByteCount = 0;
    uint8_t ReadRetries = 0;
    ByteRing RxRing;
    ByteRing TxQueue;

    // Shared with the polling thread, hence atomic.
    std::atomic<bool> TickGate{false};
    std::atomic<int32_t> TickDivider{0};

    // The reset values of a fresh start of the link.
    void Reset()
    {
        ReplyCountdown = ReplyPasses;
        StallCountdown = StallLooks;
        TickDivider = TicksPerStateStep;
        RxIdleCountdown = QuietReceivePasses;
        HexLineBytes = 0;
        HexLine.clear();
        PendingCommand = 0;
        AutoReadStarted = false;
        WaitingForHandler = false;
        TickGate = false;
        LinkState = Disconnected;
        ManualConnect = false;
        TransferActive = false;
        RxRing.Recreate(RxCapacity);
        TxQueue.Recreate(TxCapacity);
    }
};
