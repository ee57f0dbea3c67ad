#include "RenderProgram.h"

#include "RenderJob.h"
#include "RenderRequest.h"

#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

int RunRenderProgram(int argc, char** argv)
{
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
