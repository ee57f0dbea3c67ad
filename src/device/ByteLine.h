#pragma once

#include <cstdint>

class ByteRing;

// What the protocol needs of the line to the device: open and close it, write
// a command, and collect and take over what the device sent. TSerialPort is
// the real line; tests and the fuzzer put in one of their own.
class ByteLine {
public:
    virtual ~ByteLine() = default;

    virtual bool IsOpen() const = 0;
    virtual bool Open() = 0;
    virtual bool Close() = 0;
    // Writes the bytes to the device now.
    virtual bool Send(const uint8_t* bytes, int32_t n) = 0;
    // Collects what the system has received; the number of bytes collected,
    // 0 when none, when the line is busy or on an error.
    virtual int32_t Receive() = 0;
    // Bytes collected and not yet taken over.
    virtual int32_t ReceivedCount() const = 0;
    // Moves up to n collected bytes into the ring, oldest first.
    virtual int32_t MoveReceived(ByteRing& destination, int32_t n) = 0;
    // Drops what was collected and not yet taken over.
    virtual void DiscardReceived() = 0;
};
