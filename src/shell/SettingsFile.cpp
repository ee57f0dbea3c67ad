/*
 * Maps the section Settings of an IniFile to TAppSettings plus the version and the Reverse B/W
 * flag, and maps them back; every key lives in the one section. Reading puts the start folder in
 * as the fallback directory. Writing puts it back in place of an empty directory.
 */
#include "shell/SettingsFile.h"

#include "shell/IniFile.h"

namespace {
const QString Section = QStringLiteral("Settings");

bool ReadFlag(const IniFile& ini, const QString& key, bool fallback)
{
    // A flag is stored as 0 or 1. Any other stored number, 2 or -1 for instance, reads as false,
    // while an absent key yields the fallback's 1 or 0.
    return ini.ReadInteger(Section, key, fallback ? 1 : 0) == 1;
}
} // namespace

QString SettingsFilePath(const QString& startDir)
{
    const QString name = QStringLiteral("TQ5Print.ini");
    // With startDir "/opt/tq5" the path is "/opt/tq5/TQ5Print.ini"; with "/" no second slash is
    // added, giving "/TQ5Print.ini", and an empty startDir gives the bare "TQ5Print.ini".
    return startDir.isEmpty() || startDir.endsWith('/') ? startDir + name : startDir + '/' + name;
}

SettingsFileValues ReadSettingsFile(const IniFile& ini, const QString& startDir)
{
    SettingsFileValues values;
    TAppSettings& settings = values.Settings;
    settings.StartDir = startDir;
    settings.Language = ini.ReadInteger(Section, "Language", 0);
    values.Version = ini.ReadString(Section, "Version", QString());
    // The fallback covers only an absent key; a key present but empty is caught by the check
    // below.
    settings.Directory = ini.ReadString(Section, "Directory", startDir);
    // An empty folder would open the save dialog nowhere in particular.
    if (settings.Directory.isEmpty())
        settings.Directory = startDir;
    settings.PlotDotSize = ini.ReadInteger(Section, "PlotDotSize", 2);
    // Only 0 is replaced, by 1; a negative size is kept as read.
    if (settings.PlotDotSize == 0)
        settings.PlotDotSize = 1;
    settings.CommPort = ini.ReadString(Section, "CommPort", QString());
    values.ReverseBL = ReadFlag(ini, "ReverseBL", true);
    settings.FileFilter = ini.ReadInteger(Section, "FileFilter", 1);
    settings.Debug = ReadFlag(ini, "Debug", false);
    return values;
}

void WriteSettingsFile(IniFile& ini, const TAppSettings& settings, bool reverseBW)
{
    ini.WriteInteger(Section, "Language", settings.Language);
    ini.WriteString(Section, "Directory",
                    settings.Directory.isEmpty() ? settings.StartDir : settings.Directory);
    ini.WriteInteger(Section, "PlotDotSize", settings.PlotDotSize);
    ini.WriteString(Section, "CommPort", settings.CommPort);
    // The flag goes back under the key ReverseBL, the same key ReadSettingsFile reads it from.
    ini.WriteInteger(Section, "ReverseBL", reverseBW ? 1 : 0);
    ini.WriteInteger(Section, "FileFilter", settings.FileFilter);
    ini.WriteInteger(Section, "Debug", settings.Debug ? 1 : 0);
}
