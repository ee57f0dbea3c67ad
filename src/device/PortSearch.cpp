#include "device/PortSearch.h"

#include "device/DeviceContract.h"
#include "device/PortDiscovery.h"
#include "device/SerialPort.h"

bool NamesTheDevice(const std::string& description)
{
    return description.find(DeviceContract::DeviceName) != std::string::npos ||
           description.find(DeviceContract::GenericJapaneseName) != std::string::npos;
}

PortSearchResult SearchDevicePort()
{
    PortSearchResult result;
    TPortMap map;
    result.Enumerated = TSerialPort::EnumeratePorts(map);
    if (!result.Enumerated)
        return result;
    // The present devices are read once for the whole map, not once a port:
    // the search runs every second while the device is away.
    const std::vector<PortDiscovery::NameSet> present = PortDiscovery::InterfaceClassSets(true);
    for (const auto& [key, info] : map) {
        // Known but unplugged ports are neither listed nor chosen.
        if (!PortDiscovery::SetsHavePort(present, info.ComName))
            continue;
        // The description keeps its blank, so this is the friendly name again.
        result.PortLines.push_back(info.Description + "(" + info.ComName + ")");
        if (!result.Chosen && NamesTheDevice(info.Description))
            result.Chosen = info.ComName;
    }
    return result;
}
