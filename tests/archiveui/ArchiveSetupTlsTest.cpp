// TLS in the archive's setup dialog: the PEM files are checked when OK is
// pressed (a key others may read, a key behind a passphrase, a file that
// cannot be read are refused with the reason), and Test says which TLS
// failure it met against a real archive.
#include "NamedRows.h"
#include "OrthancFixture.h"
#include "TestCertificates.h"
#include "TestEnvironment.h"
#include "archive/ArchiveService.h"
#include "archiveui/ArchiveSetupDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

// One set of certificates serves the whole suite; every test opens its own dialog with its own
// service.
class ArchiveSetupTls : public ::testing::Test {
protected:
    // Made once per suite because each run of openssl is slow; certificates_ and error_ are static
    // so every test sees them.
    static void SetUpTestSuite()
    {
        QString error;
        certificates_ = TestCertificates::Make(TestEnvironment::NewFolder("certificates"), error);
        error_ = error;
    }
    // If openssl failed, every test stops here with openssl's message instead of failing on a
    // missing file.
    void SetUp() override { ASSERT_FALSE(certificates_.Folder.isEmpty()) << error_.toStdString(); }

    // A copy of a key with the given permissions, as a user would keep it.
    static QString KeyCopy(const QString& name, QFile::Permissions permissions)
    {
        // A new folder for each copy, so copies with different permissions never share a path.
        const QString path = TestEnvironment::NewFolder("key") + "/station.key";
        QFile::copy(certificates_.Key(name), path);
        QFile::setPermissions(path, permissions);
        return path;
    }

    void Open(const ArchiveSettings& settings)
    {
        // The dialog gets a service that outlives it: dialog is declared after service, so it is
        // destroyed first.
        dialog = std::make_unique<ArchiveSetupDialog>(settings, service.get());
        dialog->show();
    }
    QLineEdit* Field(const char* key) { return dialog->findChild<QLineEdit*>(key); }
    QLabel* Label(const char* name) { return dialog->findChild<QLabel*>(name); }
    void Fill(const QString& trusted, const QString& certificate, const QString& key)
    {
        // TLS is switched on first, since the file fields are disabled while it is off.
        dialog->findChild<QCheckBox*>("Tls")->setChecked(true);
        Field("TrustedCertificates")->setText(trusted);
        Field("Certificate")->setText(certificate);
        Field("PrivateKey")->setText(key);
    }

    static TestCertificates certificates_;
    static QString error_;
    std::unique_ptr<ArchiveService> service =
        std::make_unique<ArchiveService>(ArchiveSettings{}, TestEnvironment::NewFolder("outbox"));
    std::unique_ptr<ArchiveSetupDialog> dialog;
};
// Out-of-class definitions of the static members.
TestCertificates ArchiveSetupTls::certificates_;
QString ArchiveSetupTls::error_;

ArchiveSettings Reachable()
{
    ArchiveSettings s;
    s.Host = QStringLiteral("pacs.example.org");
    s.CalledAE = QStringLiteral("PACS");
    return s;
}

// The permissions a private key needs to be accepted: readable and writable by its owner only.
constexpr QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

TEST_F(ArchiveSetupTls, ShowsTheFilesGreyedWhileTlsIsOffAndKeepsWhatIsChosen)
{
    ArchiveSettings given = Reachable();
    given.TrustedCertificates = certificates_.Pem("ca");
    Open(given);
    // With TLS off, the files are shown but greyed, Browse too, and the stored path stays in its
    // field.
    EXPECT_FALSE(dialog->findChild<QCheckBox*>("Tls")->isChecked());
    EXPECT_EQ(Field("TrustedCertificates")->text(), certificates_.Pem("ca"));
    for (const char* key : {"TrustedCertificates", "Certificate", "PrivateKey"})
        EXPECT_FALSE(Field(key)->isEnabled()) << key;
    EXPECT_FALSE(dialog->findChild<QPushButton*>("ButtonBrowse")->isEnabled());

    const QString key = KeyCopy("client", OwnerOnly);
    Fill(certificates_.Pem("ca"), certificates_.Pem("client"), key);
    EXPECT_TRUE(Field("PrivateKey")->isEnabled());
    dialog->findChild<QPushButton*>("ButtonOK")->click();
    ASSERT_EQ(dialog->result(), QDialog::Accepted) << Label("LabelFaults")->text().toStdString();
    // TrustedCertificates comes from given, with the same authority file that Fill typed again.
    ArchiveSettings expected = given;
    expected.Tls = true;
    expected.Certificate = certificates_.Pem("client");
    expected.PrivateKey = key;
    EXPECT_EQ(dialog->Settings(), expected);
}

