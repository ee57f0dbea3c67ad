// How fast the protocol absorbs a waveform transfer: the simulated device
// sends LR, 76800 picture bytes and ZE at full speed through a
// pseudo-terminal; the receive and parse steps run back to back on a real
// serial port object. Prints the time from the first byte to the end marker
// handled and the rate, next to what the 9600-baud line delivers.
#include "FakeDeviceTree.h"
#include "SimulatedDevice.h"
#include "device/DeviceContract.h"
#include "device/DeviceProtocol.h"
#include "device/SerialPort.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {
// A minimal ProtocolHost: it hands the protocol the serial port as its line, keeps the result
// lines, ignores the read and clear toggles and watches messages for the end of a transfer.
class BenchHost : public ProtocolHost {
public:
    explicit BenchHost(TSerialPort& port) : port_(port) {}
    ByteLine* Line() override { return &port_; }
    void AddResultLine(const std::string& line) override { lines.push_back(line); }
    void ClearResultLines() override { lines.clear(); }
    bool ResultLinesEmpty() const override { return lines.empty(); }
    void SetReadEnabled(bool) override {}
    void SetClearEnabled(bool) override {}
    void PostMessage(LinkMessage message) override
    {
        // Latches: once MsgDrawRecording has been seen, later messages cannot clear it.
        finished = finished || message == LinkMessage::MsgDrawRecording;
    }

    std::vector<std::string> lines;
    bool finished = false;

private:
    TSerialPort& port_;
};

int64_t NowUs()
{
    using namespace std::chrono;
    // A steady clock, so the times cannot jump with wall-clock changes.
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

int main()
{
    // The process id keeps parallel runs from sharing a folder; the environment below points
    // sysfs, dev and state at it before the port is opened.
    const std::string root =
        std::filesystem::temp_directory_path() / ("tq5bench-" + std::to_string(getpid()));
    setenv("TQ5_SYSFS_ROOT", (root + "/sys").c_str(), 1);
    setenv("TQ5_DEV_ROOT", (root + "/dev").c_str(), 1);
    setenv("XDG_STATE_HOME", (root + "/state").c_str(), 1);

    SimulatedDeviceOptions options;
    options.BytesPerSecond = 0;
    SimulatedDevice device(options);
    FakeDeviceTree tree(root + "/sys", root + "/dev");
    FakeUsbPort usb;
    // The fake USB port leads to the simulator's pseudo-terminal, so opening COM1 reaches the
    // simulated device.
    usb.SlavePath = device.SlavePath();
    tree.Plug(usb);

    TSerialPort port("COM1", DeviceContract::BaudRate, 20000);
    if (!port.Open()) {
        std::fprintf(stderr, "cannot open the simulated port: %s\n", port.LastOpenError().c_str());
        return 1;
    }
    LinkFields fields;
    fields.Reset();
    BenchHost host(port);
    DeviceProtocol protocol(fields, host);

    // Sends the waveform-read command, then records its first byte as pending so the parser takes
    // what follows as that command's reply.
    const uint8_t read[2] = {DeviceContract::WaveformRead.first, DeviceContract::WaveformRead.second};
    port.QueueBytes(read, 2);
    port.SendQueued();
    fields.PendingCommand = DeviceContract::WaveformRead.first;

    int64_t firstByteUs = 0;
    int64_t lastDataUs = 0;
    const int64_t startUs = NowUs();
    // Each pass pumps the device with the time in ms, then receives and parses back to back; the
    // first byte is stamped when the ring first holds data, and the last data time is stamped when
    // the recording byte count moves; the loop gives up after 30 s.
    while (!host.finished && NowUs() - startUs < 30'000'000) {
        device.Pump(NowUs() / 1000);
        const int before = fields.RecordingByteCount;
        protocol.ReceiveStep();
        if (firstByteUs == 0 && !fields.RxRing.Empty())
            firstByteUs = NowUs();
        protocol.ParseStep();
        if (fields.RecordingByteCount != before)
            lastDataUs = NowUs();
    }
    const int64_t endUs = NowUs();
    // The tree is removed before the result is checked, so a failed run leaves no folder behind.
    std::filesystem::remove_all(root);
    if (!host.finished) {
        std::fprintf(stderr, "the transfer did not finish\n");
        return 1;
    }
    const double dataSeconds = static_cast<double>(lastDataUs - firstByteUs) / 1e6;
    const double totalSeconds = static_cast<double>(endUs - firstByteUs) / 1e6;
    // Four bytes more for the two-byte LR and ZE markers: 76800 + 4 = 76804.
    const double bytes = DeviceContract::PictureBytes + 4;
    std::printf("waveform transfer of %d picture bytes at full speed through a pseudo-terminal\n",
                DeviceContract::PictureBytes);
    std::printf("  first byte to last data byte parsed: %8.1f ms  (%10.0f bytes/s absorbed)\n",
                dataSeconds * 1e3, bytes / dataSeconds);
    std::printf("  first byte to \"ZE\" handled:          %8.1f ms  (includes the %d quiet receive passes)\n",
                totalSeconds * 1e3, LinkFields::QuietReceivePasses);
    std::printf("  lines: %zu (240 recording lines + \"ZE\" expected)\n", host.lines.size());
    // 100 ticks of 10 ms per second: a capacity of 512 bytes per pass would give 51200 bytes/s.
    std::printf("  in the program one receive pass runs per 10 ms tick and moves at most %d bytes: %d "
                "bytes/s ceiling\n",
                LinkFields::RxCapacity, LinkFields::RxCapacity * 100);
    // 8N1 takes 10 bits per byte, so 9600 baud gives 960 bytes/s and 76804 bytes take 80.0 s.
    std::printf("  the device's line: 9600 baud 8N1 = %d bytes/s, %.1f s for this transfer\n",
                DeviceContract::LineBytesPerSecond, bytes / DeviceContract::LineBytesPerSecond);
    return 0;
}
