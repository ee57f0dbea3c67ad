// The archive's state in the words the window's line and the tray show.
#include "archiveui/ArchiveStatusText.h"
#include "NamedRows.h"
#include "archive/ArchiveService.h"

#include <gtest/gtest.h>

namespace {
// One row of the table: the status that goes in and the exact text expected back. The name labels
// the row in the test output.
struct StatusCase {
    std::string name;
    ArchiveStatus status;
    QString text;
    TQ5_ROW_PRINTS_ITS_NAME(StatusCase)
};

// Every row's last store carries this time. Only the "Stored" row shows it, as 14:06 with the
// seconds left out.
const QDateTime At1406 = QDateTime(QDate(2026, 12, 17), QTime(14, 6, 33));
const QString Mueller = QStringLiteral("MÜLLER, Jürgen");

// Builds a status from a waiting count, a refusal and a problem. The stored name is empty unless
// given, which is how the rows with nothing stored are made.
ArchiveStatus Status(int waiting, const QString& refusal, const QString& problem, const QString& stored = {})
{
    ArchiveStatus s;
    s.Waiting = waiting;
    s.Refusal = refusal;
    s.Problem = problem;
    s.LastStoredName = stored;
    s.LastStoredAt = At1406;
    return s;
}

class StatusTexts : public ::testing::TestWithParam<StatusCase> {};

TEST_P(StatusTexts, SayHowTheArchiveStands)
{
    // The texts are compared as standard strings so that a mismatch prints both sides readably.
    EXPECT_EQ(ArchiveStatusText::Text(GetParam().status).toStdString(), GetParam().text.toStdString());
}

// Traced rows: with nothing waiting and no problem, the last store is shown, or nothing at all.
// Any waiting count replaces the store line, with the problem on a second line. A refusal comes
// first and hides the problem. A problem with nothing waiting is shown alone, even though a store
// exists.
INSTANTIATE_TEST_SUITE_P(
    Rows, StatusTexts,
    ::testing::Values(
        StatusCase{"NothingSentYet", Status(0, {}, {}), {}},
        StatusCase{"Stored", Status(0, {}, {}, Mueller),
                   QStringLiteral("Stored in the archive: MÜLLER, Jürgen, 14:06")},
        StatusCase{"OneWaiting", Status(1, {}, {}, Mueller),
                   QStringLiteral("1 recording waiting for the archive")},
        StatusCase{"TwoWaitingWithTheReason",
                   Status(2, {}, QStringLiteral("The archive did not answer."), Mueller),
                   QStringLiteral("2 recordings waiting for the archive\nThe archive did not answer.")},
        // The refusal says why they wait; the passing problem is not repeated.
        StatusCase{
            "RefusedAndWaiting",
            Status(1, QStringLiteral("The archive refused the recording: calling AE title not recognized"),
                   QStringLiteral("The archive did not answer.")),
            QStringLiteral("The archive refused the recording: calling AE title not recognized\n"
                           "1 recording waiting for the archive")},
        StatusCase{"AProblemWithNothingWaiting", Status(0, {}, QStringLiteral("Commitment failed."), Mueller),
                   QStringLiteral("Commitment failed.")}),
    RowName());
} // namespace
