// The send dialog with a real archive service whose worklist cannot be
// reached: what it refuses, what it hands over, and what it opens with.
#include "archiveui/SendDialog.h"
#include "ClosedPort.h"
#include "NamedRows.h"
#include "TestEnvironment.h"
#include "archive/ArchiveService.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives every test a real archive service aimed at a loopback port where nothing listens, so the
// worklist query fails quickly. Each test then opens its own dialog on that service.
class SendDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ArchiveSettings settings;
        settings.Host = QStringLiteral("127.0.0.1");
        // A refused connection makes the worklist failure appear within the test's wait instead of
        // after a long timeout.
        settings.Port = ClosedLoopbackPort();
        settings.CalledAE = QStringLiteral("ARCHIVE");
        service = std::make_unique<ArchiveService>(settings, TestEnvironment::NewFolder("outbox"));
    }
    // `last` is the patient chosen before, if any. The dialog is shown so that the visibility
    // checks can come out true.
    void Open(const std::optional<PatientChoice>& last = std::nullopt)
    {
        dialog = std::make_unique<SendDialog>(*service, last);
        dialog->show();
    }
    // Controls are looked up by object name, so these tests depend on the names the dialog gives
    // its widgets.
    template <typename T> T* Control(const char* name) { return dialog->findChild<T*>(name); }
    // Selects manual entry before filling the four fields. The birth date is typed as text and
    // read back as YYYY-MM-DD.
    void EnterByHand(const QString& family, const QString& given, const QString& id, const QString& birth)
    {
        Control<QRadioButton>("RadioByHand")->click();
        Control<QLineEdit>("EditFamilyName")->setText(family);
        Control<QLineEdit>("EditGivenName")->setText(given);
        Control<QLineEdit>("EditPatientID")->setText(id);
        Control<QLineEdit>("EditBirthDate")->setText(birth);
    }
    // This is the label where the dialog says why it will not send.
    QString Faults() { return Control<QLabel>("LabelFaults")->text(); }

    std::unique_ptr<ArchiveService> service;
    std::unique_ptr<SendDialog> dialog;
};

TEST_F(SendDialogTest, AWorklistOutOfReachIsToldAndAPatientCanStillBeEnteredByHand)
{
    Open();
    auto* message = Control<QLabel>("LabelWorklistMessage");
    // Waits up to ten seconds for the failure message. If it never comes, the message text at that
    // moment is printed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return message->text().contains("cannot be reached"); }, 10000))
        << message->text().toStdString();
    EXPECT_EQ(Control<QTreeWidget>("TableWorklist")->topLevelItemCount(), 0);

    EnterByHand(QStringLiteral("MÜLLER"), QStringLiteral("Jürgen"), QStringLiteral("P-0815"),
                QStringLiteral("1950-03-01"));
    // Index 2 of the side box is expected to give Laterality::Right, as checked below.
    Control<QComboBox>("ComboSide")->setCurrentIndex(2);
    Control<QLineEdit>("EditNote")->setText(QStringLiteral("after the bypass"));
    Control<QPushButton>("ButtonSend")->click();
    // An accepted result means the Send click closed the dialog. On failure, the faults label
    // tells why.
    ASSERT_EQ(dialog->result(), QDialog::Accepted) << Faults().toStdString();
    const std::optional<PatientChoice> choice = dialog->Choice();
    ASSERT_TRUE(choice);
    // A patient typed by hand is not a scheduled one from the worklist.
    EXPECT_FALSE(choice->Scheduled);
    EXPECT_EQ(choice->Patient.DisplayName(), QStringLiteral("MÜLLER, Jürgen"));
    EXPECT_EQ(choice->Patient.BirthDate, QDate(1950, 3, 1));
    EXPECT_EQ(dialog->Side(), Laterality::Right);
    EXPECT_EQ(dialog->Note(), QStringLiteral("after the bypass"));
}

