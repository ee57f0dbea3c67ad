/*
 * Turns the tq5sim command line into a SimulatorOptions with QCommandLineParser. The fixed options
 * and the fault options listed by DeviceFaults() are registered, parsed and then applied in a
 * fixed order, so later ones override earlier ones: --tree before --sysfs-root and --dev-root, and
 * --full-speed after --pace. Parsing stops at the first bad option with its message in error. The
 * values fill the port description for the fake device tree, the SimulatedDeviceOptions for the
 * device, and the timing of unplug and replug.
 */
#include "SimulatorOptions.h"

#include "DeviceFaults.h"
#include "TestPicture.h"

#include <QCommandLineParser>
#include <QStringList>
#include <type_traits>

#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {
std::string Text(const QString& text)
{
    return text.toStdString();
}
} // namespace

bool ParseSimulatorOptions(const std::vector<std::string>& arguments, SimulatorOptions& options,
                           std::string& error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Simulates a TQ-5 Doppler device on a pseudo-terminal and makes it appear as a USB serial port\n"
        "in a sysfs and /dev of its own (point TQ5_SYSFS_ROOT and TQ5_DEV_ROOT at them).\n"
        "Commands on stdin: unplug, plug, quit. Signals: SIGUSR1 unplugs, SIGUSR2 plugs in again.\n"
        "Each command received is logged with its time; events are announced on stdout.");
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    const QCommandLineOption tree("tree", "Build the device tree in <dir>/sys and <dir>/dev.", "dir");
    const QCommandLineOption sysfsRoot("sysfs-root", "The fake sysfs folder.", "dir");
    const QCommandLineOption devRoot("dev-root", "The fake /dev folder.", "dir");
    const QCommandLineOption tty("tty", "The port's name: ttyUSBn or ttyACMn (default ttyUSB0).", "name");
    const QCommandLineOption description("description",
                                         "The USB product text (default \"Quorva Doppler USB\").", "text");
    const QCommandLineOption serial("serial", "The USB serial number; empty for none (default TQ5-000123).",
                                    "text");
    const QCommandLineOption usbPath("usb-path", "The USB port the device hangs on, e.g. 1-2.", "path");
    const QCommandLineOption extraPort(
        "extra-port", "Another USB serial port that never answers; repeatable.", "description");
    const QCommandLineOption unplugAfter("unplug-after", "Pull the plug this long after the start.", "ms");
    const QCommandLineOption replugAfter("replug-after", "Plug in again this long after pulling the plug.",
                                         "ms");
    const QCommandLineOption pace("pace", "Bytes a second on the line (default 960: 9600 baud 8N1).", "n");
    const QCommandLineOption fullSpeed("full-speed", "Send as fast as the program reads.");
    const QCommandLineOption picture("picture", "Send this recording file (240 lines of 640 hex digits).",
                                     "file");
    const QCommandLineOption log("log", "Log the commands to this file instead of stderr.", "file");
    const QCommandLineOption exitWithParent("exit-with-parent",
                                            "End when the process that started the simulator ends.");
    // The order of these calls is the order of the options in the help text.
    parser.addOptions({help, tree, sysfsRoot, devRoot, tty, description, serial, usbPath, extraPort});
    // Index i here matches DeviceFaults()[i] in the loop further down, so the table must list its
    // entries in the same order on every call.
    std::vector<QCommandLineOption> faults;
    for (const DeviceFault& fault : DeviceFaults())
        faults.emplace_back(
            QString::fromUtf8(fault.option.data(), static_cast<qsizetype>(fault.option.size())),
            QString::fromUtf8(fault.help.data(), static_cast<qsizetype>(fault.help.size())),
            QString::fromUtf8(fault.valueName.data(), static_cast<qsizetype>(fault.valueName.size())));
    parser.addOptions({faults.begin(), faults.end()});
    parser.addOptions({unplugAfter, replugAfter, pace, fullSpeed, picture, log, exitWithParent});

    // QCommandLineParser takes the first element as the program's name, so one is put in front of
    // the caller's arguments.
    QStringList args{"tq5sim"};
    for (const std::string& a : arguments)
        args << QString::fromStdString(a);
    if (!parser.parse(args)) {
        error = Text(parser.errorText());
        return false;
    }
    if (!parser.positionalArguments().isEmpty()) {
        error = "unexpected argument: " + Text(parser.positionalArguments().first());
        return false;
    }
    // Help is looked at only after a successful parse, so a bad option is still reported;
    // HelpShown tells the caller there is nothing left to run.
    if (parser.isSet(help)) {
        std::fputs(Text(parser.helpText().replace("<executable_name>", "tq5sim")).c_str(), stdout);
        options.HelpShown = true;
        return true;
    }

    // The message names the option by its first name, e.g. "bad value for --tty: com1"; it returns
    // false so callers can return its result directly.
    const auto bad = [&](const QCommandLineOption& option) {
        error = "bad value for --" + Text(option.names().first()) + ": " + Text(parser.value(option));
        return false;
    };
    // Reads an optional number in its range into target; false for a bad value.
    const auto number = [&](const QCommandLineOption& option, int64_t low, int64_t high, auto& target) {
        if (!parser.isSet(option))
            return true;
        int64_t n = 0;
        if (!WholeNumber(Text(parser.value(option)), low, high, n))
            return bad(option);
        target = static_cast<std::remove_reference_t<decltype(target)>>(n);
        return true;
    };
    // --tree fills both roots, and --sysfs-root or --dev-root can then replace either one.
    if (parser.isSet(tree)) {
        options.SysfsRoot = Text(parser.value(tree)) + "/sys";
        options.DevRoot = Text(parser.value(tree)) + "/dev";
    }
    if (parser.isSet(sysfsRoot))
        options.SysfsRoot = Text(parser.value(sysfsRoot));
    if (parser.isSet(devRoot))
        options.DevRoot = Text(parser.value(devRoot));
    // There is no default location, so one of the two forms is required.
    if (options.SysfsRoot.empty() || options.DevRoot.empty()) {
        error = "say where the device tree goes: --tree, or --sysfs-root and --dev-root";
        return false;
    }
    if (parser.isSet(tty)) {
        const QString name = parser.value(tty);
        // Only ttyUSB and ttyACM names pass, and a slash is refused so the name stays a single
        // path component.
        if (!(name.startsWith("ttyUSB") || name.startsWith("ttyACM")) || name.contains('/'))
            return bad(tty);
        options.Port.TtyName = Text(name);
    }
    if (parser.isSet(description))
        options.Port.Product = Text(parser.value(description));
    // An empty value is kept, giving a port with no serial number.
    if (parser.isSet(serial))
        options.Port.Serial = Text(parser.value(serial));
    if (parser.isSet(usbPath)) {
        if (parser.value(usbPath).isEmpty() || parser.value(usbPath).contains('/'))
            return bad(usbPath);
        options.Port.UsbPath = Text(parser.value(usbPath));
    }
    for (const QString& extra : parser.values(extraPort))
        options.ExtraPorts.push_back(Text(extra));

    SimulatedDeviceOptions& device = options.Device;
    for (size_t i = 0; i < faults.size(); ++i) {
        // Each fault's own setter parses its text and writes into the device options; false means
        // the value did not parse.
        if (parser.isSet(faults[i]) && !DeviceFaults()[i].set(Text(parser.value(faults[i])), device))
            return bad(faults[i]);
    }
    // Up to 86400000 ms, one day; the first failing call has already set error, so the chain only
    // returns.
    if (!number(unplugAfter, 0, 86400000, options.UnplugAfterMs) ||
        !number(replugAfter, 0, 86400000, options.ReplugAfterMs) ||
        !number(pace, 1, 10000000, device.BytesPerSecond))
        return false;
    // --full-speed wins over --pace whichever order they were given in.
    if (parser.isSet(fullSpeed))
        device.BytesPerSecond = 0;
    if (parser.isSet(picture) && !LoadRecordingFile(Text(parser.value(picture)), device.Picture, error))
        return false;
    options.ExitWithParent = parser.isSet(exitWithParent);
    // Recorded now, so Run can tell whether the parent has already gone by the time it asks to be
    // signalled on its death.
    options.ParentPid = static_cast<int>(::getppid());
    // Commands are logged to exactly one place: the file when given, stderr otherwise.
    if (parser.isSet(log))
        device.LogPath = Text(parser.value(log));
    else
        device.LogToStderr = true;
    return true;
}
