#pragma once

#include <QString>

// The user's settings as the main window holds them; the keys of the
// settings file carry the same names.
struct TAppSettings {
    QString StartDir;    // the folder the program was started in
    int Language = 0;    // 0 ENGLISH, 1 DEUTSCH, 2 ESPANOL, 3 FRANCAIS, 4 ITALIANO
    QString Directory;   // the folder the save dialog opens in
    int PlotDotSize = 2; // image pixels per picture pixel
    QString CommPort;    // "COM5"; empty while no port is chosen
    int FileFilter = 1;  // 1 PNG, 2 BMP, 3 JPG, 4 the recording as text
    bool Debug = false;  // kept and written back, consulted by nothing
};