// Return in the search or note field must not act as Send. Send with no patient must leave the
// dialog open and fill the faults label.
TEST_F(SendDialogTest, NothingIsSentWithoutAPatientNorByAReturnInAField)
{
    Open();
    QTest::keyClick(Control<QLineEdit>("EditSearch"), Qt::Key_Return);
    QTest::keyClick(Control<QLineEdit>("EditNote"), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    Control<QPushButton>("ButtonSend")->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(Faults().isEmpty());
}

TEST_F(SendDialogTest, OpensWithThePatientLastEnteredByHandShownInFull)
{
    // A patient entered by hand earlier: family name, given name, ID, birth date and sex "F".
    PatientChoice last;
    last.Patient = {QStringLiteral("ROSSI"), QStringLiteral("Maria"), QStringLiteral("77"), QDate(1961, 7, 2),
                    QStringLiteral("F")};
    Open(last);
    EXPECT_TRUE(Control<QRadioButton>("RadioByHand")->isChecked());
    EXPECT_EQ(Control<QLineEdit>("EditBirthDate")->text(), QStringLiteral("1961-07-02"));
    const QString shown = Control<QLabel>("LabelPatient")->text();
    // The patient label must show the name as "family, given", the ID, the ISO birth date, and "F"
    // spelled out as "female".
    for (const char* fact : {"ROSSI, Maria", "77", "1961-07-02", "female"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(fact))) << fact << " in " << shown.toStdString();
    // The choice handed back is the one passed in, unchanged.
    EXPECT_EQ(dialog->Choice(), last);
}

// One refused entry: the values typed in, and a word the faults label must contain.
struct RefusalCase {
    std::string name;
    QString family, given, id, birth, note;
    QString named; // what the reason names
    TQ5_ROW_PRINTS_ITS_NAME(RefusalCase)
};

// Reuses the fixture's service and helpers for every refusal row.
class SendDialogRefusals : public SendDialogTest, public ::testing::WithParamInterface<RefusalCase> {};

// Values the archive cannot hold are refused in the dialog, with the
// reason, and the dialog stays open.
TEST_P(SendDialogRefusals, StayOpenAndSayWhy)
{
    const RefusalCase& row = GetParam();
    Open();
    EnterByHand(row.family, row.given, row.id, row.birth);
    Control<QLineEdit>("EditNote")->setText(row.note);
    Control<QPushButton>("ButtonSend")->click();
    EXPECT_TRUE(dialog->isVisible());
    // Whatever the result is, it must not be Accepted, since nothing may be handed over.
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(Control<QLabel>("LabelFaults")->isVisible());
    EXPECT_TRUE(Faults().contains(row.named)) << Faults().toStdString();
}

// The rows cover separators in names, names too long in bytes, a missing or over-long patient ID,
// a missing family name, a month of 13, a birth year of 2999, and a note of 10241 characters. The
// birth-date rows expect the reason to name the format or the future.
INSTANTIATE_TEST_SUITE_P(
    Rows, SendDialogRefusals,
    ::testing::Values(RefusalCase{"CaretInTheFamilyName", "MÜLLER^X", "Jürgen", "1", "", "", "Family name"},
                      RefusalCase{"BackslashInTheGivenName", "MÜLLER", "J\\rgen", "1", "", "", "Given name"},
                      RefusalCase{"EqualsInTheFamilyName", "A=B", "", "1", "", "", "Family name"},
                      // 33 umlauts are 33 characters but 66 bytes: more than a name's 64.
                      RefusalCase{"NameTooLongInBytes", QString(33, QChar(0xdc)), "", "1", "", "",
                                  "Family name"},
                      RefusalCase{"NoPatientID", "MÜLLER", "Jürgen", "", "", "", "Patient ID"},
                      RefusalCase{"PatientIDTooLong", "MÜLLER", "", QString(65, 'x'), "", "", "Patient ID"},
                      RefusalCase{"NoFamilyName", "", "Jürgen", "1", "", "", "Family name"},
                      RefusalCase{"BirthDateNoDate", "MÜLLER", "", "1", "1950-13-01", "", "YYYY-MM-DD"},
                      RefusalCase{"BirthDateInTheFuture", "MÜLLER", "", "1", "2999-01-01", "", "future"},
                      RefusalCase{"NoteTooLong", "MÜLLER", "", "1", "", QString(10241, 'n'), "Note"}),
    RowName());

} // namespace
