// How soon bytes that arrive while the link rests are taken: the real main
// window with its polling thread talks to the simulated device through a
// pseudo-terminal until one transfer is read and its print question answered;
// then, again and again while the link rests, a few bytes nobody asked for (a
// late answer, line noise, a device that speaks first) are written to the
// line. Prints the delay from each write to the receive step that moved the
// bytes, beside the tick period the bytes would wait at most while ticking.
//
//   rest_wake_bench [samples, default 20]
#include "FakeDeviceTree.h"
#include "SimulatedDevice.h"
#include "control/DeviceLink.h"
#include "control/FrmMain.h"
#include "image/FrmWait.h"
#include "link/FrmInput.h"
#include "shell/MessageBoxes.h"
#include "shell/MessageTable.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
int64_t NowUs()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// Calls back when the receive step of a tick has run: the send step of the
// same tick is about to be handled.
class AfterReceive : public QObject {
public:
    explicit AfterReceive(std::function<void()> seen) : seen_(std::move(seen)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == static_cast<QEvent::Type>(static_cast<int>(LinkMessage::MsgSend)))
            seen_();
        return false;
    }

private:
    std::function<void()> seen_;
};

// Turns the event loop for a while, as the program does when nothing happens.
void RestFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
} // namespace

int main(int argc, char** argv)
{
    const int samples = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    QTemporaryDir root;
    for (const char* sub : {"sys", "dev", "state", "cwd", "runtime"})
        QDir(root.path()).mkpath(sub);
    QFile::setPermissions(root.path() + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TQ5_SYSFS_ROOT", (root.path() + "/sys").toLocal8Bit());
    qputenv("TQ5_DEV_ROOT", (root.path() + "/dev").toLocal8Bit());
    qputenv("XDG_STATE_HOME", (root.path() + "/state").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (root.path() + "/runtime").toLocal8Bit());
    QDir::setCurrent(root.path() + "/cwd");
    QApplication app(argc, argv);

    bool asked = false;
    MessageBoxes::SetResponder([&](MessageBoxes::Kind, const QString&, const QString&) {
        asked = true;
        return false; // No: nothing is printed
    });

    SimulatedDeviceOptions options;
    options.BytesPerSecond = 0;
    SimulatedDevice device(options);
    FakeDeviceTree tree((root.path() + "/sys").toStdString(), (root.path() + "/dev").toStdString());
    FakeUsbPort usb;
    usb.SlavePath = device.SlavePath();
    if (!device.IsConnected() || !tree.Plug(usb)) {
        std::fprintf(stderr, "the simulated device could not be set up\n");
        return 1;
    }

    TFrmResource resource;
    TFrmInput input;
    TFrmWait wait;
    TFrmMain main(TFrmMainOptions{{"tq5print"}, true});
    main.AttachForms(&input, &wait);
    DeviceLink& link = main.Link();

    // The handshake and one transfer, the device pumped between turns of the loop.
    const int64_t giveUpUs = NowUs() + 60'000'000;
    while (!(asked && !link.Fields().AutoReadStarted && link.Resting())) {
        if (NowUs() > giveUpUs) {
            std::fprintf(stderr, "no transfer and rest within a minute\n");
            return 1;
        }
        device.Pump(NowUs() / 1000);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    std::vector<int64_t> delays;
    int64_t writtenUs = 0;
    int64_t movedUs = 0;
    AfterReceive watch([&] {
        if (writtenUs != 0 && movedUs == 0 && !link.Fields().RxRing.Empty())
            movedUs = NowUs();
    });
    link.installEventFilter(&watch);
    for (int i = 0; i < samples; ++i) {
        // Well inside a rest, at a different point of the second each time.
        for (int waited = 0; !link.Resting() && waited < 5000; waited += 10)
            RestFor(10);
        RestFor(150 + (i * 137) % 700);
        if (!link.Resting()) {
            std::fprintf(stderr, "the link does not rest\n");
            return 1;
        }
        movedUs = 0;
        const char noise[] = "xyz";
        writtenUs = NowUs();
        if (::write(device.MasterFd(), noise, 3) != 3) {
            std::fprintf(stderr, "cannot write to the line\n");
            return 1;
        }
        while (movedUs == 0 && NowUs() - writtenUs < 5'000'000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (movedUs == 0) {
            std::fprintf(stderr, "the bytes were not taken within 5 s\n");
            return 1;
        }
        delays.push_back(movedUs - writtenUs);
        writtenUs = 0;
    }
    link.removeEventFilter(&watch);

    std::sort(delays.begin(), delays.end());
    const auto ms = [](int64_t us) { return static_cast<double>(us) / 1000.0; };
    std::printf("bytes arriving while the link rests, to the receive step that moves them (%d samples):\n",
                samples);
    std::printf("  min %.2f ms, median %.2f ms, max %.2f ms; one tick period is %d ms\n", ms(delays.front()),
                ms(delays[delays.size() / 2]), ms(delays.back()), LinkFields::TickMs);
    return 0;
}
