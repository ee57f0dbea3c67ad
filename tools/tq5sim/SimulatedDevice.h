#pragma once

#include "PseudoTerminal.h"

#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

// A fault that hits the first few waveform transfers, or all of them.
struct TransferFault {
    int32_t Bytes = -1;    // picture bytes sent; below 0: the fault is off
    int32_t Transfers = 0; // how many transfers from the first are hit; 0: every one
};

struct SimulatedDeviceOptions {
    // The second byte of the reply to 'V', 0x80; the program supports only 0x80.
    uint8_t VersionByte = 0x80;
    // The information bytes after "IR".
    std::vector<uint8_t> InfoBytes = DefaultInfoBytes();
    // Sends this many information bytes instead (the given ones repeated or
    // cut short); below 0: the given ones as they are.
    int32_t InfoLength = -1;
    int32_t InfoDelayMs = 0;  // the information reply starts this late
    bool InfoMissing = false; // no information reply at all

    // The picture sent after "LR": 76800 palette indices; empty: the built-in one.
    std::vector<uint8_t> Picture;
    TransferFault ShortTransfer;     // only N picture bytes, then "ZE"
    TransferFault StoppedTransfer;   // N picture bytes and then nothing, not even "ZE"
    int32_t GarbageBeforeHeader = 0; // bytes of line noise before "LR"
    int32_t EndMarkerInsideAt = -1;  // picture offset where a 'Z', 'E' pair is put into the data

    // The line's pace in bytes a second: 960 is 9600 baud 8N1; 0: as fast as
    // the program reads.
    int32_t BytesPerSecond = 960;
    // Pump returns only once what it wrote can be read on the program's side,
    // so that a test on one thread sees the bytes at once.
    bool SynchronousDelivery = false;

    // Each command received is logged as one line with the time of day, to
    // this file (appended) or, when LogToStderr is set, to stderr.
    std::string LogPath;
    bool LogToStderr = false;

    static std::vector<uint8_t> DefaultInfoBytes();
};

// The TQ-5 as the program sees it through its USB-serial port: a
// pseudo-terminal whose other end answers the device's commands. It has no
// thread of its own; whoever runs it calls Pump with the time, real or virtual.
class SimulatedDevice {
public:
    // Opens the pseudo-terminal; IsConnected tells whether that worked.
    explicit SimulatedDevice(const SimulatedDeviceOptions& options);
    ~SimulatedDevice();
    SimulatedDevice(const SimulatedDevice&) = delete;
    SimulatedDevice& operator=(const SimulatedDevice&) = delete;

    // The node the program opens (the pseudo-terminal's slave); empty while unplugged.
    std::string SlavePath() const { return line_.SlavePath(); }
    bool IsConnected() const { return line_.IsOpen(); }
    const std::string& LastError() const { return error_; }

    // Pulling the plug: the line hangs up and every reply in progress is lost.
    void Disconnect();
    // Plugging in again: a fresh line with a new slave path. False on failure.
    bool Reconnect();
    // Other behaviour from now on, while the device stays plugged in: a long
    // run can change the fault between transfers. The transfers that a
    // TransferFault counts start again with the next one; a reply already on
    // its way goes out as it was, and the log stays where it is.
    void SetOptions(const SimulatedDeviceOptions& options);

    // Reads the commands that arrived, logs them, and writes every reply byte
    // due by nowMs. Bytes the line cannot take now wait for the next call.
    void Pump(int64_t nowMs);
    // When the next reply byte falls due: -1 when nothing is waiting to be sent.
    int64_t NextDueMs() const;
    // Whether reply bytes are due but the line would not take them.
    bool Blocked() const { return blocked_; }
    // The master end, for a caller that waits on it with poll.
    int MasterFd() const { return line_.Master(); }
    // The line itself, for a caller that looks after it beside the device's
    // own traffic (the release of an abandoned exclusive open).
    PseudoTerminal& Line() { return line_; }

    // The commands received, oldest first: "V 0x80", "IR", "LR", "V 0x00";
    // a byte that starts no command is "? 0x4c".
    const std::vector<std::string>& CommandLog() const { return commands_; }
    int TransfersStarted() const { return transfers_; }

private:
    struct Chunk {
        int64_t NotBeforeMs = 0;
        std::vector<uint8_t> Bytes;
        size_t Sent = 0;
    };

    void ReadCommands(int64_t nowMs);
    void HandleCommands(int64_t nowMs);
    void Command(const std::string& name, int64_t nowMs);
    void Schedule(int64_t notBeforeMs, std::vector<uint8_t> bytes);
    void WriteDue(int64_t nowMs);
    bool LineIdleAt(int64_t ms) const;
    bool WaitUntilReadable(int expected) const;
    std::vector<uint8_t> InformationReply() const;
    std::vector<uint8_t> TransferReply();
    void Log(const std::string& command);

    SimulatedDeviceOptions options_;
    PseudoTerminal line_;
    std::string error_;
    std::vector<uint8_t> input_;
    std::deque<Chunk> output_;
    int64_t runStartMs_ = 0; // the line has been sending without a pause since then
    int64_t runBytes_ = 0;   // bytes sent in that run
    bool blocked_ = false;
    int transfers_ = 0;
    int faultsSetAt_ = 0; // transfers_ when the options were last set
    std::vector<std::string> commands_;
    FILE* log_ = nullptr;
};