// The one Browse button fills the file field the user was in last, with the
// file chosen in the file dialog.
TEST_F(ArchiveSetupTls, BrowseFillsTheFileFieldLastInUse)
{
    Open(Reachable());
    dialog->findChild<QCheckBox*>("Tls")->setChecked(true);
    Field("TrustedCertificates")->setText(certificates_.Pem("ca"));
    // A focus-in event sent straight to the Certificate field makes it the field last in use
    // without needing an active window.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(Field("Certificate"), &focusIn);

    bool answered = false;
    QTimer answer;
    // Every 50 ms the timer looks for a visible file dialog among the top-level windows and
    // answers it, since Browse blocks until that dialog closes.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* files = qobject_cast<QFileDialog*>(window); files && files->isVisible()) {
                // Typed as a user would, and Return.
                auto* name = files->findChild<QLineEdit*>("fileNameEdit");
                // The file name field may not exist yet, so the timer tries again on its next
                // round.
                if (!name)
                    continue;
                name->setText(certificates_.Pem("client"));
                QTest::keyClick(name, Qt::Key_Return);
                answered = true;
            }
    });
    answer.start(50);
    // The file dialog Qt draws itself, which this test can answer.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    dialog->findChild<QPushButton*>("ButtonBrowse")->click();
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);
    EXPECT_TRUE(answered);
    // Only the field last in use is filled: the trusted file keeps its text and the key stays
    // empty.
    EXPECT_EQ(Field("Certificate")->text(), certificates_.Pem("client"));
    EXPECT_EQ(Field("TrustedCertificates")->text(), certificates_.Pem("ca"));
    EXPECT_TRUE(Field("PrivateKey")->text().isEmpty());
}

struct PemCase {
    std::string name;
    // Besides a name, trusted may be "missing", which becomes a path that does not exist in the
    // certificates folder.
    QString trusted, certificate; // names in the test certificates; "" for none
    QString key;                  // a name, "open" (client's, readable by others),
                                  // "passphrase" (client's, encrypted), "" for none
    bool commitment;
    const char* focused; // the field the user is taken to; nullptr: none in particular
    QString told;
    TQ5_ROW_PRINTS_ITS_NAME(PemCase)
};

class RefusedTlsFiles : public ArchiveSetupTls, public ::testing::WithParamInterface<PemCase> {};

TEST_P(RefusedTlsFiles, KeepTheDialogOpenWithTheReason)
{
    const PemCase& row = GetParam();
    const TestCertificates& c = certificates_;
    QString key;
    // "open" is the client's key made readable by group and others, which the dialog must refuse.
    if (row.key == "open") {
        key = KeyCopy("client", OwnerOnly | QFile::ReadGroup | QFile::ReadOther);
    } else if (row.key == "passphrase") {
        key = TestEnvironment::NewFolder("key") + "/protected.key";
        // The client's key is encrypted with a passphrase and given owner-only permissions, so the
        // passphrase is the only reason left to refuse it.
        ASSERT_EQ(QProcess::execute("openssl", {"pkey", "-in", c.Key("client"), "-aes256", "-passout",
                                                "pass:secret", "-out", key}),
                  0);
        QFile::setPermissions(key, OwnerOnly);
    } else if (!row.key.isEmpty()) {
        key = KeyCopy(row.key, OwnerOnly);
    }
    ArchiveSettings settings = Reachable();
    settings.Commitment = row.commitment;
    Open(settings);
    // An empty name gives an empty field, and "missing" gives a path with no file behind it.
    Fill(row.trusted.isEmpty() ? QString()
                               : (row.trusted == "missing" ? c.Folder + "/missing.pem" : c.Pem(row.trusted)),
         row.certificate.isEmpty() ? QString() : c.Pem(row.certificate), key);
    dialog->findChild<QPushButton*>("ButtonOK")->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    const QString faults = Label("LabelFaults")->text();
    // Each row is matched by a piece of the fault text, not the whole text.
    EXPECT_TRUE(faults.contains(row.told)) << faults.toStdString();
    // A null focused means no particular field is expected to have focus.
    if (row.focused) {
        EXPECT_TRUE(Field(row.focused)->hasFocus() || !QApplication::activeWindow()) << row.focused;
    }
}

