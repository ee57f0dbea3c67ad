#pragma once

#include <QString>

class IniFile;
class TFrmMain;

// The main window's handlers of the hospital's archive (FrmMainArchive.cpp)
// are built into a module of their own, with the archive and the libraries
// it needs (DCMTK, OpenSSL): a start without an archive loads none of them,
// and a start with one loads them once the window is shown. The window calls
// those handlers only through this table; the module hands it out under
// ArchiveEntriesSymbol.
struct ArchiveEntries {
    void (TFrmMain::*LoadArchiveSettings)(const IniFile& ini);
    void (TFrmMain::*ButtonArchiveClick)();
    void (TFrmMain::*ButtonSendClick)();
    void (TFrmMain::*UpdateSendButton)();
};

inline constexpr const char* ArchiveEntriesSymbol = "tq5_archive_entries";
// The module's file, beside the program in the build and in the program's
// library folder when installed.
inline constexpr const char* ArchiveModuleFile = "tq5print-archive.so";

namespace ArchiveModule {
// The handlers; the first call loads the module. Null when it cannot be
// loaded, with the reason in Problem().
const ArchiveEntries* Load();
// The handlers when they are loaded already (or linked in); null otherwise.
const ArchiveEntries* Loaded();
QString Problem();
// Where the handlers are linked into the program (the tests), that table
// stands in for the module.
void UseLinked(const ArchiveEntries* entries);
// Whether section [Archive] of the settings holds any value: only then can
// the archive be set up, and the module is loaded at start.
bool SectionHasValues(const IniFile& ini);
// The module could not be loaded, in words for the user.
QString NotLoadedNotice(const QString& problem);
} // namespace ArchiveModule
