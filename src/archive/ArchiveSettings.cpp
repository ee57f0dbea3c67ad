/*
 * Reads, writes and checks section [Archive] from one table that ties each key to a settings
 * member and a rule. ReadArchiveSettings trims and reads every key, settles the transport first
 * because it decides which keys apply, and then checks the others. A value that fails its check is
 * reported as "<Key>: <reason>" and replaced by the default from Defaults, except the URL.
 * ArchiveSettingsFaults runs the same per-row checks on settings from the dialog and adds the
 * checks that tie keys together, such as the login's fields and the certificate pair. Both report
 * nothing while no archive is configured.
 */
#include "archive/ArchiveSettings.h"

#include "archive/DicomValueRules.h"
#include "shell/IniFile.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QProcess>
#include <QUrl>

#include <variant>

namespace {
enum class Rule {
    AETitle,         // required AE title
    OptionalAETitle, // empty: the archive's
    Host,            // empty: no archive
    OptionalHost,    // empty: the archive's
    Port,            // 1-65535
    OptionalPort,    // 0: the archive's
    Flag,            // 0/1
    Modality,        // DICOM code string
    Institution,     // DICOM long string
    File,            // a path, checked where it is used
    Transport,       // DICOM or DICOMweb
    Url,             // the DICOMweb service's base URL
    Authorization,   // None, Basic or Bearer
    User,            // the Basic login's user name
    Command,         // a program and its arguments, run without a shell
};

using Field = std::variant<QString ArchiveSettings::*, int ArchiveSettings::*, bool ArchiveSettings::*>;

struct Row {
    ArchiveSettingKey Public;
    Rule Check;
    Field Member;
};

// A default-constructed settings object; reading and resetting take their defaults from here, not
// from the Default column of the table.
const ArchiveSettings Defaults;

// The one table of section [Archive]: what each key holds, its default, and
// the rule its value follows.
const QList<Row>& Rows()
{
    // Built on the first call; ArchiveSettingKeys, reading, writing and checking all go through it
    // in this order.
    static const QList<Row> rows = {
        {{"StationAE", "TQ5PRINT", "this station's AE title"}, Rule::AETitle, &ArchiveSettings::StationAE},
        {{"Host", "", "the archive's host name or address; empty: no archive"},
         Rule::Host,
         &ArchiveSettings::Host},
        {{"Port", "104", "the archive's DICOM port"}, Rule::Port, &ArchiveSettings::Port},
        {{"CalledAE", "", "the archive's AE title"}, Rule::AETitle, &ArchiveSettings::CalledAE},
        {{"WorklistHost", "", "the worklist's host; empty: the archive's"},
         Rule::OptionalHost,
         &ArchiveSettings::WorklistHost},
        {{"WorklistPort", "0", "the worklist's port; 0: the archive's"},
         Rule::OptionalPort,
         &ArchiveSettings::WorklistPort},
        {{"WorklistAE", "", "the worklist's AE title; empty: the archive's"},
         Rule::OptionalAETitle,
         &ArchiveSettings::WorklistAE},
        {{"Commitment", "0", "1: a recording leaves the outbox only once the archive commits to keeping it"},
         Rule::Flag,
         &ArchiveSettings::Commitment},
        {{"CommitmentPort", "11112", "the port on which this station hears the archive's commitment report"},
         Rule::Port,
         &ArchiveSettings::CommitmentPort},
        {{"Modality", "US", "the modality of the worklist query and of what is sent"},
         Rule::Modality,
         &ArchiveSettings::Modality},
        {{"Institution", "", "the institution name in what is sent"},
         Rule::Institution,
         &ArchiveSettings::Institution},
        {{"Tls", "0", "1: every DICOM connection uses TLS"}, Rule::Flag, &ArchiveSettings::Tls},
        {{"TrustedCertificates", "", "PEM file with the hospital's certificate authority (TLS)"},
         Rule::File,
         &ArchiveSettings::TrustedCertificates},
        {{"Certificate", "", "PEM file with this station's certificate (TLS)"},
         Rule::File,
         &ArchiveSettings::Certificate},
        {{"PrivateKey", "", "PEM file with this station's private key, readable by the user only (TLS)"},
         Rule::File,
         &ArchiveSettings::PrivateKey},
        {{"Transport", "DICOM",
          "DICOM: associations to Host; DICOMweb: HTTPS requests (STOW-RS, QIDO-RS) to Url"},
         Rule::Transport,
         &ArchiveSettings::Transport},
        {{"Url", "", "the DICOMweb service's base URL (https://, or http:// to this computer only)"},
         Rule::Url,
         &ArchiveSettings::Url},
        {{"Authorization", "None", "the DICOMweb login: None, Basic or Bearer"},
         Rule::Authorization,
         &ArchiveSettings::Authorization},
        {{"User", "", "the user name of the Basic login"}, Rule::User, &ArchiveSettings::User},
        {{"PasswordFile", "", "file holding the Basic login's password, readable by the user only"},
         Rule::File,
         &ArchiveSettings::PasswordFile},
        {{"TokenCommand", "", "command that prints the Bearer login's access token; run without a shell"},
         Rule::Command,
         &ArchiveSettings::TokenCommand},
    };
    return rows;
}

QString HostFault(const QString& host)
{
    // Only spaces and control characters are refused; an empty host passes here, and whether an
    // archive exists is left to Configured.
    for (QChar c : host)
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return QCoreApplication::translate("Archive", "holds a space or a control character");
    return {};
}

// The keys each transport leaves unused: their values are neither checked
// nor in the way.
bool Applies(const Row& row, const ArchiveSettings& s)
{
    const QLatin1String key(row.Public.Key);
    static const QStringList dimseOnly = {"Host", "Port", "CalledAE", "Commitment", "CommitmentPort"};
    static const QStringList webOnly = {"Url", "User", "PasswordFile", "TokenCommand"};
    // Under DICOMweb, every key of dimseOnly is skipped except Port and CalledAE, and those two
    // only when a worklist host is given and the worklist's own port or AE title is left to fall
    // back on them. Under DICOM only the web keys are skipped; Transport, Authorization and the
    // worklist keys apply under both.
    if (s.DicomWeb()) {
        // Beside DICOMweb a worklist over DICOM may name its own peer; its
        // port and AE title then fall back on the archive's fields.
        if (!s.WorklistHost.isEmpty() && ((key == QLatin1String("Port") && s.WorklistPort == 0) ||
                                          (key == QLatin1String("CalledAE") && s.WorklistAE.isEmpty())))
            return true;
        return !dimseOnly.contains(key);
    }
    return !webOnly.contains(key);
}

QString Choice(const QString& value, std::initializer_list<const char*> choices)
{
    QStringList names;
    // The match is exact and case-sensitive, which is why reading first brings the file's spelling
    // into line. A miss lists every choice, for example "is not one of DICOM, DICOMweb".
    for (const char* choice : choices) {
        if (value == QLatin1String(choice))
            return {};
        names << QLatin1String(choice);
    }
    return QCoreApplication::translate("Archive", "is not one of %1").arg(names.join(QStringLiteral(", ")));
}

// Why the value of one row cannot be used; empty when it can.
QString Fault(const Row& row, const ArchiveSettings& s)
{
    // A key the current transport leaves unused is never faulted, whatever it holds.
    if (!Applies(row, s))
        return {};
    switch (row.Check) {
    case Rule::Transport:
        return Choice(s.Transport, {ArchiveSettings::TransportDicom, ArchiveSettings::TransportDicomWeb});
    case Rule::Url:
        return UrlFault(s.Url);
    case Rule::Authorization:
        return Choice(s.Authorization,
                      {ArchiveSettings::AuthorizationNone, ArchiveSettings::AuthorizationBasic,
                       ArchiveSettings::AuthorizationBearer});
    case Rule::User:
        // RFC 7617: the user name of a Basic login holds no colon.
        if (s.User.contains(QLatin1Char(':')))
            return QCoreApplication::translate("Archive", "holds a colon");
        for (QChar c : s.User)
            if (c.category() == QChar::Other_Control)
                return QCoreApplication::translate("Archive", "holds a control character");
        return {};
    case Rule::Command:
        // An empty command passes here; ArchiveSettingsFaults asks for one only with a Bearer
        // login. A non-empty command that splits into no words is refused.
        if (!s.TokenCommand.isEmpty() && QProcess::splitCommand(s.TokenCommand).isEmpty())
            return QCoreApplication::translate("Archive", "names no program");
        return {};
    case Rule::AETitle:
        return AETitleFault(s.*std::get<QString ArchiveSettings::*>(row.Member));
    case Rule::OptionalAETitle: {
        const QString& v = s.*std::get<QString ArchiveSettings::*>(row.Member);
        // Empty means the archive's title is used, so only a given value is checked.
        return v.isEmpty() ? QString() : AETitleFault(v);
    }
    case Rule::Host:
    case Rule::OptionalHost:
        return HostFault(s.*std::get<QString ArchiveSettings::*>(row.Member));
    case Rule::Port:
        return PortFault(s.*std::get<int ArchiveSettings::*>(row.Member));
    case Rule::OptionalPort: {
        const int v = s.*std::get<int ArchiveSettings::*>(row.Member);
        // 0 means the archive's port is used; any other value must lie from 1 to 65535.
        return v == 0 ? QString() : PortFault(v);
    }
    case Rule::Modality: {
        const QString& v = s.*std::get<QString ArchiveSettings::*>(row.Member);
        if (v.isEmpty())
            return QCoreApplication::translate("Archive", "is empty");
        return DicomValueRules::Fault(DicomValueRules::Kind::CS, v);
    }
    case Rule::Institution:
        return DicomValueRules::Fault(DicomValueRules::Kind::LO,
                                      s.*std::get<QString ArchiveSettings::*>(row.Member));
    case Rule::Flag:
    // Flags are checked while reading and paths where they are used, so neither has a rule here.
    case Rule::File:
        return {};
    }
    return {};
}

QString Labelled(const char* key, const QString& reason)
{
    // For example "Port: is not a port number from 1 to 65535".
    return QStringLiteral("%1: %2").arg(QLatin1String(key), reason);
}
} // namespace

