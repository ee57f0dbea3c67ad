/*
 * Turns the render command line into a RenderRequest or into a message. Help and version text are
 * answered, a wrong command line gives a usage error, and only a valid request yields Render. The
 * checks run in a fixed order: parse, help, version, dot size, the two Reverse B/W flags, the
 * recordings, then the output. The first fault found is the one reported, and the request is
 * filled only when every check passes.
 */
#include "RenderRequest.h"

#include "image/SaveFormats.h"
#include "image/WaveformImage.h"

#include <QCommandLineParser>
#include <QCoreApplication>

RequestParse ParseRenderArguments(const QStringList& arguments, RenderRequest& request, QString& message)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Draws TQ-5 recording files as TQ-5 Print saves them with its default settings\n"
                       "(dot size 2, Reverse B/W ticked): one recording to one image\n"
                       "whose format follows OUT's extension (%1); several to a\n"
                       "folder OUT with one PNG image each, or to a PDF file OUT with one page each,\n"
                       "laid out as the print is. A file that is not a complete recording is named\n"
                       "with its first fault before anything is drawn. Exit status: 0 all drawn,\n"
                       "1 an input or output failed (nothing is written for it, and no PDF),\n"
                       "2 the command line is wrong.")
            .arg(RenderSuffixesText()));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // The default value "2" is what value() returns when the option is absent, so a missing
    // --dot-size passes the range check below.
    const QCommandLineOption dotSize(QStringLiteral("dot-size"),
                                     QStringLiteral("Image pixels per picture pixel, %1 to %2 (default 2).")
                                         .arg(kMinDotSize)
                                         .arg(kMaxDotSize),
                                     QStringLiteral("N"), QStringLiteral("2"));
    // The program's own default is Reverse B/W ticked; the option that gives
    // it stays for the scripts that name it.
    const QCommandLineOption reverseBW(
        QStringLiteral("reverse-bw"),
        QStringLiteral("Reverse B/W ticked, as the program starts (the default)."));
    // Only this flag changes the request; --reverse-bw is looked at just to refuse both being
    // given at once.
    const QCommandLineOption noReverseBW(
        QStringLiteral("no-reverse-bw"),
        QStringLiteral("Reverse B/W not ticked: black and white exchanged against the default."));
    // Both names count as one option, so "-o a --output b" gives two values and is refused below.
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("The image, folder or PDF file to write."),
                                    QStringLiteral("OUT"));
    parser.addOption(dotSize);
    parser.addOption(reverseBW);
    parser.addOption(noReverseBW);
    parser.addOption(output);
    parser.addPositionalArgument(
        QStringLiteral("RECORDING"),
        QStringLiteral("Recording files: lines of 640 hexadecimal digits, one per row."),
        QStringLiteral("RECORDING..."));

    // Unknown options and options missing their value end here, with the parser's own wording.
    if (!parser.parse(arguments)) {
        message = parser.errorText();
        return RequestParse::UsageError;
    }
    if (parser.isSet(help)) {
        message = parser.helpText();
        return RequestParse::Answered;
    }
    if (parser.isSet(version)) {
        message = QCoreApplication::applicationName() + QLatin1Char(' ') +
                  QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return RequestParse::Answered;
    }
    // A value that is not a plain integer, such as "2x" or "2.5", leaves isNumber false and is
    // quoted back as given.
    bool isNumber = false;
    const int size = parser.value(dotSize).toInt(&isNumber);
    if (!isNumber || size < kMinDotSize || size > kMaxDotSize) {
        message = QStringLiteral("--dot-size takes a whole number from %1 to %2, not \"%3\"")
                      .arg(kMinDotSize)
                      .arg(kMaxDotSize)
                      .arg(parser.value(dotSize));
        return RequestParse::UsageError;
    }
    if (parser.isSet(reverseBW) && parser.isSet(noReverseBW)) {
        message = QStringLiteral("--reverse-bw and --no-reverse-bw cannot both be given");
        return RequestParse::UsageError;
    }
    if (parser.positionalArguments().isEmpty()) {
        message = QStringLiteral("name at least one recording file");
        return RequestParse::UsageError;
    }
    // Taking one of two would be a guess at which file the user meant.
    if (parser.values(output).size() > 1) {
        message = QStringLiteral("-o OUT may be given once, not %1 times").arg(parser.values(output).size());
        return RequestParse::UsageError;
    }
    // This is reached both when -o is never given and when it is given as an empty string.
    if (parser.value(output).isEmpty()) {
        message = QStringLiteral("say where the result goes: -o OUT");
        return RequestParse::UsageError;
    }
    // The recordings keep the order given, which decides which of two recordings keeps a shared
    // image name in a folder run.
    request.recordings = parser.positionalArguments();
    request.output = parser.value(output);
    request.dotSize = size;
    // With neither flag, or with --reverse-bw, this is true; only --no-reverse-bw makes it false.
    request.reverseBW = !parser.isSet(noReverseBW);
    return RequestParse::Render;
}
