#pragma once

#include <QString>

#include <map>

class IniFile;
class QWidget;

// Remembers where windows stood, in the settings file: one section per window,
// named after its object name ("FrmMain"), with the keys Top and Left of the
// window's outer corner. Size and state are not kept: Height, Width and
// WindowState lines are neither read nor removed. A store is made for one
// load or one save over the settings file and dropped; what a save needs to
// know about the run in between stays with the window (FormPositionTracker).
class TFormPlacement {
public:
    explicit TFormPlacement(IniFile& ini);

    // Registers a window under its object name, once per name; a window
    // without a name has no section and is left out.
    void Add(QWidget* form);
    // Puts every window whose Top and Left are both stored at that place, or
    // in the middle of the primary screen where its title bar could not be
    // grabbed on any screen; otherwise the window manager places it.
    void Load();
    // Writes every window's position (PositionToWrite) into the INI file.
    void Save();

private:
    IniFile& ini_;
    // By name, in ordinal order of the names.
    std::map<QString, QWidget*> forms_;
};
