/*
 * Turns the raw command line into a StartRequest before any window exists. QCommandLineParser
 * knows the help and version options and the toolkit options listed in ToolkitOptions; the
 * positional arguments become Arguments, and the toolkit options are rebuilt in one-dash form as
 * ToolkitArguments. ToolkitArgv then turns ToolkitArguments into the argc/argv pair the
 * application object takes.
 */
#include "shell/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <array>

namespace {
constexpr const char* ProgramName = "tq5print";

// The options every program of the toolkit takes; they go on to the
// application object untouched (a session manager restarts the program
// with -session, a user may ask for -platform or -style).
struct ToolkitOption {
    const char* Name;
    // Whether a value follows the option, as in "-style Fusion"; "-reverse" takes none.
    bool TakesValue;
};
constexpr std::array ToolkitOptions{
    ToolkitOption{"platform", true},        ToolkitOption{"platformpluginpath", true},
    ToolkitOption{"platformtheme", true},   ToolkitOption{"plugin", true},
    ToolkitOption{"qwindowgeometry", true}, ToolkitOption{"qwindowicon", true},
    ToolkitOption{"qwindowtitle", true},    ToolkitOption{"session", true},
    ToolkitOption{"display", true},         ToolkitOption{"geometry", true},
    ToolkitOption{"style", true},           ToolkitOption{"stylesheet", true},
    ToolkitOption{"reverse", false},        ToolkitOption{"widgetcount", false},
};

QString UsageLine()
{
    return QStringLiteral("Usage: %1 [OPTION]... [ST | RECORDING]\n").arg(QLatin1String(ProgramName));
}

QString HelpText()
{
    return UsageLine() +
           QStringLiteral("Reads, saves and prints the waveform recordings of the TQ-5 handheld Doppler.\n"
                          "\n"
                          "  ST             start hidden in the tray, as the autostart entry does\n"
                          "  0              start as without an argument\n"
                          "  RECORDING      open this recording file (lines of 640 hexadecimal digits)\n"
                          "Only the first argument is looked at. Name a file that starts with a dash\n"
                          "after \"--\" or as ./-name.\n"
                          "\n"
                          "Options:\n"
                          "  -h, --help     show this help and exit\n"
                          "  -v, --version  show the version and exit\n"
                          "  --             end the options: what follows is ST, 0 or a file\n"
                          "The toolkit's own options (-platform, -style, -display, -session...) are\n"
                          "passed on to it.\n"
                          "\n"
                          "Exit status: 0 after a confirmed exit, 1 when the program is already\n"
                          "running, 2 for a wrong command line. See tq5print(1).\n");
}
} // namespace

// Example: for {"tq5print", "ST"}, n 1 gives "ST", while n 2 and n 0 both give "0".
QString GetArgument(const QStringList& arguments, int n)
{
    // arguments[0] is the program itself.
    if (n < 1 || n >= arguments.size())
        return QStringLiteral("0");
    return arguments.at(n);
}

int ExitCodeOf(StartAction action)
{
    return action == StartAction::UsageError ? 2 : 0;
}

StartRequest ReadCommandLine(const QStringList& commandLine)
{
    const QString program = commandLine.isEmpty() ? QString::fromLatin1(ProgramName) : commandLine.first();
    QCommandLineParser parser;
    // The toolkit's options are written with one dash (-platform), so one
    // dash starts a long option too, as the toolkit reads it.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                                  QStringLiteral("help"));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("version"));
    parser.addOption(help);
    parser.addOption(version);
    for (const ToolkitOption& option : ToolkitOptions) {
        // An empty value name makes the option a flag; any other value name makes the parser take
        // the next argument as the option's value.
        QCommandLineOption toolkit(QString::fromLatin1(option.Name), QString(),
                                   option.TakesValue ? QStringLiteral("value") : QString());
        parser.addOption(toolkit);
    }

    StartRequest request;
    QStringList arguments = commandLine;
    // parse treats the first entry as the program, so an empty list is given one and no argument
    // is lost.
    if (arguments.isEmpty())
        arguments << program;
    // Fails on an unknown option or on a value-taking option with no value; the message puts the
    // parser's complaint before the usage line.
    if (!parser.parse(arguments)) {
        request.Action = StartAction::UsageError;
        request.Text =
            QStringLiteral("%1: %2\n").arg(QLatin1String(ProgramName), parser.errorText()) + UsageLine() +
            QStringLiteral("Try '%1 --help' for more information.\n").arg(QLatin1String(ProgramName));
        return request;
    }
    // Help is checked before version, so a line with both prints the help.
    if (parser.isSet(help)) {
        request.Action = StartAction::ShowHelp;
        request.Text = HelpText();
        return request;
    }
    if (parser.isSet(version)) {
        request.Action = StartAction::ShowVersion;
        request.Text = QStringLiteral("%1 %2\n").arg(QLatin1String(ProgramName), QStringLiteral(TQ5_VERSION));
        return request;
    }

    // The parser has already dropped the options and the "--" that ends them; what follows "--"
    // stays, even "-name.txt".
    request.Arguments = QStringList{program} + parser.positionalArguments();
    request.ToolkitArguments = QStringList{program};
    // Rebuilt in the order of ToolkitOptions, not the order typed, with every value of a repeated
    // option. Example: "--reverse -style Fusion" becomes {program, "-style", "Fusion",
    // "-reverse"}.
    for (const ToolkitOption& option : ToolkitOptions) {
        const QString name = QString::fromLatin1(option.Name);
        if (!parser.isSet(name))
            continue;
        if (!option.TakesValue) {
            request.ToolkitArguments << QLatin1Char('-') + name;
            continue;
        }
        for (const QString& value : parser.values(name))
            request.ToolkitArguments << QLatin1Char('-') + name << value;
    }
    return request;
}

// All the bytes are stored first and the pointers are taken only afterwards, once Bytes_ has
// stopped growing, so no push_back can move an array that a pointer already leads into.
ToolkitArgv::ToolkitArgv(const QStringList& arguments)
{
    for (const QString& argument : arguments)
        Bytes_.push_back(argument.toLocal8Bit());
    for (QByteArray& bytes : Bytes_)
        Pointers_.push_back(bytes.data());
    // Count_ leaves out the null pointer pushed next; Count hands it out by reference because the
    // application object takes argc that way.
    Count_ = static_cast<int>(Bytes_.size());
    // argv ends with a null pointer, as main's does.
    Pointers_.push_back(nullptr);
}
