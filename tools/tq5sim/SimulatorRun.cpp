/*
 * Runs the simulator as a single-threaded poll loop. Simulator checks its setup, plugs the
 * device's port and each silent extra port into the fake device tree and announces every event on
 * stdout. It then loops over WaitForWork, the timed unplug and replug, a device Pump, the draining
 * of silent ports and ReleaseAfterClose on every line. OnSignal turns signals into bytes on a
 * self-pipe, so they are handled between polls like the unplug, plug and quit lines read from
 * stdin.
 */
#include "SimulatorRun.h"

#include "PseudoTerminal.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {
// How often a blocked device is retried while the program reads nothing.
constexpr int64_t BlockedRetryMs = 10;
// Self-pipe: the handler writes one byte per signal into the write end, and the loop polls the
// read end.
int signalPipe[2] = {-1, -1};

// errno is saved and restored because the interrupted code may be about to read it; the signal
// number fits in the one byte written.
void OnSignal(int number)
{
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t ignored = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

bool InstallSignals()
{
    // Non-blocking, so the handler can never hang on a full pipe and HandleSignals' read loop ends
    // once the pipe is empty.
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : {SIGUSR1, SIGUSR2, SIGTERM, SIGINT, SIGHUP})
        ::sigaction(number, &action, nullptr);
    // With SIGPIPE ignored, a write to a closed reader returns an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    // Started in the background of a shell, reading the terminal must fail
    // (and stdin be given up) rather than stop the simulator.
    std::signal(SIGTTIN, SIG_IGN);
    return true;
}