const QList<ArchiveSettingKey>& ArchiveSettingKeys()
{
    // Copied once from the table, so the dialog and the manual list the keys in the table's order.
    static const QList<ArchiveSettingKey> keys = [] {
        QList<ArchiveSettingKey> list;
        for (const Row& row : Rows())
            list.append(row.Public);
        return list;
    }();
    return keys;
}

QString UrlFault(const QString& text)
{
    if (text.isEmpty())
        return QCoreApplication::translate("Archive", "is empty");
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return QCoreApplication::translate("Archive", "is not an https:// address");
    // A login in the address would stand in the settings file in the clear.
    if (!url.userInfo().isEmpty())
        return QCoreApplication::translate("Archive",
                                           "holds a user name or password; give them as Authorization");
    if (url.hasQuery() || url.hasFragment())
        return QCoreApplication::translate("Archive", "holds a query or fragment");
    if (scheme == QLatin1String("http")) {
        const QHostAddress address(url.host());
        const bool loopback =
            url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || address.isLoopback();
        if (!loopback)
            return QCoreApplication::translate(
                "Archive",
                "uses plain http:// to another computer; only https:// keeps the recordings private");
    }
    return {};
}

QString AETitleFault(const QString& title)
{
    // A title of spaces only counts as empty, but the length limit counts the untrimmed text,
    // spaces included.
    if (title.trimmed().isEmpty())
        return QCoreApplication::translate("Archive", "is empty");
    if (title.size() > 16)
        return QCoreApplication::translate("Archive", "is longer than 16 characters");
    for (QChar c : title) {
        // The backslash separates values in DICOM, so it cannot be part of one.
        if (c == '\\')
            return QCoreApplication::translate("Archive", "holds a backslash");
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return QCoreApplication::translate("Archive", "holds a control character");
        // What passes is printable ASCII from 0x20 to 0x7e, except the backslash.
        if (c.unicode() > 0x7e)
            return QCoreApplication::translate(
                "Archive", "holds a character other than plain letters, digits and signs");
    }
    return {};
}

