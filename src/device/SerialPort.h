#pragma once

#include "device/ByteLine.h"
#include "device/ByteRing.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

class SerialLine;

// One COM port the system knows: the friendly name split at its "(COM".
struct TPortInfo {
    std::string Description; // the friendly name before "(COM", trailing blank kept
    std::string ComName;     // "COM5"
};

// Ports by key, iterated in ordinal (byte-wise) key order: COM10 < COM2 < COM3.
using TPortMap = std::map<std::string, TPortInfo>;

// Why the last Open failed, so that the program can tell the user later.
enum class OpenFailure { None, Absent, Busy, PermissionDenied, Configuration, Other };

// The serial port of the device's USB-serial bridge: 9600 8N1, two byte
// rings, synchronous calls that report success and never show anything.
// Port names are COM names ("COM5", "\\.\COM5"); the platform layer maps them
// to device nodes.
class TSerialPort : public ByteLine {
public:
    TSerialPort(const std::string& name, uint32_t baudRate, int32_t queueSize);
    ~TSerialPort() override;
    TSerialPort(const TSerialPort&) = delete;
    TSerialPort& operator=(const TSerialPort&) = delete;

    void SetDeviceName(const std::string& name);
    void SetQueueSize(int32_t size);

    bool Open() override;
    bool Close() override;
    bool IsOpen() const override;

    int32_t QueueBytes(const uint8_t* bytes, int32_t n);
    bool SendQueued();
    int32_t Receive() override;
    int32_t MoveReceived(ByteRing& destination, int32_t n) override;

    // ByteLine: a command is queued and the whole send ring written at once.
    bool Send(const uint8_t* bytes, int32_t n) override;
    int32_t ReceivedCount() const override { return ReceiveRing_.Count(); }
    void DiscardReceived() override { ReceiveRing_.Clear(); }

    const std::string& DeviceName() const { return DeviceName_; }
    uint32_t BaudRate() const { return BaudRate_; }
    int32_t QueueSize() const { return QueueSize_; }
    ByteRing& SendRing() { return SendRing_; }
    ByteRing& ReceiveRing() { return ReceiveRing_; }
    bool Busy() const { return Busy_; }
    // The open line, for a wait on its bytes; null while closed.
    SerialLine* OpenLine() const { return PortHandle_.get(); }
    OpenFailure LastOpenFailure() const { return LastOpenFailure_; }
    // The system's own words for the last failed open ("Device or resource busy").
    const std::string& LastOpenError() const { return LastOpenError_; }

    // Port discovery; these use none of the object's state.
    static bool EnumeratePorts(TPortMap& map);
    static bool IsPortPresent(const std::string& portName);
    static std::string PortNumberOf(const std::string& text);

private:
    int32_t ReadPending();
    bool Configure();

    std::string DeviceName_;
    uint32_t BaudRate_ = 0;
    std::unique_ptr<SerialLine> PortHandle_;
    // Atomic so that another thread may look at it while a write waits for the line.
    std::atomic<bool> Busy_ = false;
    std::mutex Lock_;
    ByteRing SendRing_;
    ByteRing ReceiveRing_;
    int32_t QueueSize_ = 0;
    OpenFailure LastOpenFailure_ = OpenFailure::None;
    std::string LastOpenError_;
};
