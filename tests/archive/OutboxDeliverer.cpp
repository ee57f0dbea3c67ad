// Delivers what waits in an outbox to an archive, then ends: a program that
// tests kill with SIGKILL at any moment of a delivery.
// Usage: tq5_outbox_deliverer <outbox> <host> <port> <called AE>
//        tq5_outbox_deliverer <outbox> <DICOMweb URL>
#include "archive/ArchiveService.h"
#include "archive/Outbox.h"

#include <QCoreApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    ArchiveSettings settings;
    if (args.size() == 3) {
        settings.Transport = ArchiveSettings::TransportDicomWeb;
        settings.Url = args[2];
    } else if (args.size() == 5) {
        settings.Host = args[2];
        settings.Port = args[3].toInt();
        settings.CalledAE = args[4];
    } else {
        return 2;
    }
    ArchiveService service(settings, args[1]);
    QObject::connect(&service, &ArchiveService::StatusChanged, &app, [&](const ArchiveStatus&) {
        if (Outbox(args[1]).Count() == 0)
            app.exit(0);
    });
    QTimer::singleShot(30000, &app, [&] { app.exit(1); });
    return app.exec();
}
