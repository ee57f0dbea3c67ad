/*
 * Builds the user-facing notices about files that could not be used as asked. Each function hands
 * a fixed English text to Text, which looks it up in the "FileNotices" context, and then fills its
 * %1 and %2 with the path, fault or reason it was given. No state is kept between calls.
 * LogSettingsNotSaved is the exception: it prints to standard error and returns nothing.
 */
#include "control/FileNotices.h"

#include <QCoreApplication>

#include <cstdio>

namespace {
// The texts are marked where they are written, so that lupdate finds them.
QString Text(const char* text)
{
    // The context here must match the one passed to QT_TRANSLATE_NOOP, or the lookup misses. A
    // text with no catalogue entry comes back unchanged, so a run without a catalogue shows the
    // English.
    return QCoreApplication::translate("FileNotices", text);
}
} // namespace

QString FileNotices::DropDuringRead(const QString& path)
{
    // QT_TRANSLATE_NOOP only marks the text for extraction; the lookup itself happens in Text. The
    // adjacent literals join into one source text, so changing where a line wraps or a space sits
    // changes the catalogue key.
    return Text(QT_TRANSLATE_NOOP("FileNotices", "A waveform is being read from the device. The dropped file "
                                                 "%1 was not opened; drop it again "
                                                 "once the waveform is shown."))
        .arg(path);
}

QString FileNotices::HandedOverDuringRead(const QString& path)
{
    return Text(QT_TRANSLATE_NOOP("FileNotices",
                                  "A waveform is being read from the device. The file %1, given to "
                                  "TQ-5 Print when it was started again, was not opened; open it "
                                  "again once the waveform is shown."))
        .arg(path);
}

QString FileNotices::RecordingRefused(const QString& path, const QString& fault)
{
    // The two-argument arg fills %1 and %2 in one pass, so a path such as "/tmp/a%2.rec" keeps its
    // "%2" rather than receiving the fault, as chained arg calls would.
    return Text(QT_TRANSLATE_NOOP("FileNotices", "%1: %2.\nThe file was not opened as a recording; "
                                                 "the waveform shown stays as it was."))
        .arg(path, fault);
}

QString FileNotices::FileHandedOver(const QString& path)
{
    return Text(QT_TRANSLATE_NOOP("FileNotices",
                                  "TQ-5 Print is already running. The file %1 was handed to it "
                                  "and opens in its window."))
        .arg(path);
}

QString FileNotices::FileNotHandedOver(const QString& path)
{
    return Text(QT_TRANSLATE_NOOP("FileNotices",
                                  "TQ-5 Print is already running, but it did not answer: the file "
                                  "%1 was not opened. Drop it on its window."))
        .arg(path);
}

QString FileNotices::SettingsUnusable(const QString& path, const QString& reason)
{
    return Text(QT_TRANSLATE_NOOP(
                    "FileNotices",
                    "%1: %2\nThe settings in this file cannot be used: TQ-5 Print starts with its default "
                    "settings and will not write over the file."))
        .arg(path, reason);
}

QString FileNotices::SettingsNotSaved(const QString& reason)
{
    // With the reason "x.ini: denied", the reason stands on its own line between the two
    // sentences.
    return Text(QT_TRANSLATE_NOOP("FileNotices", "The settings were not saved:\n%1\nTQ-5 Print ends; the "
                                                 "file is left as it was."))
        .arg(reason);
}

void FileNotices::LogSettingsNotSaved(const QString& reason)
{
    // The text never goes through translate, so it stays English. qPrintable's bytes last only for
    // this statement.
    std::fprintf(stderr, "tq5print: the settings were not saved: %s\n", qPrintable(reason));
}

QString FileNotices::InstanceLockUnusable(const QString& path, const QString& reason)
{
    return Text(QT_TRANSLATE_NOOP("FileNotices",
                                  "%1: %2\nTQ-5 Print cannot tell whether it is already running. It "
                                  "starts anyway; start it only once."))
        .arg(path, reason);
}

QString FileNotices::StartupNotMade(const QString& reason)
{
    return Text(QT_TRANSLATE_NOOP("FileNotices", "TQ-5 Print could not be set to start at log-in:\n%1"))
        .arg(reason);
}

QString FileNotices::StartupNotRemoved(const QString& reason)
{
    return Text(QT_TRANSLATE_NOOP("FileNotices", "TQ-5 Print could not be kept from starting at log-in:\n%1"))
        .arg(reason);
}

QString FileNotices::RecordingNotKept(const QString& path, const QString& reason)
{
    // An empty path leaves an empty line between the first sentence and the reason.
    return Text(QT_TRANSLATE_NOOP(
                    "FileNotices",
                    "The recording received from the device could not be kept as a file:\n%1\n%2\n"
                    "It is still shown: save it before you clear it or close the window."))
        .arg(path, reason);
}
