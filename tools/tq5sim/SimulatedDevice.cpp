/*
 * Emulates a serial device on a pseudo-terminal with no thread of its own: each Pump reads what
 * the program wrote to the master end, splits it into two-byte commands, logs each one and queues
 * a timed reply chunk for those that get an answer. WriteDue then sends the queued chunks in
 * order, never before their NotBeforeMs and, when a pace is set, no faster than BytesPerSecond. It
 * tracks a run of unbroken sending in runStartMs_ and runBytes_, which NextDueMs and LineIdleAt
 * read as well. Fault options reshape the waveform reply, and SetOptions restarts the transfer
 * count those faults compare against.
 */
#include "SimulatedDevice.h"

#include "TestPicture.h"
#include "device/DeviceContract.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <thread>
#include <unistd.h>

namespace {
// Line noise that holds an 'L' without its 'R' and never forms a command or "ZE".
constexpr uint8_t GarbagePattern[] = {0xFF, 'L', 0x00, 'Z', 'X', 0x7F, 'V', 0x81, 0x55};
// How long Pump waits for its bytes to show up on the slave side.
constexpr auto DeliveryTimeout = std::chrono::milliseconds(200);

// Two lowercase hex digits after "0x", e.g. 76 gives "0x4c"; the same text serves the log and the
// name match for the version command.
std::string Hex(uint8_t b)
{
    static const char digits[] = "0123456789abcdef";
    return std::string("0x") + digits[b >> 4] + digits[b & 15];
}

// Local wall-clock time as HH:MM:SS.mmm; milliseconds are tv_nsec truncated, so 123456789 ns gives
// "123".
std::string TimeOfDay()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    ::localtime_r(&now.tv_sec, &local);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03ld", local.tm_hour, local.tm_min, local.tm_sec,
                  now.tv_nsec / 1000000);
    return text;
}

// Bytes at 0 or more switches the fault on; Transfers at 0 or below hits every transfer, otherwise
// only the first Transfers of them counted from 1, e.g. Transfers 2 hits transfers 1 and 2 but not
// 3.
bool Hits(const TransferFault& fault, int transfer)
{
    return fault.Bytes >= 0 && (fault.Transfers <= 0 || transfer <= fault.Transfers);
}
} // namespace

std::vector<uint8_t> SimulatedDeviceOptions::DefaultInfoBytes()
{
    // Model "TQ5", firmware 1.02, and a status byte.
    return {'T', 'Q', '5', 0x01, 0x02, 0x00};
}

// A failed fopen leaves log_ null, so commands then go to stderr only if LogToStderr is set; a
// failed Open leaves the reason in error_ and IsConnected false.
SimulatedDevice::SimulatedDevice(const SimulatedDeviceOptions& options) : options_(options)
{
    if (options_.Picture.empty())
        options_.Picture = BuiltInTestPicture();
    if (!options_.LogPath.empty())
        log_ = std::fopen(options_.LogPath.c_str(), "a");
    line_.Open(error_);
}

SimulatedDevice::~SimulatedDevice()
{
    if (log_)
        std::fclose(log_);
}

// Dropping input_ and output_ loses half-received commands and replies in progress, so nothing
// from the old line reaches a new one; transfers_ and the command log are kept.
void SimulatedDevice::Disconnect()
{
    line_.Close();
    input_.clear();
    output_.clear();
    blocked_ = false;
    runStartMs_ = runBytes_ = 0;
}

bool SimulatedDevice::Reconnect()
{
    // Still open counts as success, so calling it twice does no harm.
    return line_.IsOpen() || line_.Open(error_);
}

void SimulatedDevice::SetOptions(const SimulatedDeviceOptions& options)
{
    // log_ is opened only in the constructor, so the log path and the stderr flag are kept as they
    // were; the new options cannot move or switch off logging.
    const std::string logPath = options_.LogPath;
    const bool logToStderr = options_.LogToStderr;
    options_ = options;
    options_.LogPath = logPath;
    options_.LogToStderr = logToStderr;
    if (options_.Picture.empty())
        options_.Picture = BuiltInTestPicture();
    // The next TransferReply becomes transfer 1 for the faults in the new options.
    faultsSetAt_ = transfers_;
}

void SimulatedDevice::Pump(int64_t nowMs)
{
    if (!line_.IsOpen())
        return;
    // Replies scheduled by commands read now can go out in this same call, since WriteDue runs
    // after.
    ReadCommands(nowMs);
    WriteDue(nowMs);
}

// With no pace, or once the current run has drained by the front chunk's time, that chunk's
// NotBeforeMs is the answer; otherwise the run's next byte may leave at runStartMs_ plus
// runBytes_/pace seconds rounded up, e.g. 5 bytes at 960 a second from 1000 gives 1000 +
// ceil(5000/960) = 1006.
int64_t SimulatedDevice::NextDueMs() const
{
    if (output_.empty())
        return -1;
    const int64_t notBefore = output_.front().NotBeforeMs;
    const int64_t pace = options_.BytesPerSecond;
    if (pace <= 0 || LineIdleAt(notBefore))
        return notBefore;
    // When the next byte of the run in progress may leave.
    return std::max(notBefore, runStartMs_ + (runBytes_ * 1000 + pace - 1) / pace);
}

