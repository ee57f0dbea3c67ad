#include "control/SerialAccessNotice.h"

#include <QCoreApplication>

QString SerialAccessNotice::Text(const QString& port, const QString& node)
{
    // The udev rule ships with the program's package; "dialout" is the
    // group that owns serial ports on Debian and its kin.
    return QCoreApplication::translate(
               "SerialAccessNotice",
               "TQ-5 Print is not allowed to open the serial port %1 (%2).\n"
               "Ask the administrator to install the udev rule of TQ-5 Print, then plug the device in "
               "again; or ask to be added to the group \"dialout\", then log in again.")
        .arg(port, node);
}
