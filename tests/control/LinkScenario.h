#pragma once

#include "FakeDeviceTree.h"
#include "MessageBoxRecorder.h"
#include "SimulatedDevice.h"
#include "TestEnvironment.h"
#include "VirtualClock.h"
#include "control/DeviceLink.h"
#include "control/FrmMain.h"
#include "device/DeviceContract.h"
#include "image/FrmWait.h"
#include "link/FrmInput.h"
#include "shell/MessageTable.h"

#include <QCoreApplication>

#include <cstdlib>
#include <functional>
#include <memory>

// The real main window talking to the simulated device over a real
// pseudo-terminal, on virtual time: the device is pumped and the window
// ticks every 10 virtual milliseconds, also while the window itself waits.
class LinkScenario {
public:
    // How fast the device sends: as fast as the program reads, which keeps
    // scenarios short, or at the line's 960 bytes a second of virtual time.
    enum class Pace { FullSpeed, Line };

    explicit LinkScenario(SimulatedDeviceOptions options = {}, bool plugged = true,
                          Pace pace = Pace::FullSpeed)
    {
        const QString root = TestEnvironment::NewFolder("scenario");
        setenv("TQ5_SYSFS_ROOT", (root + "/sys").toLocal8Bit().constData(), 1);
        setenv("TQ5_DEV_ROOT", (root + "/dev").toLocal8Bit().constData(), 1);
        pace_ = pace;
        device = std::make_unique<SimulatedDevice>(OnVirtualTime(options));
        tree = std::make_unique<FakeDeviceTree>((root + "/sys").toStdString(), (root + "/dev").toStdString());
        usbPort.SlavePath = device->SlavePath();
        if (plugged)
            Plug();
        clock.onStep = [this] {
            device->Pump(clock.NowMs());
            if (ticking)
                main->Link().TickWhenDue();
        };
        Clock::SetCurrent(&clock);
        // The scenarios compare with the device's picture in its own colours.
        TestEnvironment::StartIn("[Settings]\nReverseBL=0\n");
        main = std::make_unique<TFrmMain>(TFrmMainOptions{{"tq5print"}, false});
        main->AttachForms(&input, &wait);
        ticking = true;
    }

    ~LinkScenario()
    {
        Shutdown();
        Clock::SetCurrent(nullptr);
    }

    // Ends the program's link as the program does at exit, then lets the
    // device read what it was sent last.
    void Shutdown()
    {
        if (!main)
            return;
        ticking = false;
        main.reset();
        device->Pump(clock.NowMs());
    }

    // Lets virtual time pass with the event loop turning.
    void Run(int64_t ms)
    {
        const int64_t end = clock.NowMs() + ms;
        while (clock.NowMs() < end) {
            clock.Advance(VirtualClock::StepMs);
            QCoreApplication::processEvents();
        }
    }

    // Runs until the condition holds; false when it still does not after maxMs.
    bool RunUntil(const std::function<bool()>& done, int64_t maxMs = 30000)
    {
        const int64_t end = clock.NowMs() + maxMs;
        while (!done()) {
            if (clock.NowMs() >= end)
                return false;
            clock.Advance(VirtualClock::StepMs);
            QCoreApplication::processEvents();
        }
        return true;
    }

    // The device behaves otherwise from its next reply on, still plugged in.
    void SetDeviceOptions(const SimulatedDeviceOptions& options)
    {
        device->SetOptions(OnVirtualTime(options));
    }

    // The device appears on the machine.
    void Plug() { tree->Plug(usbPort); }

    void Unplug()
    {
        tree->Unplug(usbPort.TtyName);
        device->Disconnect();
    }

    void Replug()
    {
        device->Reconnect();
        usbPort.SlavePath = device->SlavePath();
        tree->Plug(usbPort);
    }

    DeviceLink& Link() const { return main->Link(); }
    const LinkFields& Fields() const { return main->Link().Fields(); }
    QStringList ResultLines() const { return main->Link().Lines(); }

    const std::vector<std::string>& Commands() const { return device->CommandLog(); }
    int CountOf(const std::string& command) const
    {
        int n = 0;
        for (const std::string& c : Commands())
            n += c == command ? 1 : 0;
        return n;
    }

    // The device on this one thread: full speed unless the scenario asked
    // for the line's pace, and every byte written readable at once.
    SimulatedDeviceOptions OnVirtualTime(SimulatedDeviceOptions options) const
    {
        if (pace_ == Pace::FullSpeed && options.BytesPerSecond == DeviceContract::LineBytesPerSecond)
            options.BytesPerSecond = 0;
        options.SynchronousDelivery = true;
        return options;
    }
    Pace pace_ = Pace::FullSpeed;

    VirtualClock clock;
    MessageBoxRecorder boxes;
    TFrmResource resource;
    TFrmInput input;
    TFrmWait wait;
    FakeUsbPort usbPort;
    std::unique_ptr<SimulatedDevice> device;
    std::unique_ptr<FakeDeviceTree> tree;
    std::unique_ptr<TFrmMain> main;
    bool ticking = false;
};
