/*
 * Builds the fixed inputs that the archive tests send and compare against. These are a pixel
 * buffer, a scheduled worklist item with its Latin-1 worklist text, and send requests that wrap a
 * patient choice. It also provides a runner for the dciodvfy checker. Request fills every
 * SendRequest field the same way, so tests differ only in the PatientChoice they pass. HandEntered
 * gives a choice with no worklist item, and ScheduledMueller's item can be paired with its own
 * patient for a worklist choice.
 */
#pragma once

#include "archive/Patient.h"

#include <QByteArray>
#include <QDate>
#include <QProcess>
#include <QString>

// What the archive tests send and check.
namespace ArchiveTestData {
// A 320 x 240 picture that holds every byte value, in no simple order.
inline QByteArray Picture()
{
    // 320 × 240 = 76800 bytes, one per pixel, zeroed first and then all overwritten by the loop.
    QByteArray pixels(320 * 240, '\0');
    for (int i = 0; i < pixels.size(); ++i)
        pixels[i] = char((i * 7 + i / 320) & 0xff);
    return pixels;
}

inline WorklistItem ScheduledMueller()
{
    WorklistItem item;
    item.Patient.FamilyName = QStringLiteral("MÜLLER");
    item.Patient.GivenName = QStringLiteral("Jürgen");
    item.Patient.PatientID = "P-1001";
    item.Patient.BirthDate = QDate(1961, 4, 3);
    item.Patient.Sex = "M";
    item.AccessionNumber = "ACC42";
    item.StudyInstanceUID = "1.2.826.0.1.3680043.2.1125.1.42";
    item.RequestedProcedureID = "RP7";
    item.RequestedProcedureDescription = QStringLiteral("Doppler Beinvenen");
    item.ScheduledProcedureStepID = "SPS7";
    item.ScheduledProcedureStepDescription = "Doppler";
    return item;
}

// The worklist entry of ScheduledMueller() for the given day, as dump2dcm
// text in Latin-1, as many hospital systems still keep them.
inline QByteArray LatinWorklist(const QDate& day)
{
    // The text mirrors ScheduledMueller field by field. It declares the ISO_IR 100 character set,
    // so the name is written as single-byte Latin-1 bytes rather than UTF-8. The scheduled step is
    // one item of the (0040,0100) sequence, bracketed by the item and delimiter lines.
    QByteArray text = "(0008,0005) CS [ISO_IR 100]\n"
                      "(0008,0050) SH [ACC42]\n"
                      "(0010,0010) PN [M\xdcLLER^J\xfcrgen]\n"
                      "(0010,0020) LO [P-1001]\n"
                      "(0010,0030) DA [19610403]\n"
                      "(0010,0040) CS [M]\n"
                      "(0020,000d) UI [1.2.826.0.1.3680043.2.1125.1.42]\n"
                      "(0032,1060) LO [Doppler Beinvenen]\n"
                      "(0040,1001) SH [RP7]\n"
                      "(0040,0100) SQ\n"
                      "(fffe,e000) -\n"
                      "(0008,0060) CS [US]\n"
                      "(0040,0001) AE [TQ5PRINT]\n"
                      "(0040,0002) DA [";
    // The scheduled date is the only part taken from the caller, formatted as yyyyMMdd.
    text += day.toString("yyyyMMdd").toLatin1();
    text += "]\n(0040,0003) TM [140000]\n"
            "(0040,0007) LO [Doppler]\n"
            "(0040,0009) SH [SPS7]\n"
            "(fffe,e00d) -\n"
            "(fffe,e0dd) -\n";
    return text;
}

inline SendRequest Request(const PatientChoice& choice)
{
    SendRequest r;
    r.Choice = choice;
    r.Side = Laterality::Left;
    r.Note = QStringLiteral("Stenose? Kontrolle in 3 Monaten");
    // Every request carries the same Picture(), so a stored frame can be compared byte for byte.
    r.Pixels = Picture();
    // The acquisition time is fixed, so only the patient choice differs between requests.
    r.Acquired = QDateTime(QDate(2026, 12, 17), QTime(14, 6, 0));
    r.DeviceInfo = "4952545135010200";
    return r;
}

// The default ID is "H-1"; tests pass another ID when they need a second, distinct recording.
inline SendRequest HandEntered(const QString& id = "H-1")
{
    PatientChoice choice;
    choice.Patient.FamilyName = "DOE";
    choice.Patient.GivenName = "Jane";
    choice.Patient.PatientID = id;
    return Request(choice);
}

// dciodvfy's errors on a file ("Error - ..." lines); empty when it found none.
inline QString DciodvfyErrors(const QString& path)
{
    QProcess dciodvfy;
    // Merging the channels reads errors whether dciodvfy writes them to stdout or stderr.
    dciodvfy.setProcessChannelMode(QProcess::MergedChannels);
    dciodvfy.start("dciodvfy", {path});
    // A run that does not finish within 30 s, or that crashes, returns a non-empty message, so a
    // caller that treats empty as passing fails.
    if (!dciodvfy.waitForFinished(30000) || dciodvfy.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("dciodvfy did not run: ") + dciodvfy.errorString();
    QStringList errors;
    // Only lines beginning with "Error" are kept; warnings and other output are dropped.
    for (const QString& line : QString::fromLocal8Bit(dciodvfy.readAll()).split('\n'))
        if (line.startsWith("Error"))
            errors.append(line);
    return errors.join('\n');
}
} // namespace ArchiveTestData
