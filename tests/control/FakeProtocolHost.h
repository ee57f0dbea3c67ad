#pragma once

#include "device/ByteLine.h"
#include "device/ByteRing.h"
#include "device/LinkFields.h"
#include "device/ProtocolHost.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

// The line to the device without a device: what the device sends is put in
// with Arrive and handed over by Receive as the system would, all that has
// arrived at once; what the program writes is kept.
class FakeByteLine : public ByteLine {
public:
    bool IsOpen() const override { return open; }
    bool Open() override { return open = openable; }
    bool Close() override
    {
        const bool was = open;
        open = false;
        return was;
    }
    bool Send(const uint8_t* bytes, int32_t n) override
    {
        if (open)
            written.insert(written.end(), bytes, bytes + n);
        return open;
    }
    int32_t Receive() override
    {
        int32_t n = 0;
        for (; !arriving.empty() && collected.Free() > 0; ++n) {
            collected.Push(arriving.front());
            arriving.pop_front();
        }
        return n;
    }
    int32_t ReceivedCount() const override { return collected.Count(); }
    int32_t MoveReceived(ByteRing& destination, int32_t n) override
    {
        return collected.MoveInto(destination, n);
    }
    void DiscardReceived() override { collected.Clear(); }

    void Arrive(std::string_view bytes) { arriving.insert(arriving.end(), bytes.begin(), bytes.end()); }
    void Arrive(const std::vector<uint8_t>& bytes)
    {
        arriving.insert(arriving.end(), bytes.begin(), bytes.end());
    }
    // Nothing is on its way or waiting to be taken over.
    bool Drained() const { return arriving.empty() && collected.Empty(); }

    bool open = true;
    bool openable = true;
    std::deque<uint8_t> arriving;
    ByteRing collected{LinkFields::PortQueueSize};
    std::vector<uint8_t> written;
};

// The protocol's surroundings without a window: the recording lines as
// strings, the buttons as flags, posted messages recorded, a fake line.
class FakeProtocolHost : public ProtocolHost {
public:
    ByteLine* Line() override { return &line; }
    void AddResultLine(const std::string& text) override { lines.push_back(text); }
    void ClearResultLines() override { lines.clear(); }
    bool ResultLinesEmpty() const override { return lines.empty(); }
    void SetReadEnabled(bool enabled) override { readEnabled = enabled; }
    void SetClearEnabled(bool enabled) override { clearEnabled = enabled; }
    void PostMessage(LinkMessage message) override { posted.push_back(message); }

    FakeByteLine line;
    std::vector<std::string> lines;
    std::vector<LinkMessage> posted;
    bool readEnabled = false;
    bool clearEnabled = false;
};
