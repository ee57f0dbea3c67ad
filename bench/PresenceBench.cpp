// What the link does once a second while it rests, piece by piece: the
// state step's presence check of the port it uses and, while the device is
// away, the port search; on this machine's own /sys (its consoles, terminals
// and on-board ports) and on a fake tree with the device plugged in. Prints
// the time one call takes; run it under callgrind for instruction counts
// that do not depend on what else the machine does.
//
//   presence_bench [calls, default 2000]
//
// The remembered COM numbers go to a folder of the bench's own.
#include "FakeDeviceTree.h"
#include "device/PortSearch.h"
#include "device/SerialPort.h"

#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>

namespace {
void Time(const char* what, int calls, const std::function<void()>& call)
{
    call(); // the first call reads what later ones may keep
    const std::clock_t cpuStart = std::clock();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i)
        call();
    const double wallUs =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    const double cpuUs = 1e6 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    std::printf("%-52s %8.1f us of CPU per call (%8.1f us wall)\n", what, cpuUs / calls, wallUs / calls);
}

void Measure(const char* where, int calls)
{
    std::printf("%s:\n", where);
    bool present = false;
    Time("  presence of the port (state step)", calls, [&] { present = TSerialPort::IsPortPresent("COM1"); });
    Time("  port search (state step while the device is away)", calls, [] { SearchDevicePort(); });
    std::printf("  COM1 %s\n", present ? "present" : "absent");
}
} // namespace

int main(int argc, char** argv)
{
    const int calls = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    const std::string root = folder.path().toStdString();
    setenv("XDG_STATE_HOME", (root + "/state").c_str(), 1);

    unsetenv("TQ5_SYSFS_ROOT");
    unsetenv("TQ5_DEV_ROOT");
    Measure("this machine's /sys", calls);

    setenv("TQ5_SYSFS_ROOT", (root + "/sys").c_str(), 1);
    setenv("TQ5_DEV_ROOT", (root + "/dev").c_str(), 1);
    setenv("XDG_STATE_HOME", (root + "/fake-state").c_str(), 1);
    FakeDeviceTree tree(root + "/sys", root + "/dev");
    FakeUsbPort port;
    port.SlavePath = "/dev/null";
    if (!tree.Plug(port)) {
        std::fprintf(stderr, "the fake tree could not be made: %s\n", tree.LastError().c_str());
        return 1;
    }
    Measure("a fake tree with the device plugged in", calls);
    return 0;
}
