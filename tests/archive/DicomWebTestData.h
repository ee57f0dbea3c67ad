#pragma once
// What the DICOMweb checks share: recordings put into an outbox as Send puts
// them, and a real Orthanc with its DICOMweb plugin, behind a TLS front
// where a check needs HTTPS.
#include "ArchiveTestData.h"
#include "OrthancFixture.h"
#include "TestCertificates.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include "archive/DicomUid.h"
#include "archive/ObjectBuilder.h"
#include "archive/Outbox.h"

#include <QFile>

namespace DicomWebTestData {
// A recording of this request put in the outbox; its SOP Instance UID.
inline QString Put(const QString& outbox, const SendRequest& request = ArchiveTestData::HandEntered())
{
    ObjectFacts facts;
    facts.Request = request;
    facts.StationAE = "TQ5PRINT";
    facts.Modality = "US";
    facts.StudyInstanceUID = NewDicomUid();
    facts.SeriesInstanceUID = NewDicomUid();
    facts.SOPInstanceUID = NewDicomUid();
    facts.Created = QDateTime::currentDateTime();
    const BuiltObject built = BuildObject(facts);
    if (!built.Fault.isEmpty() || !Outbox(outbox).Put(facts.SOPInstanceUID, built.File).isEmpty())
        return {};
    return facts.SOPInstanceUID;
}

// A file of this user only, holding text (a password, a token command's script).
inline QString PrivateFile(const QString& path, const QByteArray& text,
                           QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner)
{
    TestFiles::Write(path, text);
    QFile::setPermissions(path, mode);
    return path;
}

inline OrthancFixture::Options WebOptions()
{
    OrthancFixture::Options options;
    options.DicomWeb = true;
    return options;
}
} // namespace DicomWebTestData
