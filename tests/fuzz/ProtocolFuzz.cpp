// Feeds arbitrary byte streams through the real receive and parse steps and
// the reply handlers, from every state a reply can meet. The first bytes
// choose the state; the rest arrive on a fake line in pieces of the sizes the
// input gives, with quiet spells in between, as a line would deliver them.
#include "../control/FakeProtocolHost.h"
#include "device/DeviceContract.h"
#include "device/DeviceProtocol.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {
// The input must never make the protocol break its own rules.
void Check(bool condition)
{
    if (!condition)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    static constexpr uint8_t pendings[] = {0, DeviceContract::VersionGet.first,
                                           DeviceContract::InfoRequest.first,
                                           DeviceContract::WaveformRead.first};
    LinkFields fields;
    fields.Reset();
    FakeProtocolHost host;
    DeviceProtocol protocol(fields, host);

    fields.PendingCommand = pendings[data[0] & 3];
    fields.LinkState = (data[0] >> 2) & 7;
    fields.TransferActive = (data[0] & 0x20) != 0;
    fields.StallCountdown = 1 + data[1] % LinkFields::StallLooks;
    fields.ReadRetries = data[2] % 6;
    size_t at = 3;

    while (at < size) {
        const size_t piece = 1 + data[at++] % 64;
        const size_t end = std::min(size, at + piece);
        host.line.Arrive(std::vector<uint8_t>(data + at, data + end));
        at = end;
        const int quietTicks = at < size ? data[at - 1] % 25 : 25;
        for (int tick = 0; tick <= quietTicks; ++tick) {
            protocol.ReceiveStep();
            protocol.ParseStep();
            Check(fields.RxRing.Count() >= 0 && fields.RxRing.Count() <= fields.RxRing.Capacity());
            Check(fields.RxRing.Count() + fields.RxRing.Free() == fields.RxRing.Capacity());
            Check(fields.HexLineBytes >= 0 && fields.HexLineBytes < 320);
            Check(fields.HexLine.size() == static_cast<size_t>(fields.HexLineBytes) * 2);
            Check(fields.LinkState >= 0 && fields.LinkState <= 7);
        }
    }
    for (const std::string& text : host.lines) {
        if (text == "ZE")
            continue;
        Check(text.size() % 2 == 0);
        for (char c : text)
            Check((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
    }
    return 0;
}
