#include "render/RenderProgram.h"

#include <QByteArray>
#include <QtGlobal>

int main(int argc, char** argv)
{
    // The renderer shows no window: it runs the same without a display (in a
    // terminal over ssh, from a script) unless a platform is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    return RunRenderProgram(argc, argv);
}