// True when all runBytes_ bytes of the run would have left by ms at the set pace; e.g. 96 bytes at
// 960 a second from 0 are done at 100.
bool SimulatedDevice::LineIdleAt(int64_t ms) const
{
    return runBytes_ * 1000 <= (ms - runStartMs_) * options_.BytesPerSecond;
}

void SimulatedDevice::ReadCommands(int64_t nowMs)
{
    uint8_t buffer[512];
    for (;;) {
        // Reads until read gives something other than bytes or EINTR, so a burst of commands is
        // taken in whole before parsing.
        const ssize_t n = ::read(line_.Master(), buffer, sizeof buffer);
        if (n > 0) {
            input_.insert(input_.end(), buffer, buffer + n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    HandleCommands(nowMs);
}

// A byte equal to the first byte of one of the three commands needs its second byte; if that has
// not arrived, parsing stops and both stay in input_ for the next Pump. The version command takes
// any second byte; the other two need their exact second byte, and otherwise only the first byte
// is consumed and logged as "? " plus its hex, and parsing resumes at the byte after it.
void SimulatedDevice::HandleCommands(int64_t nowMs)
{
    size_t used = 0;
    while (used < input_.size()) {
        const uint8_t first = input_[used];
        const bool starts = first == DeviceContract::VersionGet.first ||
                            first == DeviceContract::InfoRequest.first ||
                            first == DeviceContract::WaveformRead.first;
        if (starts && used + 1 >= input_.size())
            break; // the second byte is still on its way
        const uint8_t second = starts ? input_[used + 1] : 0;
        if (first == DeviceContract::VersionGet.first) {
            Command("V " + Hex(second), nowMs);
            used += 2;
        } else if (first == DeviceContract::InfoRequest.first &&
                   second == DeviceContract::InfoRequest.second) {
            Command("IR", nowMs);
            used += 2;
        } else if (first == DeviceContract::WaveformRead.first &&
                   second == DeviceContract::WaveformRead.second) {
            Command("LR", nowMs);
            used += 2;
        } else {
            Command("? " + Hex(first), nowMs);
            used += 1;
        }
    }
    // The consumed bytes go in one erase, after the loop, so indices stay valid while parsing.
    input_.erase(input_.begin(), input_.begin() + static_cast<long>(used));
}

// Only the version command with the contract's own second byte is answered, with that first byte
// and VersionByte; any other second byte is logged with no reply. The information reply waits
// InfoDelayMs, clamped at 0, unless InfoMissing; the transfer reply is due at once.
void SimulatedDevice::Command(const std::string& name, int64_t nowMs)
{
    commands_.push_back(name);
    Log(name);
    if (name == "V " + Hex(DeviceContract::VersionGet.second))
        Schedule(nowMs, {DeviceContract::VersionGet.first, options_.VersionByte});
    else if (name == "IR" && !options_.InfoMissing)
        Schedule(nowMs + std::max(0, options_.InfoDelayMs), InformationReply());
    else if (name == "LR")
        Schedule(nowMs, TransferReply());
    // 'V', 0x00 announces that the program closes the port: no answer.
}

// The two request bytes, then length bytes cycling through InfoBytes: InfoLength 8 with the six
// default bytes sends those six and then the first two again, InfoLength 3 sends only the first
// three, and empty InfoBytes gives zeros.
std::vector<uint8_t> SimulatedDevice::InformationReply() const
{
    const std::vector<uint8_t>& info = options_.InfoBytes;
    const size_t length = options_.InfoLength < 0 ? info.size() : static_cast<size_t>(options_.InfoLength);
    std::vector<uint8_t> reply;
    reply.reserve(2 + length);
    reply.push_back(DeviceContract::InfoRequest.first);
    reply.push_back(DeviceContract::InfoRequest.second);
    for (size_t i = 0; i < length; ++i)
        reply.push_back(info.empty() ? 0 : info[i % info.size()]);
    return reply;
}

std::vector<uint8_t> SimulatedDevice::TransferReply()
{
    // transfers_ counts every transfer for TransfersStarted; the fault number counts only those
    // since the last SetOptions.
    const int transfer = ++transfers_ - faultsSetAt_;
    // The picture is copied, so the planted end marker never alters options_.Picture for later
    // transfers.
    std::vector<uint8_t> picture = options_.Picture;
    const int32_t at = options_.EndMarkerInsideAt;
    // Both marker bytes must fit inside the picture: with 76800 bytes an offset of 76798 is used,
    // 76799 is ignored.
    if (at >= 0 && static_cast<size_t>(at) + 1 < picture.size()) {
        picture[static_cast<size_t>(at)] = DeviceContract::EndMarker[0];
        picture[static_cast<size_t>(at) + 1] = DeviceContract::EndMarker[1];
    }
    size_t count = picture.size();
    // The stopped fault is checked first, so when both faults hit one transfer it wins and the end
    // marker is left off.
    const bool stopped = Hits(options_.StoppedTransfer, transfer);
    if (stopped)
        count = std::min(count, static_cast<size_t>(options_.StoppedTransfer.Bytes));
    else if (Hits(options_.ShortTransfer, transfer))
        count = std::min(count, static_cast<size_t>(options_.ShortTransfer.Bytes));

    std::vector<uint8_t> reply;
    reply.reserve(static_cast<size_t>(std::max(0, options_.GarbageBeforeHeader)) + count + 4);
    // The noise pattern repeats cyclically; zero or a negative count adds none.
    for (int32_t i = 0; i < options_.GarbageBeforeHeader; ++i)
        reply.push_back(GarbagePattern[static_cast<size_t>(i) % sizeof GarbagePattern]);
    reply.insert(reply.end(), std::begin(DeviceContract::TransferHeader),
                 std::end(DeviceContract::TransferHeader));
    reply.insert(reply.end(), picture.begin(), picture.begin() + static_cast<long>(count));
    if (!stopped)
        reply.insert(reply.end(), std::begin(DeviceContract::EndMarker), std::end(DeviceContract::EndMarker));
    return reply;
}

// Empty replies are not queued, so every chunk starts with at least one byte to send.
void SimulatedDevice::Schedule(int64_t notBeforeMs, std::vector<uint8_t> bytes)
{
    if (!bytes.empty())
        output_.push_back({notBeforeMs, std::move(bytes), 0});
}

// Chunks leave strictly in order, so a delayed information reply holds back any reply queued
// behind it. blocked_ is cleared on each call and set again only when the line refuses bytes.
void SimulatedDevice::WriteDue(int64_t nowMs)
{
    const int64_t pace = options_.BytesPerSecond;
    blocked_ = false;
    while (!output_.empty()) {
        Chunk& chunk = output_.front();
        const size_t remaining = chunk.Bytes.size() - chunk.Sent;
        if (remaining == 0) {
            output_.pop_front();
            continue;
        }
        if (chunk.NotBeforeMs > nowMs)
            break;
        size_t due = remaining;
        if (pace > 0) {
            // A reply that finds the line idle starts a new run; byte k of a
            // run leaves k / pace seconds after the run started.
            if (LineIdleAt(chunk.NotBeforeMs)) {
                runStartMs_ = chunk.NotBeforeMs;
                runBytes_ = 0;
            }
            // The bytes the run may have sent by now minus those it did send; the +1 lets a run's
            // first byte leave at its start. E.g. at 960 a second, 10 ms into a run with 5 sent:
            // 10*960/1000 + 1 - 5 = 5.
            const int64_t allowed = (nowMs - runStartMs_) * pace / 1000 + 1 - runBytes_;
            if (allowed <= 0)
                break;
            due = std::min(remaining, static_cast<size_t>(allowed));
        }
        int waiting = 0;
        if (options_.SynchronousDelivery) {
            // Only what the slave side can hold at once, so that every byte
            // written is readable there before Pump returns.
            waiting = line_.SlaveBytesWaiting();
            if (waiting < 0)
                break;
            // A full slave queue gives 0 here, which the check below treats as blocked.
            due =
                std::min(due, static_cast<size_t>(std::max(0, PseudoTerminal::SlaveQueueCapacity - waiting)));
        }
        const ssize_t written = due > 0 ? ::write(line_.Master(), chunk.Bytes.data() + chunk.Sent, due) : 0;
        if (written > 0) {
            chunk.Sent += static_cast<size_t>(written);
            if (pace > 0) {
                runBytes_ += written;
            } else {
                // At full speed the bytes left at once: the line is idle
                // again, and a paced reply later starts a run of its own.
                runStartMs_ = nowMs;
                runBytes_ = 0;
            }
            // Its result is not looked at: after DeliveryTimeout Pump goes on and returns.
            if (options_.SynchronousDelivery)
                WaitUntilReadable(waiting + static_cast<int>(written));
        }
        if (written < static_cast<ssize_t>(due) || due == 0) {
            // The program is not reading; once it does, the line goes on at
            // its pace from then rather than making up for lost time.
            blocked_ = true;
            runStartMs_ = nowMs;
            runBytes_ = 0;
            break;
        }
    }
}

// Polls the slave's queue by yielding the thread, up to DeliveryTimeout; the target is capped at
// the queue's capacity, since more can never be waiting there. False on a query error or on
// timeout.
bool SimulatedDevice::WaitUntilReadable(int expected) const
{
    const auto deadline = std::chrono::steady_clock::now() + DeliveryTimeout;
    for (;;) {
        const int waiting = line_.SlaveBytesWaiting();
        if (waiting < 0)
            return false;
        if (waiting >= std::min(expected, PseudoTerminal::SlaveQueueCapacity))
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::yield();
    }
}

void SimulatedDevice::Log(const std::string& command)
{
    const std::string line = TimeOfDay() + " " + command + "\n";
    // Each line is flushed at once, so a watcher of the file sees a command as soon as it arrives.
    if (log_) {
        std::fputs(line.c_str(), log_);
        std::fflush(log_);
    }
    if (options_.LogToStderr)
        std::fputs(line.c_str(), stderr);
}
