#include "device/PortDiscovery.h"

#include "platform/SerialDevices.h"

namespace {
// 1-based position of the first occurrence, 0 when absent.
size_t Pos(const std::string& sub, const std::string& text)
{
    const size_t at = text.find(sub);
    return at == std::string::npos ? 0 : at + 1;
}

// count characters from the 1-based index; a start below 1 counts from the
// first character, a start past the end or a count below 1 gives nothing.
std::string Copy(const std::string& text, long index, long count)
{
    if (index < 1)
        index = 1;
    const long length = static_cast<long>(text.size());
    if (index > length || count < 1)
        return {};
    return text.substr(static_cast<size_t>(index - 1),
                       static_cast<size_t>(std::min(count, length - index + 1)));
}

// The text without its last character; a character of several UTF-8 bytes
// goes whole, so a description never ends in half a character.
std::string WithoutLastCharacter(std::string text)
{
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
        text.pop_back();
    if (!text.empty())
        text.pop_back();
    return text;
}

// The number inside the name's "(COMn)". A description that itself holds
// "COM" would otherwise hide the number, and the port would never be seen.
std::string PortNumberOfFriendlyName(const std::string& name)
{
    const size_t at = name.rfind("(COM");
    return TSerialPort::PortNumberOf(at == std::string::npos ? name : name.substr(at + 1));
}
} // namespace

std::vector<PortDiscovery::NameSet> PortDiscovery::InterfaceClassSets(bool presentOnly)
{
    const std::optional<std::vector<SerialDevice>> devices =
        presentOnly ? SerialDevices::Present() : SerialDevices::Installed();
    std::vector<NameSet> sets;
    for (InterfaceClass cls : InterfaceClasses) {
        if (!devices) {
            sets.emplace_back(std::nullopt);
            continue;
        }
        std::vector<std::string> names;
        for (const SerialDevice& device : *devices)
            if (cls != InterfaceClass::UsbDevice || device.Usb)
                names.push_back(device.FriendlyName());
        sets.emplace_back(std::move(names));
    }
    return sets;
}

bool PortDiscovery::WalkPortSet(const std::vector<std::string>& friendlyNames, TPortMap& map)
{
    bool flag = false;
    for (const std::string& name : friendlyNames) {
        if (name.empty())
            continue;
        flag = name.find("COM") != std::string::npos;
        if (!flag)
            continue;
        const size_t p = Pos("(COM", name);
        // From just after "(" (the whole name when there is no "(COM") to the
        // end, less the closing character.
        const std::string key = WithoutLastCharacter(name.substr(p));
        if (p > 0)
            map.try_emplace(key, TPortInfo{name.substr(0, p - 1), key});
        else
            map.try_emplace(key);
    }
    return flag;
}

bool PortDiscovery::EnumerateSets(const std::vector<NameSet>& sets, TPortMap& map)
{
    bool flag = false;
    for (const NameSet& set : sets)
        if (set)
            flag = WalkPortSet(*set, map);
    return flag;
}

bool PortDiscovery::SetHasPortNumber(const std::vector<std::string>& friendlyNames, const std::string& number)
{
    // An empty number is no port at all (an unset port name); it must not
    // match a name that happens to give an empty number too.
    if (number.empty())
        return false;
    for (const std::string& name : friendlyNames)
        if (!name.empty() && PortNumberOfFriendlyName(name) == number)
            return true;
    return false;
}

std::string TSerialPort::PortNumberOf(const std::string& text)
{
    const long p = static_cast<long>(Pos("COM", text));
    const long q = text.find(')') == std::string::npos ? static_cast<long>(text.size()) + 1
                                                       : static_cast<long>(Pos(")", text));
    return Copy(text, p + 3, q - p - 3);
}

bool TSerialPort::EnumeratePorts(TPortMap& map)
{
    return PortDiscovery::EnumerateSets(PortDiscovery::InterfaceClassSets(false), map);
}

bool PortDiscovery::SetsHavePort(const std::vector<NameSet>& sets, const std::string& portName)
{
    const std::string number = TSerialPort::PortNumberOf(portName);
    for (const NameSet& set : sets)
        if (set && SetHasPortNumber(*set, number))
            return true;
    return false;
}

bool TSerialPort::IsPortPresent(const std::string& portName)
{
    return PortDiscovery::SetsHavePort(PortDiscovery::InterfaceClassSets(true), portName);
}
