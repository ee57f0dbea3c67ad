#pragma once

#include "archive/ArchiveSettings.h"

#include <QDialog>
#include <QList>

#include <memory>

class ArchiveService;
struct PeerTestResult;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// The archive's setup: this station's AE title, the archive, the worklist,
// storage commitment, what is sent and TLS with its PEM files. OK keeps the values only when the
// archive can work with them, and otherwise says which are wrong and why;
// Test tries each peer with the values as they are in the fields, while the
// dialog stays in the user's hands.
class ArchiveSetupDialog : public QDialog {
    Q_OBJECT
public:
    // service answers Test; without one (no archive set up yet) the dialog
    // makes its own that sends nothing.
    ArchiveSetupDialog(const ArchiveSettings& settings, ArchiveService* service, QWidget* parent = nullptr);
    ~ArchiveSetupDialog() override;

    // The values in the fields over those given (keys the dialog does not
    // show keep theirs).
    ArchiveSettings Settings() const;
    // Why the values in the fields cannot be kept, one line each; empty
    // when they can.
    QStringList Faults() const;

    void accept() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Test();

private:
    QLineEdit* AddField(QGridLayout& grid, const QString& objectName);
    void RetranslateUi();
    void ShowTestResults(const QList<PeerTestResult>& results);
    void BrowsePemFile();
    // The PEM field whose path a fault names, if any.
    QLineEdit* PemFieldNamedIn(const QString& fault) const;
    // DICOMweb: its fields, and the rows each transport shows.
    QComboBox* AddChoice(QGridLayout& grid, const QString& objectName, const QStringList& values);
    void ShowTransportRows();
    void SetRowVisible(QWidget* field, bool visible);

    ArchiveSettings base_;
    std::unique_ptr<ArchiveService> ownService_;
    ArchiveService* service_ = nullptr;
    bool testing_ = false;

    QLineEdit* stationAE_ = nullptr;
    QComboBox* transport_ = nullptr;
    QLineEdit* url_ = nullptr;
    QComboBox* authorization_ = nullptr;
    QLineEdit* user_ = nullptr;
    QLineEdit* passwordFile_ = nullptr;
    QLineEdit* tokenCommand_ = nullptr;
    QList<QLabel*> webLabels_; // transport, URL, login: captions of their own
    QLineEdit* host_ = nullptr;
    QLineEdit* port_ = nullptr;
    QLineEdit* calledAE_ = nullptr;
    QLineEdit* worklistHost_ = nullptr;
    QLineEdit* worklistPort_ = nullptr;
    QLineEdit* worklistAE_ = nullptr;
    QCheckBox* commitment_ = nullptr;
    QLineEdit* commitmentPort_ = nullptr;
    QLineEdit* modality_ = nullptr;
    QLineEdit* institution_ = nullptr;
    QCheckBox* tls_ = nullptr;
    QLineEdit* trustedCertificates_ = nullptr;
    QLineEdit* certificate_ = nullptr;
    QLineEdit* privateKey_ = nullptr;
    // One Browse button serves the three PEM fields: it fills the one last
    // in use, so each keeps a mnemonic of its own in every language.
    QPushButton* browse_ = nullptr;
    QLineEdit* pemField_ = nullptr;
    QList<QLabel*> labels_;
    QLabel* faults_ = nullptr;
    QLabel* testResult_ = nullptr;
    QPushButton* test_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
