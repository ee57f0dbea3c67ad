#pragma once

#include "shell/AppSettings.h"

#include <QString>

class IniFile;

// The settings file "TQ5Print.ini" in the start folder: its section
// "Settings", read once at start and written once at exit.

// StartDir + "/TQ5Print.ini"; at the root "/TQ5Print.ini".
QString SettingsFilePath(const QString& startDir);

// What the section "Settings" holds, with every default in place.
struct SettingsFileValues {
    TAppSettings Settings;
    // Shown after the window caption; only read, never written.
    QString Version;
    // Reverse B/W, kept in the file as "ReverseBL".
    bool ReverseBL = true;
};

// Reads the seven keys. Only exactly 1 counts as true; a PlotDotSize of 0 is
// taken as 1 while any other value (a negative one too) stays; Language is
// taken as it stands, so a value outside 0..4 is kept and written back.
SettingsFileValues ReadSettingsFile(const IniFile& ini, const QString& startDir);

// Writes the seven keys in the order Language, Directory, PlotDotSize,
// CommPort, ReverseBL, FileFilter, Debug; Version is left alone.
void WriteSettingsFile(IniFile& ini, const TAppSettings& settings, bool reverseBW);
