#pragma once

#include "archive/Patient.h"

#include <QDialog>
#include <QList>

#include <optional>

class ArchiveService;
struct PatientSearch;
struct WorklistAnswer;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;

// Who a recording is sent for: today's worklist for this station (searched
// by name or ID, refreshed), or a patient entered by hand; the side and a
// note. It opens with the last chosen patient chosen again and shown in
// full; only Send hands a choice over, and only one the archive can take:
// values DICOM cannot hold are refused here, with the reason.
class SendDialog : public QDialog {
    Q_OBJECT
public:
    SendDialog(ArchiveService& service, const std::optional<PatientChoice>& last, QWidget* parent = nullptr);

    // The patient chosen now, if any.
    std::optional<PatientChoice> Choice() const;
    Laterality Side() const;
    QString Note() const;
    // Why Send cannot go ahead, one reason a line; empty when it can.
    QStringList Faults() const;

    // Asks the worklist again with the search field's text.
    void Search();
    void accept() override;

private:
    void RetranslateUi();
    void ShowWorklist(const WorklistAnswer& answer);
    // A DICOMweb archive without a worklist: the patients it holds (QIDO-RS),
    // each picked for a new study.
    void ShowArchivePatients(const PatientSearch& search);
    void ShowEntryMode();
    void TakeSelectedRow();
    void ShowChoice();
    PatientIdentity EnteredPatient() const;

    ArchiveService& service_;
    // The choice made from the worklist; kept when the list no longer shows it.
    std::optional<PatientChoice> fromWorklist_;
    QList<WorklistItem> rows_;
    bool fromArchive_ = false;
    QList<PatientIdentity> archiveRows_;
    int pendingQueries_ = 0;

    QRadioButton* worklistMode_ = nullptr;
    QRadioButton* handMode_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QWidget* worklistPage_ = nullptr;
    QWidget* handPage_ = nullptr;
    QLabel* searchLabel_ = nullptr;
    QLineEdit* search_ = nullptr;
    QPushButton* find_ = nullptr;
    QPushButton* refresh_ = nullptr;
    QLabel* tableLabel_ = nullptr;
    QTreeWidget* table_ = nullptr;
    QLabel* worklistMessage_ = nullptr;
    QLabel* leftOut_ = nullptr;
    QList<QLabel*> handLabels_;
    QLineEdit* familyName_ = nullptr;
    QLineEdit* givenName_ = nullptr;
    QLineEdit* patientID_ = nullptr;
    QLineEdit* birthDate_ = nullptr;
    QComboBox* sex_ = nullptr;
    QLabel* patient_ = nullptr;
    QLabel* sideLabel_ = nullptr;
    QComboBox* side_ = nullptr;
    QLabel* noteLabel_ = nullptr;
    QLineEdit* note_ = nullptr;
    QLabel* faults_ = nullptr;
    QPushButton* send_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
