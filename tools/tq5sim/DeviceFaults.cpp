/*
 * Parses the simulator's fault options into SimulatedDeviceOptions through one table, Faults,
 * whose rows pair an option name and its help with a setter lambda. SetDeviceFault finds the row
 * by its exact option name and runs that row's setter, while DeviceFaults hands the whole table
 * out for listing. Every numeric value goes through WholeNumber, which bounds it before anything
 * is stored, so a setter given bad text returns false and leaves its field untouched.
 */
#include "DeviceFaults.h"

#include "device/DeviceContract.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <iterator>

namespace {
QString Text(std::string_view value)
{
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

// The value is narrowed only after the 64-bit range check, so each row's low and high bounds must
// fit its field's type.
template <typename T> bool NumberInto(std::string_view text, int64_t low, int64_t high, T& target)
{
    int64_t n = 0;
    if (!WholeNumber(text, low, high, n))
        return false;
    target = static_cast<T>(n);
    return true;
}

// "N" or "N:K": N picture bytes, for the first K transfers (every one when K is left out).
bool TransferFaultOf(std::string_view text, TransferFault& fault)
{
    const QStringList parts = Text(text).split(':');
    int64_t bytes = 0;
    int64_t transfers = 0;
    // With one part, transfers stays 0, which stands for every transfer. "100:3" gives Bytes 100
    // and Transfers 3, while "100:0", "1:2:3" and a byte count above PictureBytes are refused.
    if (parts.size() > 2 || !WholeNumber(parts[0].toStdString(), 0, DeviceContract::PictureBytes, bytes) ||
        (parts.size() == 2 && !WholeNumber(parts[1].toStdString(), 1, 1000000, transfers)))
        return false;
    fault.Bytes = static_cast<int32_t>(bytes);
    fault.Transfers = static_cast<int32_t>(transfers);
    return true;
}

const DeviceFault Faults[] = {
    {"version-byte", "n", "The version byte of the reply to 'V' 0x80 (default 0x80).",
     [](std::string_view v, SimulatedDeviceOptions& d) { return NumberInto(v, 0, 255, d.VersionByte); }},
    {"info-delay", "ms", "Send the information reply this late.",
     [](std::string_view v, SimulatedDeviceOptions& d) { return NumberInto(v, 0, 3600000, d.InfoDelayMs); }},
    {"no-info", "", "Never answer the information request.",
     [](std::string_view, SimulatedDeviceOptions& d) {
         d.InfoMissing = true;
         return true;
     }},
    {"info-length", "n", "Send this many information bytes.",
     [](std::string_view v, SimulatedDeviceOptions& d) { return NumberInto(v, 0, 100000, d.InfoLength); }},
    {"short-transfer", "n[:k]", "Send only n picture bytes and \"ZE\", for the first k transfers or all.",
     [](std::string_view v, SimulatedDeviceOptions& d) { return TransferFaultOf(v, d.ShortTransfer); }},
    {"stop-after", "n[:k]", "Stop a transfer after n picture bytes, for the first k transfers or all.",
     [](std::string_view v, SimulatedDeviceOptions& d) { return TransferFaultOf(v, d.StoppedTransfer); }},
    {"garbage", "n", "Send n bytes of line noise before \"LR\".",
     [](std::string_view v, SimulatedDeviceOptions& d) {
         return NumberInto(v, 0, 100000, d.GarbageBeforeHeader);
     }},
    {"ze-inside", "offset", "Put a 'Z', 'E' pair into the picture data at this offset.",
     [](std::string_view v, SimulatedDeviceOptions& d) {
         // The bound is two below PictureBytes so that both bytes of the pair still lie inside the
         // picture data.
         return NumberInto(v, 0, DeviceContract::PictureBytes - 2, d.EndMarkerInsideAt);
     }},
};
} // namespace

bool WholeNumber(std::string_view text, int64_t low, int64_t high, int64_t& value)
{
    bool ok = false;
    // Base 0 lets "0x1F" read as hex, and also reads a leading 0 as octal, so "010" gives 8.
    // Trimming lets surrounding spaces pass.
    const qlonglong n = Text(text).trimmed().toLongLong(&ok, 0);
    if (!ok || n < low || n > high)
        return false;
    value = n;
    return true;
}

std::span<const DeviceFault> DeviceFaults()
{
    return Faults;
}

bool SetDeviceFault(std::string_view option, std::string_view value, SimulatedDeviceOptions& device)
{
    // The first exact match wins, with names compared without dashes. An unknown option returns
    // false, the same as a bad value.
    for (const DeviceFault& fault : Faults)
        if (fault.option == option)
            return fault.set(value, device);
    return false;
}