// Monotonic milliseconds, so wall-clock changes do not shift the due, unplug or replug times.
int64_t MonotonicMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Flushed per line, so a parent reading stdout through a pipe sees "ready" and each plug event at
// once.
void Announce(const std::string& line)
{
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// A further USB serial port with nothing behind it that answers.
struct SilentPort {
    PseudoTerminal Line;
    FakeUsbPort Port;
};

class Simulator {
public:
    explicit Simulator(const SimulatorOptions& options)
        : options_(options), tree_(options.SysfsRoot, options.DevRoot), device_(options.Device)
    {
    }

    // Setup checks come first and each failure returns 1; with --exit-with-parent, a parent id
    // that no longer matches after PR_SET_PDEATHSIG means the parent died before the request, and
    // the simulator ends at once with 0.
    int Run()
    {
        if (!tree_.LastError().empty())
            return Fail(tree_.LastError());
        if (!device_.IsConnected())
            return Fail("cannot open a pseudo-terminal: " + device_.LastError());
        if (!InstallSignals())
            return Fail("cannot set up signal handling");
        // The parent may be gone already; then there is nobody to wait for.
        if (options_.ExitWithParent &&
            (::prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || ::getppid() != options_.ParentPid))
            return 0;
        if (!PlugDevice())
            return 1;
        int number = 1;
        for (const std::string& description : options_.ExtraPorts)
            if (!PlugSilentPort(description, number++))
                return 1;
        Announce("ready");

        const int64_t start = MonotonicMs();
        // The unplug time counts from the start, the replug time from the moment of the unplug.
        unplugAt_ = options_.UnplugAfterMs >= 0 ? start + options_.UnplugAfterMs : -1;
        while (!quit_) {
            WaitForWork();
            const int64_t now = MonotonicMs();
            if (unplugAt_ >= 0 && now >= unplugAt_) {
                unplugAt_ = -1;
                Unplug();
                if (options_.ReplugAfterMs >= 0)
                    replugAt_ = now + options_.ReplugAfterMs;
            }
            if (replugAt_ >= 0 && now >= replugAt_) {
                replugAt_ = -1;
                Plug();
            }
            // Pump runs after any plug or unplug, so a fresh line is served in the same pass; on a
            // closed line it does nothing.
            device_.Pump(now);
            // Whatever the program writes to a silent port is read and thrown away, so those lines
            // do not fill up.
            for (const auto& silent : silentPorts_)
                Drain(silent->Line.Master());
            for (PseudoTerminal* line : Lines())
                line->ReleaseAfterClose();
        }
        return 0;
    }

private:
    int Fail(const std::string& message)
    {
        std::fprintf(stderr, "tq5sim: %s\n", message.c_str());
        return 1;
    }

    bool PlugDevice()
    {
        FakeUsbPort port = options_.Port;
        port.SlavePath = device_.SlavePath();
        if (!tree_.Plug(port)) {
            Fail(tree_.LastError());
            return false;
        }
        Announce("plugged " + port.TtyName + " " + port.SlavePath);
        return true;
    }

    bool PlugSilentPort(const std::string& description, int number)
    {
        auto silent = std::make_unique<SilentPort>();
        std::string error;
        if (!silent->Line.Open(error)) {
            Fail("cannot open a pseudo-terminal: " + error);
            return false;
        }
        // The ports after the device's own: ttyUSB1, ttyUSB2, ... beside ttyUSB0.
        const std::string& own = options_.Port.TtyName;
        // The own port's six-letter prefix plus its number plus number, e.g. ttyUSB0 and number 2
        // give ttyUSB2; the "0" in front lets stoi parse a name with no digits as 0.
        silent->Port.TtyName = own.substr(0, 6) + std::to_string(std::stoi("0" + own.substr(6)) + number);
        silent->Port.Product = description;
        silent->Port.Serial = "EXTRA-" + std::to_string(number);
        silent->Port.UsbPath = "2-" + std::to_string(number);
        silent->Port.SlavePath = silent->Line.SlavePath();
        if (!tree_.Plug(silent->Port)) {
            Fail(tree_.LastError());
            return false;
        }
        Announce("plugged " + silent->Port.TtyName + " " + silent->Port.SlavePath);
        silentPorts_.push_back(std::move(silent));
        return true;
    }

    // The tree entry goes before the line closes; a second unplug does nothing.
    void Unplug()
    {
        if (!device_.IsConnected())
            return;
        tree_.Unplug(options_.Port.TtyName);
        device_.Disconnect();
        Announce("unplugged " + options_.Port.TtyName);
    }

    // Reconnect opens a fresh pseudo-terminal, so PlugDevice registers its new slave path.
    void Plug()
    {
        if (device_.IsConnected())
            return;
        if (!device_.Reconnect()) {
            Fail("cannot open a pseudo-terminal: " + device_.LastError());
            return;
        }
        PlugDevice();
    }

    // Every line this simulator offers: the device's and the silent ports'.
    std::vector<PseudoTerminal*> Lines()
    {
        std::vector<PseudoTerminal*> lines{&device_.Line()};
        for (const auto& silent : silentPorts_)
            lines.push_back(&silent->Line);
        return lines;
    }

    static void Drain(int fd)
    {
        char buffer[512];
        while (fd >= 0 && ::read(fd, buffer, sizeof buffer) > 0) {
        }
    }

    // fds[0] and fds[1] have fixed slots that are checked after poll; an fd of -1 makes poll skip
    // stdin once it is closed. POLLOUT is asked for only while blocked, so the loop wakes when the
    // program reads again.
    void WaitForWork()
    {
        std::vector<pollfd> fds;
        fds.push_back({signalPipe[0], POLLIN, 0});
        fds.push_back({stdinOpen_ ? STDIN_FILENO : -1, POLLIN, 0});
        if (device_.IsConnected())
            fds.push_back(
                {device_.MasterFd(), static_cast<short>(POLLIN | (device_.Blocked() ? POLLOUT : 0)), 0});
        for (const auto& silent : silentPorts_)
            fds.push_back({silent->Line.Master(), POLLIN, 0});
        for (PseudoTerminal* line : Lines())
            fds.push_back({line->CloseWatch(), POLLIN, 0});

        const int64_t now = MonotonicMs();
        // The loop sleeps for at most one second.
        int64_t wake = now + 1000;
        // Bytes that are due but find the line full wait for the program to
        // read: a look now and then, not a spin on a due time that has passed.
        const int64_t due = device_.Blocked() ? now + BlockedRetryMs : device_.NextDueMs();
        for (int64_t at : {due, unplugAt_, replugAt_})
            if (at >= 0)
                wake = std::min(wake, at);
        ::poll(fds.data(), fds.size(), static_cast<int>(std::max<int64_t>(0, wake - now)));

        if (fds[0].revents & POLLIN)
            HandleSignals();
        // POLLHUP counts too, so a closed stdin is read, returns 0 and leaves the poll set.
        if (fds[1].revents & (POLLIN | POLLHUP))
            HandleInput();
    }

    // Every pending signal byte is handled; any signal besides SIGUSR1 and SIGUSR2 ends the loop.
    void HandleSignals()
    {
        unsigned char number = 0;
        while (::read(signalPipe[0], &number, 1) == 1) {
            if (number == SIGUSR1)
                Unplug();
            else if (number == SIGUSR2)
                Plug();
            else
                quit_ = true;
        }
    }

    // Bytes are buffered until a newline, and trailing CR and spaces are trimmed; end of input or
    // a real error stops watching stdin, while EINTR and EAGAIN keep it.
    void HandleInput()
    {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            // Started without a console: carry on, steered by signals alone.
            if (n == 0 || (errno != EINTR && errno != EAGAIN))
                stdinOpen_ = false;
            return;
        }
        input_.append(buffer, static_cast<size_t>(n));
        // Each complete line is handled and then erased with its newline, leaving any partial line
        // for the next read.
        for (size_t end; (end = input_.find('\n')) != std::string::npos; input_.erase(0, end + 1)) {
            std::string command = input_.substr(0, end);
            while (!command.empty() && (command.back() == '\r' || command.back() == ' '))
                command.pop_back();
            if (command == "unplug")
                Unplug();
            else if (command == "plug")
                Plug();
            else if (command == "quit" || command == "exit")
                quit_ = true;
            else if (!command.empty())
                std::fprintf(stderr, "tq5sim: unknown command \"%s\" (unplug, plug, quit)\n",
                             command.c_str());
        }
        // A line without its end that never stops growing is no command.
        if (input_.size() > 4096)
            input_.clear();
    }

    // A reference: the caller's SimulatorOptions must outlive the Simulator, as it does in
    // RunSimulator.
    const SimulatorOptions& options_;
    FakeDeviceTree tree_;
    // Declared after tree_, so the tree is built before the device opens its line.
    SimulatedDevice device_;
    std::vector<std::unique_ptr<SilentPort>> silentPorts_;
    int64_t unplugAt_ = -1;
    int64_t replugAt_ = -1;
    bool stdinOpen_ = true;
    bool quit_ = false;
    std::string input_;
};
} // namespace

// The exit code: 0 after quit or a vanished parent, 1 when setup fails.
int RunSimulator(const SimulatorOptions& options)
{
    Simulator simulator(options);
    return simulator.Run();
}
