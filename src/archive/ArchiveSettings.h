#pragma once

#include <QString>
#include <QStringList>

class IniFile;

// What the program needs to know to reach the hospital's archive: section
// [Archive] of TQ5Print.ini. The keys, their defaults and their rules are one
// table in ArchiveSettings.cpp (ArchiveSettingKeys) that the reading, the
// writing, the tests and the manual follow.
struct ArchiveSettings {
    QString StationAE = QStringLiteral("TQ5PRINT");
    // How recordings reach the archive: TransportDicom (associations to
    // Host) or TransportDicomWeb (HTTPS requests to Url).
    QString Transport = QLatin1String(TransportDicom);
    QString Host; // empty: no archive over DICOM, the window is as without one
    int Port = 104;
    QString CalledAE;
    QString WorklistHost; // empty: the archive's
    int WorklistPort = 0; // 0: the archive's
    QString WorklistAE;   // empty: the archive's
    bool Commitment = false;
    int CommitmentPort = 11112;
    QString Modality = QStringLiteral("US");
    QString Institution;
    // TLS for every association made or taken (see the user guide).
    bool Tls = false;
    QString TrustedCertificates; // PEM file: the hospital's certificate authority
    QString Certificate;         // PEM file: this station's certificate, for archives that ask for one
    QString PrivateKey;          // PEM file: its key, readable by the user only
    // DICOMweb: the service's base URL and the login (see the user guide).
    QString Url; // empty: no archive over DICOMweb
    QString Authorization = QLatin1String(AuthorizationNone);
    QString User;
    QString PasswordFile; // the Basic login's password, readable by the user only
    QString TokenCommand; // prints the Bearer token; run without a shell

    static constexpr const char* TransportDicom = "DICOM";
    static constexpr const char* TransportDicomWeb = "DICOMweb";
    static constexpr const char* AuthorizationNone = "None";
    static constexpr const char* AuthorizationBasic = "Basic";
    static constexpr const char* AuthorizationBearer = "Bearer";

    bool DicomWeb() const { return Transport == QLatin1String(TransportDicomWeb); }
    bool Configured() const { return DicomWeb() ? !Url.isEmpty() : !Host.isEmpty(); }
    // Whether a worklist is asked over DICOM: always with that transport,
    // and beside DICOMweb when a worklist host is given.
    bool DimseWorklist() const { return !DicomWeb() || !WorklistHost.isEmpty(); }
    // The worklist's peer: its own fields where given, else the archive's.
    QString EffectiveWorklistHost() const { return WorklistHost.isEmpty() ? Host : WorklistHost; }
    int EffectiveWorklistPort() const { return WorklistPort == 0 ? Port : WorklistPort; }
    QString EffectiveWorklistAE() const { return WorklistAE.isEmpty() ? CalledAE : WorklistAE; }

    bool operator==(const ArchiveSettings&) const = default;
};

// One key of section [Archive], as the file, the dialog and the manual name it.
struct ArchiveSettingKey {
    const char* Key;
    const char* Default; // as written in the file; "" for none
    const char* Meaning; // one line for the manual
};
// Every key of section [Archive], in the order the file and the manual list them.
const QList<ArchiveSettingKey>& ArchiveSettingKeys();

inline constexpr const char* ArchiveSection = "Archive";

// Why a value cannot be used, in words (translated), or empty when it can.
QString AETitleFault(const QString& title);
QString PortFault(int port);
// Why a DICOMweb base URL cannot be used: not http(s), plain http to a host
// other than this computer, a login inside the URL, a query or fragment.
QString UrlFault(const QString& url);

struct ArchiveSettingsRead {
    ArchiveSettings Settings;
    // "<Key>: <reason>" for each value in the file that cannot be used; such
    // a value is read as its default, and a faulty Host, CalledAE or
    // StationAE leaves the archive unusable until the setup is mended.
    QStringList Faults;
};
ArchiveSettingsRead ReadArchiveSettings(const IniFile& ini);
// Writes every key of section [Archive]; the caller puts the file in place.
void WriteArchiveSettings(IniFile& ini, const ArchiveSettings& settings);
// "<Key>: <reason>" for each value the archive cannot work with; the dialog
// refuses to keep settings while this is not empty. Empty for no archive.
QStringList ArchiveSettingsFaults(const ArchiveSettings& settings);
