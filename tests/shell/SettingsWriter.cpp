// Writes the settings file over and over, as the program does at exit, until
// it is killed: the settings with values that change length from one write
// to the next, then the window's place. Says "w" on standard output once the
// first write is on disk.
#include "shell/IniFile.h"
#include "shell/SettingsFile.h"

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const QString startDir = QString::fromLocal8Bit(argv[1]);
    for (int n = 0;; ++n) {
        IniFile ini(SettingsFilePath(startDir));
        SettingsFileValues values = ReadSettingsFile(ini, startDir);
        values.Settings.Language = n % 5;
        values.Settings.Directory = startDir + "/" + QString(n % 300, 'd');
        WriteSettingsFile(ini, values.Settings, n % 2 == 0);
        ini.WriteInteger("FrmMain", "Top", n);
        ini.WriteInteger("FrmMain", "Left", n);
        QString error;
        if (!ini.UpdateFile(&error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        if (n == 0 && ::write(STDOUT_FILENO, "w", 1) != 1)
            return 1;
    }
}