// Each row breaks one rule on its own: no trusted file, a certificate without a key, a key others
// can read, an encrypted key, the key of another certificate, commitment without the station's own
// files, and a trusted file that cannot be read.
INSTANTIATE_TEST_SUITE_P(Rows, RefusedTlsFiles,
                         ::testing::Values(PemCase{"NoTrustedCertificates", "", "", "", false,
                                                   "TrustedCertificates", "TrustedCertificates: is needed"},
                                           PemCase{"CertificateWithoutKey", "ca", "client", "", false,
                                                   "PrivateKey", "PrivateKey: is needed"},
                                           PemCase{"KeyReadableByOthers", "ca", "client", "open", false,
                                                   "PrivateKey", "can be read by other users"},
                                           PemCase{"KeyBehindAPassphrase", "ca", "client", "passphrase",
                                                   false, "PrivateKey", "passphrase"},
                                           PemCase{"KeyOfAnotherCertificate", "ca", "client", "otherclient",
                                                   false, "PrivateKey", "does not belong"},
                                           PemCase{"CommitmentWithoutStationCertificate", "ca", "", "", true,
                                                   nullptr, "this station needs its own certificate and key"},
                                           PemCase{"TrustedFileMissing", "missing", "", "", false,
                                                   "TrustedCertificates", "cannot be read"}),
                         RowName());

struct TestCase {
    std::string name;
    bool archiveTls;
    QString trusted;
    QString told;
    TQ5_ROW_PRINTS_ITS_NAME(TestCase)
};

class TlsTest : public ArchiveSetupTls, public ::testing::WithParamInterface<TestCase> {};

// Test goes the way a send would, and says in words which TLS failure it met.
TEST_P(TlsTest, SaysWhichTlsFailureItMet)
{
    const TestCase& row = GetParam();
    const TestCertificates& c = certificates_;
    OrthancFixture::Options options;
    // For TLS the archive presents the server certificate signed by ca, trusts ca and requires a
    // certificate from the station.
    if (row.archiveTls)
        options.Extra = QJsonObject{{"DicomTlsEnabled", true},
                                    {"DicomTlsCertificate", c.Pem("server")},
                                    {"DicomTlsPrivateKey", c.Key("server")},
                                    {"DicomTlsTrustedCertificates", c.Pem("ca")},
                                    {"DicomTlsRemoteCertificateRequired", true}};
    OrthancFixture orthanc(options);
    QString error;
    ASSERT_TRUE(orthanc.Start(&error)) << error.toStdString();

    Open(Reachable());
    Field("Host")->setText(QStringLiteral("127.0.0.1"));
    Field("Port")->setText(QString::number(orthanc.DicomPort()));
    Field("CalledAE")->setText(orthanc.AE());
    // Only the trusted file changes between rows; the station always presents the client
    // certificate and key from ca.
    Fill(c.Pem(row.trusted), c.Pem("client"), KeyCopy("client", OwnerOnly));
    auto* test = dialog->findChild<QPushButton*>("ButtonTest");
    test->click();
    QLabel* result = Label("LabelTestResult");
    ASSERT_TRUE(QTest::qWaitFor([&] { return test->isEnabled(); }, 30000)) << result->text().toStdString();
    EXPECT_TRUE(result->text().contains(row.told)) << result->text().toStdString();
    // The result is also the label's accessible description, kept equal to its text.
    EXPECT_EQ(result->accessibleDescription(), result->text());
}

// Trusting only other, the station cannot verify the archive's certificate signed by ca; against
// an archive without TLS, the TLS handshake itself fails.
INSTANTIATE_TEST_SUITE_P(Rows, TlsTest,
                         ::testing::Values(TestCase{"ArchiveFromAnUntrustedAuthority", true, "other",
                                                    "does not chain to the trusted certificates"},
                                           TestCase{"TlsToAPlainPort", false, "ca", "does not speak TLS"}),
                         RowName());

} // namespace
