// Lists the serial ports of this machine as the program's port discovery sees
// them: one line per port with its COM name, its description and whether it
// is plugged in now. Point TQ5_SYSFS_ROOT and TQ5_DEV_ROOT at a simulated
// device's tree to see what the program sees there.
#include "device/SerialPort.h"

#include <cstdio>

int main()
{
    TPortMap map;
    const bool listed = TSerialPort::EnumeratePorts(map);
    for (const auto& [key, info] : map) {
        std::string description = info.Description;
        while (!description.empty() && description.back() == ' ')
            description.pop_back();
        std::printf("%s\t%s\t%s\n", info.ComName.empty() ? key.c_str() : info.ComName.c_str(),
                    description.c_str(), TSerialPort::IsPortPresent(key) ? "present" : "absent");
    }
    if (!listed && map.empty()) {
        std::fprintf(stderr, "tq5ports: no serial ports found\n");
        return 1;
    }
    return 0;
}
