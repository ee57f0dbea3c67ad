#pragma once

#include <QString>

// What the user is told when a file could not be used as asked: a drop
// during a read, a file that is not a recording, a file a second start
// brought, a settings file the program cannot use or could not write, the
// instance lock that could not be made, an autostart entry that could not be
// made or removed. Every text is in the catalogues.
namespace FileNotices {
// A file dropped while the device's recording is on its way.
QString DropDuringRead(const QString& path);
// The same for the file a second start of the program handed over.
QString HandedOverDuringRead(const QString& path);
// A file named, dropped or handed over that is not a complete recording;
// fault as DescribeRecordingFault gives it.
QString RecordingRefused(const QString& path, const QString& fault);
// What a second start says when the program runs already: the file it was
// given has been handed to the running program, or could not be.
QString FileHandedOver(const QString& path);
QString FileNotHandedOver(const QString& path);
// The settings file at start; reason as IniFile::Problem gives it.
QString SettingsUnusable(const QString& path, const QString& reason);
// The settings could not be written at the end of a run; reason names the
// file and why (IniFile::UpdateFile).
QString SettingsNotSaved(const QString& reason);
// The same on standard error, in English, where no box can wait for anyone
// (the session's end, a signal) or besides the box.
void LogSettingsNotSaved(const QString& reason);
// The lock that keeps a second instance from starting could not be made.
QString InstanceLockUnusable(const QString& path, const QString& reason);
// The Startup box could not be followed; reason names the file and why.
QString StartupNotMade(const QString& reason);
QString StartupNotRemoved(const QString& reason);
// A recording received from the device could not be kept as its own file
// (path may be empty when no name could be given).
QString RecordingNotKept(const QString& path, const QString& reason);
} // namespace FileNotices
