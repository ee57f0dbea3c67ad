#include "RenderProgram.h"

#include "RenderJob.h"
#include "RenderRequest.h"

#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

namespace {
// The renderer runs from scripts, cron and ssh sessions: what it prints is its
// own messages only. The toolkit's remarks on the session it finds (no
// runtime folder outside a desktop session, for one) say nothing about the
// recordings and would read as failures; only a fatal one is shown.
void ToolkitMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "tq5print-render: %s\n", qPrintable(text));
}
} // namespace

int RunRenderProgram(int argc, char** argv)
{
    qInstallMessageHandler(ToolkitMessage);
    // Drawing text into images needs the GUI application, not a display.
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("tq5print-render"));
    QGuiApplication::setApplicationVersion(QStringLiteral(TQ5_VERSION));
    QTextStream out(stdout);
    QTextStream errors(stderr);

    RenderRequest request;
    QString message;
    switch (ParseRenderArguments(QGuiApplication::arguments(), request, message)) {
    case RequestParse::Answered:
        out << message;
        return RenderExit::Done;
    case RequestParse::UsageError:
        errors << "tq5print-render: " << message << "\n"
               << "Try 'tq5print-render --help' for more information." << Qt::endl;
        return RenderExit::Usage;
    case RequestParse::Render:
        break;
    }
    return RunRender(request, errors);
}
