#pragma once

#include "device/LinkMessages.h"

#include <string>

class ByteLine;

// What the device protocol needs from its owner: the line to the device, the
// recording lines, the two buttons and the message queue.
class ProtocolHost {
public:
    virtual ~ProtocolHost() = default;
    // The line to the device; null while there is none.
    virtual ByteLine* Line() = 0;
    virtual void AddResultLine(const std::string& line) = 0;
    virtual void ClearResultLines() = 0;
    virtual bool ResultLinesEmpty() const = 0;
    virtual void SetReadEnabled(bool enabled) = 0;
    virtual void SetClearEnabled(bool enabled) = 0;
    virtual void PostMessage(LinkMessage message) = 0;
};
