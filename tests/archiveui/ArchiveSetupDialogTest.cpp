// The archive's setup dialog: what it refuses and why, what it keeps, and a
// Test that answers while the dialog stays in the user's hands.
#include "archiveui/ArchiveSetupDialog.h"
#include "ClosedPort.h"
#include "NamedRows.h"
#include "OrthancFixture.h"
#include "TestEnvironment.h"
#include "archive/ArchiveService.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Only the host and the called AE are set; every other field keeps the ArchiveSettings default.
ArchiveSettings Reachable()
{
    ArchiveSettings s;
    s.Host = QStringLiteral("pacs.example.org");
    s.CalledAE = QStringLiteral("PACS");
    return s;
}

class ArchiveSetupDialogTest : public ::testing::Test {
protected:
    void Open(const ArchiveSettings& settings, ArchiveService* service = nullptr)
    {
        // Each Open replaces the previous dialog; service may be null, and then the dialog is
        // shown without one.
        dialog = std::make_unique<ArchiveSetupDialog>(settings, service);
        dialog->show();
    }
    // Fields and labels are found by object name, so each key here must match the name the dialog
    // gives its widget; a missing one yields null.
    QLineEdit* Field(const char* key) { return dialog->findChild<QLineEdit*>(key); }
    QLabel* Label(const char* name) { return dialog->findChild<QLabel*>(name); }

    std::unique_ptr<ArchiveSetupDialog> dialog;
};

TEST_F(ArchiveSetupDialogTest, KeepsWhatItShowsAndWhatItDoesNot)
{
    ArchiveSettings given = Reachable();
    // TLS stays off, yet the expected settings below still carry this path, so the dialog has to
    // return it untouched.
    given.TrustedCertificates = QStringLiteral("/etc/ssl/hospital.pem"); // kept while TLS is off
    Open(given);
    EXPECT_EQ(Field("StationAE")->text(), QStringLiteral("TQ5PRINT"));
    EXPECT_EQ(Field("Port")->text(), QStringLiteral("104"));
    EXPECT_TRUE(Field("WorklistPort")->text().isEmpty()); // the archive's
    EXPECT_FALSE(Field("CommitmentPort")->isEnabled());

    Field("WorklistHost")->setText(QStringLiteral("ris.example.org"));
    Field("WorklistPort")->setText(QStringLiteral("4242"));
    dialog->findChild<QCheckBox*>("Commitment")->setChecked(true);
    // The commitment port is enabled only while the Commitment box is checked.
    EXPECT_TRUE(Field("CommitmentPort")->isEnabled());
    Field("Institution")->setText(QStringLiteral("Klinikum Süd"));
    dialog->findChild<QPushButton*>("ButtonOK")->click();
    // On failure the faults label is printed, since it says which field was refused.
    ASSERT_EQ(dialog->result(), QDialog::Accepted) << Label("LabelFaults")->text().toStdString();

    // Only the four edited fields differ from what was given; all the rest must come back exactly
    // as it went in.
    ArchiveSettings expected = given;
    expected.WorklistHost = QStringLiteral("ris.example.org");
    expected.WorklistPort = 4242;
    expected.Commitment = true;
    expected.Institution = QStringLiteral("Klinikum Süd");
    EXPECT_EQ(dialog->Settings(), expected);
}

TEST_F(ArchiveSetupDialogTest, AnEmptyHostIsNoArchiveAndIsKept)
{
    Open(Reachable());
    Field("Host")->clear();
    Field("CalledAE")->clear();
    dialog->findChild<QPushButton*>("ButtonOK")->click();
    // Clearing both host and called AE is accepted and yields settings that are not Configured,
    // not a refusal.
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->Settings().Configured());
}

struct FieldCase {
    std::string name;
    const char* key;
    QString value;
    // The row's name becomes the name of the parameterized test.
    TQ5_ROW_PRINTS_ITS_NAME(FieldCase)
};

class RefusedValues : public ArchiveSetupDialogTest, public ::testing::WithParamInterface<FieldCase> {};

// A value DICOM or the network does not allow keeps the dialog open, names
// the key with the reason, and takes the keyboard to the field.
TEST_P(RefusedValues, KeepTheDialogOpenWithTheReason)
{
    Open(Reachable());
    QLineEdit* field = Field(GetParam().key);
    ASSERT_TRUE(field);
    field->setText(GetParam().value);
    dialog->findChild<QPushButton*>("ButtonOK")->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    const QString faults = Label("LabelFaults")->text();
    // The fault text starts with the key and a colon.
    EXPECT_TRUE(faults.startsWith(QLatin1String(GetParam().key) + ':')) << faults.toStdString();
    // With key length n, the text must be longer than n + 3 characters, so at least three
    // characters of reason follow the colon; for "Port" that is more than 7 characters.
    EXPECT_GT(faults.size(), int(qstrlen(GetParam().key)) + 3) << "a reason follows the key";
    // Focus can only be checked when some window is active; with no active window, focus is not
    // required.
    EXPECT_TRUE(field->hasFocus() || !QApplication::activeWindow());
}

