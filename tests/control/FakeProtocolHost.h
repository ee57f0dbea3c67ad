#pragma once

#include "device/ProtocolHost.h"

#include <string>
#include <vector>

// The protocol's surroundings without a window: the result list as strings,
// the buttons as flags, posted messages recorded. No port.
class FakeProtocolHost : public ProtocolHost {
public:
    TSerialPort* Port() override { return nullptr; }
    void AddResultLine(const std::string& line) override { lines.push_back(line); }
    void ClearResultLines() override { lines.clear(); }
    bool ResultLinesEmpty() const override { return lines.empty(); }
    void BeginResultUpdate() override { ++updateDepth; }
    void EndResultUpdate() override { updateDepth = 0; }
    void SetReadEnabled(bool enabled) override { readEnabled = enabled; }
    void SetClearEnabled(bool enabled) override { clearEnabled = enabled; }
    void PostMessage(LinkMessage message) override { posted.push_back(message); }

    std::vector<std::string> lines;
    std::vector<LinkMessage> posted;
    bool readEnabled = false;
    bool clearEnabled = false;
    int updateDepth = 0;
};
