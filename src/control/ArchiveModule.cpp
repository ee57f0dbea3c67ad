/*
 * Loads the archive module once per process and keeps the handler table and any failure text in
 * one function-local state shared by every call. Load tries each path in order and takes the first
 * table that a module's entry function returns. Otherwise it records why nothing could be loaded.
 * Loaded and Problem only read that state. UseLinked sets the table directly, so a later Load
 * returns it without looking at any file.
 */
#include "control/ArchiveModule.h"

#include "archive/ArchiveSettings.h"
#include "shell/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {
// With tried set, Load searches at most once: after a failure, later calls return null at once and
// the problem text stays.
struct ModuleState {
    const ArchiveEntries* entries = nullptr;
    bool tried = false;
    QString problem;
};

ModuleState& State()
{
    static ModuleState state;
    return state;
}

// Beside the program (the build), then in the program's library folder
// (an installation, wherever its prefix is).
QStringList ModulePaths()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return {programFolder.filePath(QString::fromLatin1(ArchiveModuleFile)),
            QDir::cleanPath(programFolder.filePath(QStringLiteral(TQ5_ARCHIVE_MODULE_FROM_PROGRAM) + '/' +
                                                   QString::fromLatin1(ArchiveModuleFile)))};
}
} // namespace

const ArchiveEntries* ArchiveModule::Load()
{
    ModuleState& state = State();
    if (state.entries || state.tried)
        return state.entries;
    state.tried = true;
    QStringList problems;
    for (const QString& path : ModulePaths()) {
        if (!QFileInfo::exists(path))
            continue;
        // Never unloaded: the window's objects and the archive's threads live
        // on code from it until the program ends.
        QLibrary module(path);
        module.setLoadHints(QLibrary::PreventUnloadHint);
        using EntriesFunction = const ArchiveEntries* (*)();
        const auto entries = reinterpret_cast<EntriesFunction>(module.resolve(ArchiveEntriesSymbol));
        // A symbol that resolves to a function returning null is not taken; the next path is
        // tried.
        if (entries && (state.entries = entries()))
            return state.entries;
        problems << module.errorString();
    }
    // With no candidate file present, problems is empty and the text names the file and every path
    // searched; otherwise it holds each loader's error, one a line.
    state.problem =
        problems.isEmpty()
            ? QCoreApplication::translate("ArchiveModule", "%1 was not found in %2")
                  .arg(QString::fromLatin1(ArchiveModuleFile), ModulePaths().join(QStringLiteral(", ")))
            : problems.join('\n');
    return nullptr;
}

const ArchiveEntries* ArchiveModule::Loaded()
{
    return State().entries;
}

QString ArchiveModule::Problem()
{
    return State().problem;
}

void ArchiveModule::UseLinked(const ArchiveEntries* entries)
{
    // tried is left as it is: Load returns this table at once because entries is no longer null.
    State().entries = entries;
}

bool ArchiveModule::SectionHasValues(const IniFile& ini)
{
    return ini.SectionHasValues(QString::fromLatin1(ArchiveSection));
}

QString ArchiveModule::NotLoadedNotice(const QString& problem)
{
    return QCoreApplication::translate(
               "ArchiveModule", "The archive's part of TQ-5 Print could not be loaded, so nothing can be "
                                "sent to the archive; reinstalling the program mends this.\n%1")
        .arg(problem);
}
