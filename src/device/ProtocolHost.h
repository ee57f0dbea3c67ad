#pragma once

#include "device/LinkMessages.h"

#include <string>

class TSerialPort;

// What the device protocol needs from the window it runs in: the port, the
// result list, the two buttons and the message queue.
class ProtocolHost {
public:
    virtual ~ProtocolHost() = default;
    virtual TSerialPort* Port() = 0;
    virtual void AddResultLine(const std::string& line) = 0;
    virtual void ClearResultLines() = 0;
    virtual bool ResultLinesEmpty() const = 0;
    // The result list repaints at the end of each batch, so that it keeps up
    // during a long transfer without repainting for every byte.
    virtual void BeginResultUpdate() = 0;
    virtual void EndResultUpdate() = 0;
    virtual void SetReadEnabled(bool enabled) = 0;
    virtual void SetClearEnabled(bool enabled) = 0;
    virtual void PostMessage(LinkMessage message) = 0;
};