// AE titles take at most 16 characters without backslash or control characters, ports lie in 1 to
// 65535, a code string is upper case and the institution takes at most 64 characters, so each row
// breaks exactly one of these rules.
INSTANTIATE_TEST_SUITE_P(Rows, RefusedValues,
                         ::testing::Values(FieldCase{"StationAETooLong", "StationAE", "ABCDEFGHIJKLMNOPQ"},
                                           FieldCase{"StationAEEmpty", "StationAE", ""},
                                           FieldCase{"CalledAEWithBackslash", "CalledAE", "PA\\CS"},
                                           FieldCase{"CalledAEWithAControlCharacter", "CalledAE", "PA\tCS"},
                                           FieldCase{"WorklistAETooLong", "WorklistAE", "WORKLIST_TOO_LONG"},
                                           FieldCase{"PortZero", "Port", "0"},
                                           FieldCase{"PortTooLarge", "Port", "65536"},
                                           FieldCase{"PortNoNumber", "Port", "http"},
                                           FieldCase{"WorklistPortTooLarge", "WorklistPort", "70000"},
                                           FieldCase{"ModalityNoCodeString", "Modality", "us"},
                                           FieldCase{"InstitutionTooLong", "Institution", QString(65, 'I')}),
                         RowName());

TEST_F(ArchiveSetupDialogTest, TestSaysWhatHappenedWithoutHoldingTheDialog)
{
    ArchiveSettings settings = Reachable();
    // The service starts with empty settings; Test uses what is typed in the dialog, not the
    // service's own settings.
    auto service = std::make_unique<ArchiveService>(ArchiveSettings{}, TestEnvironment::NewFolder("outbox"));
    Open(settings, service.get());
    Field("Host")->setText(QStringLiteral("127.0.0.1"));
    // A loopback port with nothing listening, so the attempt fails and the test reads how the
    // failure is told.
    Field("Port")->setText(QString::number(ClosedLoopbackPort()));
    auto* test = dialog->findChild<QPushButton*>("ButtonTest");
    test->click();
    // While the peers are tried the dialog goes on taking input.
    EXPECT_FALSE(test->isEnabled());
    Field("Institution")->setText(QStringLiteral("typed meanwhile"));
    QLabel* result = Label("LabelTestResult");
    // Re-enabling of Test marks the end of the attempt, waited for up to 20 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return test->isEnabled(); }, 20000)) << result->text().toStdString();
    EXPECT_TRUE(result->isVisible());
    EXPECT_FALSE(result->text().isEmpty());
    // The result must be an answer, not the placeholder shown while trying.
    EXPECT_NE(result->text(), ArchiveSetupDialog::tr("Testing..."));
    EXPECT_EQ(Field("Institution")->text(), QStringLiteral("typed meanwhile"));
}

TEST_F(ArchiveSetupDialogTest, TestRefusesValuesItCannotUse)
{
    Open(Reachable());
    Field("CalledAE")->setText(QStringLiteral("WAY_TOO_LONG_A_TITLE"));
    dialog->findChild<QPushButton*>("ButtonTest")->click();
    // A title too long for DICOM is refused before any connection, so Test is never disabled and
    // the fault names CalledAE.
    EXPECT_TRUE(dialog->findChild<QPushButton*>("ButtonTest")->isEnabled());
    EXPECT_TRUE(Label("LabelFaults")->text().startsWith("CalledAE:"));
}

// DICOMweb shows its own rows in place of the archive's DICOM ones, refuses
// plain HTTP to another computer, and its Test asks the service itself.
TEST_F(ArchiveSetupDialogTest, DicomWebShowsItsRowsRefusesPlainHttpAndTestsTheService)
{
    OrthancFixture::Options options;
    options.DicomWeb = true;
    OrthancFixture orthanc(options);
    QString error;
    ASSERT_TRUE(orthanc.Start(&error)) << error.toStdString();
    auto service = std::make_unique<ArchiveService>(ArchiveSettings{}, TestEnvironment::NewFolder("outbox"));
    Open(ArchiveSettings{}, service.get());
    // With the default transport the URL row is hidden; choosing the combo entry whose data is
    // "DICOMweb" swaps it in for the DICOM rows.
    EXPECT_FALSE(Field("Url")->isVisible());
    auto* transport = dialog->findChild<QComboBox*>("Transport");
    transport->setCurrentIndex(transport->findData(QStringLiteral("DICOMweb")));
    EXPECT_TRUE(Field("Url")->isVisible());
    EXPECT_FALSE(Field("Host")->isVisible());
    EXPECT_FALSE(Label("LabelHost")->isVisible());
    EXPECT_FALSE(Field("TokenCommand")->isEnabled());

    // Plain HTTP to a host other than this computer is refused with a fault on Url.
    Field("Url")->setText(QStringLiteral("http://pacs.example.org/dicom-web"));
    dialog->findChild<QPushButton*>("ButtonOK")->click();
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(Label("LabelFaults")->text().startsWith("Url:"))
        << Label("LabelFaults")->text().toStdString();

    // The fixture's URL is accepted where the remote plain HTTP one was not, and Test must report
    // the service as reached.
    Field("Url")->setText(orthanc.DicomWebUrl());
    auto* test = dialog->findChild<QPushButton*>("ButtonTest");
    test->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return test->isEnabled(); }, 20000));
    EXPECT_TRUE(Label("LabelTestResult")->text().contains("reached"))
        << Label("LabelTestResult")->text().toStdString();
    dialog->findChild<QPushButton*>("ButtonOK")->click();
    ASSERT_EQ(dialog->result(), QDialog::Accepted) << Label("LabelFaults")->text().toStdString();
    // Accepting keeps the DICOMweb transport and the URL exactly as typed.
    EXPECT_TRUE(dialog->Settings().DicomWeb());
    EXPECT_EQ(dialog->Settings().Url, orthanc.DicomWebUrl());
}

} // namespace
