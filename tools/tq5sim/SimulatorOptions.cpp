#include "SimulatorOptions.h"

#include "TestPicture.h"

#include <QCommandLineParser>
#include <QStringList>
#include <type_traits>

#include <cstdio>
#include <unistd.h>

namespace {
std::string Text(const QString& text)
{
    return text.toStdString();
}

// A whole number in [low, high]; "0x" hex allowed.
bool Number(const QString& text, int64_t low, int64_t high, int64_t& value)
{
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok, 0);
    if (!ok || n < low || n > high)
        return false;
    value = n;
    return true;
}

// "N" or "N:K": N picture bytes, for the first K transfers (every one when K is left out).
bool Fault(const QString& text, TransferFault& fault)
{
    const QStringList parts = text.split(':');
    int64_t bytes = 0;
    int64_t transfers = 0;
    if (parts.size() > 2 || !Number(parts[0], 0, 76800, bytes) ||
        (parts.size() == 2 && !Number(parts[1], 1, 1000000, transfers)))
        return false;
    fault.Bytes = static_cast<int32_t>(bytes);
    fault.Transfers = static_cast<int32_t>(transfers);
    return true;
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
    const QCommandLineOption versionByte("version-byte",
                                         "The version byte of the reply to 'V' 0x80 (default 0x80).", "n");
    const QCommandLineOption infoDelay("info-delay", "Send the information reply this late.", "ms");
    const QCommandLineOption noInfo("no-info", "Never answer the information request.");
    const QCommandLineOption infoLength("info-length", "Send this many information bytes.", "n");
    const QCommandLineOption shortTransfer(
        "short-transfer", "Send only n picture bytes and \"ZE\", for the first k transfers or all.", "n[:k]");
    const QCommandLineOption stopAfter(
        "stop-after", "Stop a transfer after n picture bytes, for the first k transfers or all.", "n[:k]");
    const QCommandLineOption garbage("garbage", "Send n bytes of line noise before \"LR\".", "n");
    const QCommandLineOption zeInside("ze-inside",
                                      "Put a 'Z', 'E' pair into the picture data at this offset.", "offset");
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
    parser.addOptions({help,        tree,          sysfsRoot, devRoot,     tty,       description,
                       serial,      usbPath,       extraPort, versionByte, infoDelay, noInfo,
                       infoLength,  shortTransfer, stopAfter, garbage,     zeInside,  unplugAfter,
                       replugAfter, pace,          fullSpeed, picture,     log,       exitWithParent});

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
    if (parser.isSet(help)) {
        std::fputs(Text(parser.helpText().replace("<executable_name>", "tq5sim")).c_str(), stdout);
        options.HelpShown = true;
        return true;
    }

    const auto bad = [&](const QCommandLineOption& option) {
        error = "bad value for --" + Text(option.names().first()) + ": " + Text(parser.value(option));
        return false;
    };
    // Reads an optional number in its range into target; false for a bad value.
    const auto number = [&](const QCommandLineOption& option, int64_t low, int64_t high, auto& target) {
        if (!parser.isSet(option))
            return true;
        int64_t n = 0;
        if (!Number(parser.value(option), low, high, n))
            return bad(option);
        target = static_cast<std::remove_reference_t<decltype(target)>>(n);
        return true;
    };
    if (parser.isSet(tree)) {
        options.SysfsRoot = Text(parser.value(tree)) + "/sys";
        options.DevRoot = Text(parser.value(tree)) + "/dev";
    }
    if (parser.isSet(sysfsRoot))
        options.SysfsRoot = Text(parser.value(sysfsRoot));
    if (parser.isSet(devRoot))
        options.DevRoot = Text(parser.value(devRoot));
    if (options.SysfsRoot.empty() || options.DevRoot.empty()) {
        error = "say where the device tree goes: --tree, or --sysfs-root and --dev-root";
        return false;
    }
    if (parser.isSet(tty)) {
        const QString name = parser.value(tty);
        if (!(name.startsWith("ttyUSB") || name.startsWith("ttyACM")) || name.contains('/'))
            return bad(tty);
        options.Port.TtyName = Text(name);
    }
    if (parser.isSet(description))
        options.Port.Product = Text(parser.value(description));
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
    if (!number(versionByte, 0, 255, device.VersionByte) ||
        !number(infoDelay, 0, 3600000, device.InfoDelayMs) ||
        !number(infoLength, 0, 100000, device.InfoLength) ||
        !number(garbage, 0, 100000, device.GarbageBeforeHeader) ||
        !number(zeInside, 0, 76798, device.EndMarkerInsideAt) ||
        !number(unplugAfter, 0, 86400000, options.UnplugAfterMs) ||
        !number(replugAfter, 0, 86400000, options.ReplugAfterMs) ||
        !number(pace, 1, 10000000, device.BytesPerSecond))
        return false;
    device.InfoMissing = parser.isSet(noInfo);
    if (parser.isSet(shortTransfer) && !Fault(parser.value(shortTransfer), device.ShortTransfer))
        return bad(shortTransfer);
    if (parser.isSet(stopAfter) && !Fault(parser.value(stopAfter), device.StoppedTransfer))
        return bad(stopAfter);
    if (parser.isSet(fullSpeed))
        device.BytesPerSecond = 0;
    if (parser.isSet(picture) && !LoadRecordingFile(Text(parser.value(picture)), device.Picture, error))
        return false;
    options.ExitWithParent = parser.isSet(exitWithParent);
    options.ParentPid = static_cast<int>(::getppid());
    if (parser.isSet(log))
        device.LogPath = Text(parser.value(log));
    else
        device.LogToStderr = true;
    return true;
}
