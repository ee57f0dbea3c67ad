#pragma once

#include <cstdint>
#include <memory>
#include <string>

// Why a serial line could not be opened.
enum class SerialOpenFailure { None, Absent, Busy, PermissionDenied, Other };

struct SerialOpenError {
    SerialOpenFailure Failure = SerialOpenFailure::None;
    std::string Text; // the system's own words, e.g. "Device or resource busy"
};

// How long a write of n bytes may wait for the line to take them, in
// milliseconds: multiplier * n + constant; both zero means no limit. Reads
// need none: they only ever take what is already waiting.
struct SerialTimeouts {
    uint32_t WriteTotalMultiplier = 0;
    uint32_t WriteTotalConstant = 0;
};

// One open serial line, opened exclusively. The port object drives it step by
// step in the order the device link needs; every step reports success and
// none of them shows anything or throws.
class SerialLine {
public:
    // Opens the line behind a port name such as "\\.\COM5". Returns null and
    // fills error when the port is absent, held by someone else or not
    // accessible.
    static std::unique_ptr<SerialLine> Open(const std::string& deviceName, SerialOpenError& error);

    virtual ~SerialLine() = default;

    // Driver queue sizes in bytes for both directions.
    virtual bool SetQueueSizes(int32_t inputBytes, int32_t outputBytes) = 0;
    // Raw 8 data bits, no parity, one stop bit, no software or CTS flow
    // control, with DTR and RTS raised. False when the line refused a setting.
    virtual bool SetLineSettings(uint32_t baudRate) = 0;
    // Raises DTR alone; the fallback when the line settings never took.
    virtual bool RaiseDtr() = 0;
    // Discards everything queued in both directions.
    virtual bool Purge() = 0;
    virtual bool SetTimeouts(const SerialTimeouts& timeouts) = 0;
    // Bytes received and waiting to be read; -1 when the line failed.
    virtual int32_t BytesWaiting() = 0;
    // Reads at most n bytes that are already waiting; never blocks. The
    // number read, or -1 when the line failed.
    virtual int32_t Read(uint8_t* buffer, int32_t n) = 0;
    // Writes n bytes, waiting at most the write time-out for the line to take
    // them. True only when all n bytes were taken.
    virtual bool Write(const uint8_t* bytes, int32_t n) = 0;
    // Closes the line; the object is then spent. True when the close succeeded.
    virtual bool Close() = 0;
};