QString PortFault(int port)
{
    if (port < 1 || port > 65535)
        return QCoreApplication::translate("Archive", "is not a port number from 1 to 65535");
    return {};
}

ArchiveSettingsRead ReadArchiveSettings(const IniFile& ini)
{
    ArchiveSettingsRead read;
    ArchiveSettings& s = read.Settings;
    // The flag rows are checked while they are read and never added to checked; every other row is
    // read first and checked only once all values are known.
    const QString section = QLatin1String(ArchiveSection);
    QList<const Row*> checked;
    for (const Row& row : Rows()) {
        const QString key = QLatin1String(row.Public.Key);
        if (auto text = std::get_if<QString ArchiveSettings::*>(&row.Member)) {
            s.** text = ini.ReadString(section, key, Defaults.**text).trimmed();
        } else if (auto number = std::get_if<int ArchiveSettings::*>(&row.Member)) {
            // A value that is no number at all reads as one out of range, so
            // it is reported rather than quietly taken as the default.
            const QString raw = ini.ReadString(section, key, QString());
            // An empty or missing value takes the default. Anything else is read with -1 as the
            // fallback, so "abc" becomes -1, fails the port check and is reported, and the default
            // 104 then takes its place.
            s.** number = raw.trimmed().isEmpty() ? Defaults.**number : ini.ReadInteger(section, key, -1);
        } else {
            const int value =
                ini.ReadInteger(section, key, Defaults.*std::get<bool ArchiveSettings::*>(row.Member));
            // Only 1 reads as true. A value such as 2 reads as false and is reported.
            s.*std::get<bool ArchiveSettings::*>(row.Member) = value == 1;
            if (value != 0 && value != 1)
                read.Faults.append(
                    Labelled(row.Public.Key, QCoreApplication::translate("Archive", "is neither 0 nor 1")));
            continue;
        }
        checked.append(&row);
    }
    // The file's spelling of a choice may differ in case only.
    for (QString* choice : {&s.Transport, &s.Authorization})
        for (const char* name : {ArchiveSettings::TransportDicom, ArchiveSettings::TransportDicomWeb,
                                 ArchiveSettings::AuthorizationNone, ArchiveSettings::AuthorizationBasic,
                                 ArchiveSettings::AuthorizationBearer})
            if (choice->compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                *choice = QLatin1String(name);
    // The transport decides which keys are used, so it is checked first.
    if (const QString fault =
            Choice(s.Transport, {ArchiveSettings::TransportDicom, ArchiveSettings::TransportDicomWeb});
        !fault.isEmpty()) {
        read.Faults.append(Labelled("Transport", fault));
        // Resetting to DICOM before the other checks makes Applies and Configured judge the other
        // keys under a known transport.
        s.Transport = Defaults.Transport;
    }
    for (const Row* row : checked) {
        // With no archive nothing is checked. The Transport row is skipped because it was settled
        // above.
        if (!s.Configured() || row->Check == Rule::Transport)
            continue;
        if (const QString fault = Fault(*row, s); !fault.isEmpty()) {
            read.Faults.append(Labelled(row->Public.Key, fault));
            // What cannot be used is not used: the default takes its place,
            // and a required value left empty keeps the archive unusable. A
            // faulty URL stays, so the archive is refused with its reason
            // rather than quietly taken for none.
            if (row->Check != Rule::Url)
                std::visit([&](auto member) { s.*member = Defaults.*member; }, row->Member);
        }
    }
    if (!s.Configured())
        read.Faults.clear();
    return read;
}

void WriteArchiveSettings(IniFile& ini, const ArchiveSettings& s)
{
    const QString section = QLatin1String(ArchiveSection);
    for (const Row& row : Rows()) {
        const QString key = QLatin1String(row.Public.Key);
        // Every key is written, used by the transport or not, with flags as 1 or 0, and nothing is
        // checked here.
        if (auto text = std::get_if<QString ArchiveSettings::*>(&row.Member))
            ini.WriteString(section, key, s.**text);
        else if (auto number = std::get_if<int ArchiveSettings::*>(&row.Member))
            ini.WriteInteger(section, key, s.**number);
        else
            ini.WriteInteger(section, key, s.*std::get<bool ArchiveSettings::*>(row.Member) ? 1 : 0);
    }
}

QStringList ArchiveSettingsFaults(const ArchiveSettings& s)
{
    QStringList faults;
    // Empty for no archive, matching what the dialog expects.
    if (!s.Configured())
        return faults;
    for (const Row& row : Rows()) {
        // The listener's port matters only while commitment is on.
        if (row.Public.Key == QLatin1String("CommitmentPort") && !s.Commitment)
            continue;
        // Unlike reading, the Transport row is checked here too, since settings from the dialog
        // have not passed through the case fix.
        if (const QString fault = Fault(row, s); !fault.isEmpty())
            faults.append(Labelled(row.Public.Key, fault));
    }
    if (s.DicomWeb()) {
        const auto needed = [&](const char* key, const char* with) {
            faults.append(Labelled(
                key,
                QCoreApplication::translate("Archive", "is needed for %1 login").arg(QLatin1String(with))));
        };
        // The login keys are checked one by one, so a Basic login with neither a user nor a
        // password file gives two lines.
        if (s.Authorization == QLatin1String(ArchiveSettings::AuthorizationBasic)) {
            if (s.User.isEmpty())
                needed("User", ArchiveSettings::AuthorizationBasic);
            if (s.PasswordFile.isEmpty())
                needed("PasswordFile", ArchiveSettings::AuthorizationBasic);
        } else if (s.Authorization == QLatin1String(ArchiveSettings::AuthorizationBearer) &&
                   s.TokenCommand.isEmpty()) {
            needed("TokenCommand", ArchiveSettings::AuthorizationBearer);
        }
        // A station certificate without its key, or a key without its certificate, is reported
        // under the one that is missing.
        if (s.Certificate.isEmpty() != s.PrivateKey.isEmpty())
            faults.append(Labelled(s.Certificate.isEmpty() ? "Certificate" : "PrivateKey",
                                   QCoreApplication::translate(
                                       "Archive", "is needed with the other of Certificate and PrivateKey")));
    }
    // TLS concerns the DICOM associations only, so these checks apply only when a worklist is
    // asked over DICOM; that is always so with the DICOM transport.
    if (s.Tls && s.DimseWorklist()) {
        if (s.TrustedCertificates.isEmpty())
            faults.append(
                Labelled("TrustedCertificates", QCoreApplication::translate("Archive", "is needed for TLS")));
        if (s.Certificate.isEmpty() != s.PrivateKey.isEmpty())
            faults.append(Labelled(s.Certificate.isEmpty() ? "Certificate" : "PrivateKey",
                                   QCoreApplication::translate(
                                       "Archive", "is needed with the other of Certificate and PrivateKey")));
    }
    return faults;
}
