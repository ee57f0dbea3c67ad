#pragma once

#include "device/ByteRing.h"
#include "device/DeviceContract.h"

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

// The working state of the device link: what the state machine, the
// protocol and the polling thread share.
struct LinkFields {
    // Every receive, send and parse pass runs once a tick, so the device's
    // waits become counts of passes.
    static constexpr int32_t TickMs = 10;
    // The state machine steps about once a second.
    static constexpr int32_t StateStepMs = 1000;
    static constexpr int32_t TicksPerStateStep = StateStepMs / TickMs;
    // Empty parse passes before a pending reply times out.
    static constexpr int32_t ReplyPasses = DeviceContract::ReplyDeadlineMs / TickMs;
    // Looks at a lone byte before it is dropped: had it begun a reply, the
    // rest would have come by then.
    static constexpr int32_t StallLooks = DeviceContract::ReplyDeadlineMs / TickMs;
    // Quiet receive passes before "ZE" counts as the end of a transfer.
    static constexpr int32_t QuietReceivePasses = DeviceContract::EndMarkerQuietMs / TickMs;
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
