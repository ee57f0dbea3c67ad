/*
 * Edits ArchiveSettings in a dialog. It builds one labelled row per setting, fills the rows from
 * the settings given, shows either the DICOM or the DICOMweb rows for the chosen transport, and
 * returns the edited values through Settings. OK and Test both run Faults first, which adds a
 * reading of the named files to the settings' own rules, and stop with the reasons shown while any
 * remain. Test hands the settings to an ArchiveService, the caller's or the dialog's own, and
 * shows its PeersTested answer only while testing_ is set. RetranslateUi captions labels_ and
 * webLabels_ by position, so the order of the AddField and AddChoice calls must match its caption
 * tables.
 */
#include "archiveui/ArchiveSetupDialog.h"

#include "archive/ArchiveService.h"
#include "archive/TlsLayer.h"
#include "platform/Paths.h"
#include "shell/LabelledList.h"

#include "archive/DicomWebConnection.h"
#include "archive/DicomWebLogin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A port field: empty reads as `empty` (0 for "the archive's"), anything
// that is no number as -1, which the port rule refuses with its reason.
int PortOf(const QLineEdit& field, int empty)
{
    const QString text = field.text().trimmed();
    if (text.isEmpty())
        return empty;
    bool ok = false;
    const int value = text.toInt(&ok);
    // For example, " 104 " gives 104, "x104" gives -1, and an empty field gives whatever the
    // caller passed as empty.
    return ok ? value : -1;
}

QString PortText(int port)
{
    // 0 is shown as empty, the reverse of PortOf reading an empty worklist port as 0.
    return port == 0 ? QString() : QString::number(port);
}
} // namespace

ArchiveSetupDialog::ArchiveSetupDialog(const ArchiveSettings& settings, ArchiveService* service,
                                       QWidget* parent)
    : QDialog(parent), base_(settings), service_(service)
{
    setObjectName(QStringLiteral("ArchiveSetupDialog"));
    if (!service_) {
        // No archive yet: a service of the dialog's own answers Test. With no
        // host it has nothing to send, whatever waits in the outbox.
        ownService_ = std::make_unique<ArchiveService>(ArchiveSettings{},
                                                       QString::fromStdString(Paths::OutboxFolder()));
        service_ = ownService_.get();
    }
    // The rows are added top to bottom in the order of these calls. Each new row goes below the
    // last via grid.rowCount().
    auto* grid = new QGridLayout;
    stationAE_ = AddField(*grid, QStringLiteral("StationAE"));
    transport_ = AddChoice(
        *grid, QStringLiteral("Transport"),
        {QLatin1String(ArchiveSettings::TransportDicom), QLatin1String(ArchiveSettings::TransportDicomWeb)});
    url_ = AddField(*grid, QStringLiteral("Url"));
    // AddField files every label in labels_. The labels of rows used only by DICOMweb are moved to
    // webLabels_ at once, so labels_ keeps exactly the thirteen rows of RetranslateUi's first
    // table, in its order.
    webLabels_ << labels_.takeLast();
    // AddChoice files its label straight into webLabels_. Together with the three labels moved
    // there, webLabels_ holds transport, URL, login, user, password file and token command, the
    // order of RetranslateUi's second table.
    authorization_ = AddChoice(*grid, QStringLiteral("Authorization"),
                               {QLatin1String(ArchiveSettings::AuthorizationNone),
                                QLatin1String(ArchiveSettings::AuthorizationBasic),
                                QLatin1String(ArchiveSettings::AuthorizationBearer)});
    user_ = AddField(*grid, QStringLiteral("User"));
    webLabels_ << labels_.takeLast();
    passwordFile_ = AddField(*grid, QStringLiteral("PasswordFile"));
    webLabels_ << labels_.takeLast();
    tokenCommand_ = AddField(*grid, QStringLiteral("TokenCommand"));
    webLabels_ << labels_.takeLast();
    host_ = AddField(*grid, QStringLiteral("Host"));
    port_ = AddField(*grid, QStringLiteral("Port"));
    calledAE_ = AddField(*grid, QStringLiteral("CalledAE"));
    worklistHost_ = AddField(*grid, QStringLiteral("WorklistHost"));
    worklistPort_ = AddField(*grid, QStringLiteral("WorklistPort"));
    worklistAE_ = AddField(*grid, QStringLiteral("WorklistAE"));
    // The check boxes carry their own text and get no label. They therefore never enter labels_
    // and do not shift the captions.
    commitment_ = new QCheckBox(this);
    commitment_->setObjectName(QStringLiteral("Commitment"));
    grid->addWidget(commitment_, grid->rowCount(), 1);
    commitmentPort_ = AddField(*grid, QStringLiteral("CommitmentPort"));
    modality_ = AddField(*grid, QStringLiteral("Modality"));
    institution_ = AddField(*grid, QStringLiteral("Institution"));
    tls_ = new QCheckBox(this);
    tls_->setObjectName(QStringLiteral("Tls"));
    grid->addWidget(tls_, grid->rowCount(), 1);
    trustedCertificates_ = AddField(*grid, QStringLiteral("TrustedCertificates"));
    certificate_ = AddField(*grid, QStringLiteral("Certificate"));
    privateKey_ = AddField(*grid, QStringLiteral("PrivateKey"));
    browse_ = new QPushButton(this);
    browse_->setObjectName(QStringLiteral("ButtonBrowse"));
    browse_->setAutoDefault(true);
    grid->addWidget(browse_, grid->rowCount(), 1, Qt::AlignLeft);
    // Browse fills the trusted certificates field until another watched field takes the focus.
    pemField_ = trustedCertificates_;
    // The dialog watches the focus of these four fields so that eventFilter can tell Browse which
    // one to fill.
    for (QLineEdit* field : {trustedCertificates_, certificate_, privateKey_, passwordFile_})
        field->installEventFilter(this);

    faults_ = new QLabel(this);
    faults_->setObjectName(QStringLiteral("LabelFaults"));
    faults_->setWordWrap(true);
    faults_->setStyleSheet(QStringLiteral("color: #a00000"));
    faults_->hide();
    testResult_ = new QLabel(this);
    testResult_->setObjectName(QStringLiteral("LabelTestResult"));
    testResult_->setWordWrap(true);
    testResult_->hide();

    test_ = new QPushButton(this);
    test_->setObjectName(QStringLiteral("ButtonTest"));
    ok_ = new QPushButton(this);
    ok_->setObjectName(QStringLiteral("ButtonOK"));
    cancel_ = new QPushButton(this);
    cancel_->setObjectName(QStringLiteral("ButtonCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(test_);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(faults_);
    layout->addWidget(testResult_);
    layout->addLayout(buttons);

    stationAE_->setText(settings.StationAE);
    transport_->setCurrentIndex(settings.DicomWeb() ? 1 : 0);
    url_->setText(settings.Url);
    // A value that is not among the items makes findData return -1, which falls back to the first
    // item, None.
    authorization_->setCurrentIndex(std::max(0, authorization_->findData(settings.Authorization)));
    user_->setText(settings.User);
    passwordFile_->setText(settings.PasswordFile);
    tokenCommand_->setText(settings.TokenCommand);
    host_->setText(settings.Host);
    // The archive and commitment ports are always shown as numbers. Only the worklist port goes
    // through PortText, because its 0 means the archive's own port.
    port_->setText(QString::number(settings.Port));
    calledAE_->setText(settings.CalledAE);
    worklistHost_->setText(settings.WorklistHost);
    worklistPort_->setText(PortText(settings.WorklistPort));
    worklistAE_->setText(settings.WorklistAE);
    commitment_->setChecked(settings.Commitment);
    commitmentPort_->setText(QString::number(settings.CommitmentPort));
    commitmentPort_->setEnabled(settings.Commitment);
    modality_->setText(settings.Modality);
    institution_->setText(settings.Institution);
    tls_->setChecked(settings.Tls);
    trustedCertificates_->setText(settings.TrustedCertificates);
    certificate_->setText(settings.Certificate);
    privateKey_->setText(settings.PrivateKey);
    connect(tls_, &QCheckBox::toggled, this, &ArchiveSetupDialog::ShowTransportRows);
    connect(transport_, &QComboBox::currentIndexChanged, this, &ArchiveSetupDialog::ShowTransportRows);
    connect(authorization_, &QComboBox::currentIndexChanged, this, &ArchiveSetupDialog::ShowTransportRows);
    // Called once by hand so that the rows shown and enabled match the loaded settings before any
    // signal fires.
    ShowTransportRows();

    connect(commitment_, &QCheckBox::toggled, commitmentPort_, &QWidget::setEnabled);
    connect(test_, &QPushButton::clicked, this, &ArchiveSetupDialog::Test);
    connect(ok_, &QPushButton::clicked, this, &ArchiveSetupDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &ArchiveSetupDialog::reject);
    connect(browse_, &QPushButton::clicked, this, &ArchiveSetupDialog::BrowsePemFile);
    // The service may be shared with other dialogs. ShowTestResults ignores answers that arrive
    // while testing_ is not set.
    connect(service_, &ArchiveService::PeersTested, this, &ArchiveSetupDialog::ShowTestResults);
    // Return presses the focused button as in the main window; in a field it
    // presses none, so a value is never kept by a stray Return.
    for (QPushButton* button : {test_, ok_, cancel_})
        button->setAutoDefault(true);
    RetranslateUi();
}

ArchiveSetupDialog::~ArchiveSetupDialog() = default;

// The choices are captioned from RetranslateUi's second table, so unlike AddField this files the
// label in webLabels_.
QComboBox* ArchiveSetupDialog::AddChoice(QGridLayout& grid, const QString& objectName,
                                         const QStringList& values)
{
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("Label") + objectName);
    auto* choice = new QComboBox(this);
    choice->setObjectName(objectName);
    // The settings file's own words are the items' data; the texts are translated.
    for (const QString& value : values)
        choice->addItem(value, value);
    label->setBuddy(choice);
    NameListByItsLabel(*choice);
    const int row = grid.rowCount();
    grid.addWidget(label, row, 0);
    grid.addWidget(choice, row, 1);
    webLabels_ << label;
    return choice;
}

// Finds the row's label through its buddy in either list, so a field and its caption are hidden
// together. The check boxes have no label and only hide themselves.
void ArchiveSetupDialog::SetRowVisible(QWidget* field, bool visible)
{
    field->setVisible(visible);
    for (QLabel* label : labels_ + webLabels_)
        if (label->buddy() == field)
            label->setVisible(visible);
}

void ArchiveSetupDialog::ShowTransportRows()
{
    // Index 1 is DICOMweb, the order in which AddChoice added the items.
    const bool web = transport_->currentIndex() == 1;
    // DICOMweb has no associations of its own and no commitment; a worklist
    // over DICOM may still be set beside it.
    for (QWidget* field :
         std::initializer_list<QWidget*>{host_, port_, calledAE_, commitment_, commitmentPort_})
        SetRowVisible(field, !web);
    for (QWidget* field :
         std::initializer_list<QWidget*>{url_, authorization_, user_, passwordFile_, tokenCommand_})
        SetRowVisible(field, web);
    // The item's data, not its translated text, is compared. Basic enables user name and password
    // file, Bearer the token command, and None neither.
    const QString login = authorization_->currentData().toString();
    user_->setEnabled(login == QLatin1String(ArchiveSettings::AuthorizationBasic));
    passwordFile_->setEnabled(user_->isEnabled());
    tokenCommand_->setEnabled(login == QLatin1String(ArchiveSettings::AuthorizationBearer));
    // HTTPS always checks certificates; the DICOM connections only with TLS.
    const bool certificates = web || tls_->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{trustedCertificates_, certificate_, privateKey_})
        control->setEnabled(certificates);
    // Browse also fills the password file, so it stays enabled under Basic login even when no
    // certificate field is.
    browse_->setEnabled(certificates || passwordFile_->isEnabled());
    commitmentPort_->setEnabled(commitment_->isChecked());
}

QLineEdit* ArchiveSetupDialog::AddField(QGridLayout& grid, const QString& objectName)
{
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("Label") + objectName);
    auto* field = new QLineEdit(this);
    field->setObjectName(objectName);
    label->setBuddy(field);
    const int row = grid.rowCount();
    grid.addWidget(label, row, 0);
    grid.addWidget(field, row, 1);
    labels_ << label;
    return field;
}

void ArchiveSetupDialog::RetranslateUi()
{
    setWindowTitle(tr("Archive"));
    const QStringList captions = {
        tr("&Station AE title:"),  tr("Archive &host:"),           tr("Archive &port:"),
        tr("Archive AE &title:"),  tr("&Worklist host:"),          tr("Worklist po&rt:"),
        tr("Worklist AE t&itle:"), tr("Commitme&nt report port:"), tr("Mo&dality:"),
        tr("Instit&ution:"),       tr("Trusted certi&ficates:"),   tr("Station certific&ate:"),
        tr("Private &key:")};
    // Captions are applied by position. The bounds keep a difference in counts from reading past
    // the end of either list.
    for (int i = 0; i < labels_.size() && i < captions.size(); ++i)
        labels_[i]->setText(captions[i]);
    const QString archives = tr("empty: the archive's");
    worklistHost_->setPlaceholderText(archives);
    worklistPort_->setPlaceholderText(archives);
    worklistAE_->setPlaceholderText(archives);
    host_->setPlaceholderText(tr("empty: no archive"));
    // The DICOM rows these replace are hidden with DICOMweb, and so are
    // their letters: HTTPS address, password file, token command and user
    // name take them.
    const QStringList webCaptions = {
        tr("Archive reached &via:"), tr("&HTTPS address:"), tr("Lo&gin:"),
        tr("User na&me:"),           tr("&Password file:"), tr("&Token command:")};
    for (int i = 0; i < webLabels_.size() && i < webCaptions.size(); ++i)
        webLabels_[i]->setText(webCaptions[i]);
    // Items are retitled by index. Their data, the settings file's own words, stays unchanged, so
    // Settings reads the same whatever the language.
    transport_->setItemText(0, tr("DICOM (associations)"));
    transport_->setItemText(1, tr("DICOMweb (HTTPS)"));
    authorization_->setItemText(0, tr("None"));
    authorization_->setItemText(1, tr("Basic: user name and password"));
    authorization_->setItemText(2, tr("Bearer: token from a command"));
    url_->setPlaceholderText(tr("https://pacs.example.org/dicom-web"));
    passwordFile_->setPlaceholderText(tr("file readable by you only, holding the password"));
    tokenCommand_->setPlaceholderText(tr("program and arguments that print an access token"));
    tokenCommand_->setToolTip(tr("Run without a shell at the start of each delivery and once more when the "
                                 "archive refuses the token; what it prints is the token."));
    commitment_->setText(tr("Storage co&mmitment"));
    commitment_->setToolTip(
        tr("A recording leaves the outbox only once the archive reports that it keeps it."));
    tls_->setText(tr("Use T&LS"));
    tls_->setToolTip(
        tr("Every connection to the archive and the worklist, and the archive's report, is encrypted "
           "and both ends show a certificate."));
    trustedCertificates_->setPlaceholderText(tr("PEM file with the hospital's certificate authority"));
    certificate_->setPlaceholderText(tr("PEM file; empty: the archive asks for none"));
    privateKey_->setPlaceholderText(tr("PEM file readable by you only, without a passphrase"));
    browse_->setText(tr("&Browse..."));
    browse_->setAccessibleDescription(tr("Chooses the file for the certificate or key field last in use."));
    faults_->setAccessibleName(tr("Values that cannot be kept"));
    testResult_->setAccessibleName(tr("Test result"));
    test_->setText(tr("T&est"));
    ok_->setText(tr("&OK"));
    cancel_->setText(tr("&Cancel"));
}

ArchiveSettings ArchiveSetupDialog::Settings() const
{
    // Starting from the settings given keeps every member the dialog has no field for. Every text
    // field is trimmed.
    ArchiveSettings s = base_;
    s.StationAE = stationAE_->text().trimmed();
    s.Transport = transport_->currentData().toString();
    s.Url = url_->text().trimmed();
    s.Authorization = authorization_->currentData().toString();
    s.User = user_->text().trimmed();
    s.PasswordFile = passwordFile_->text().trimmed();
    s.TokenCommand = tokenCommand_->text().trimmed();
    s.Host = host_->text().trimmed();
    // An empty archive or commitment port reads as -1, so the port rule refuses it with its
    // reason. An empty worklist port reads as 0, the archive's.
    s.Port = PortOf(*port_, -1);
    s.CalledAE = calledAE_->text().trimmed();
    s.WorklistHost = worklistHost_->text().trimmed();
    s.WorklistPort = PortOf(*worklistPort_, 0);
    s.WorklistAE = worklistAE_->text().trimmed();
    s.Commitment = commitment_->isChecked();
    s.CommitmentPort = PortOf(*commitmentPort_, -1);
    s.Modality = modality_->text().trimmed();
    s.Institution = institution_->text().trimmed();
    s.Tls = tls_->isChecked();
    s.TrustedCertificates = trustedCertificates_->text().trimmed();
    s.Certificate = certificate_->text().trimmed();
    s.PrivateKey = privateKey_->text().trimmed();
    return s;
}

QStringList ArchiveSetupDialog::Faults() const
{
    const ArchiveSettings s = Settings();
    QStringList faults = ArchiveSettingsFaults(s);
    // The files themselves are read only once the settings name them all:
    // a key others may read is refused here, not first at the next send.
    if (faults.isEmpty() && s.Configured() && s.DicomWeb()) {
        // The certificate files and the password file are read now, so a
        // file that cannot be used is named here, not first at the next send.
        if (const QString fault = DicomWebConnection(s).Fault(); !fault.isEmpty())
            faults << fault;
        else if (s.Authorization == QLatin1String(ArchiveSettings::AuthorizationBasic))
            if (const QString login = DicomWebLogin(s).Renew(); !login.isEmpty())
                faults << login;
    }
    // Listening follows Commitment, so the station's own certificate and key are required only
    // when the archive's reports are to be heard.
    if (faults.isEmpty() && s.Configured() && s.Tls && s.DimseWorklist()) {
        const QString fault =
            TlsFilesFault({s.TrustedCertificates, s.Certificate, s.PrivateKey}, s.Commitment);
        if (!fault.isEmpty())
            faults << fault;
    }
    return faults;
}

void ArchiveSetupDialog::accept()
{
    const QStringList faults = Faults();
    faults_->setText(faults.join(QLatin1Char('\n')));
    faults_->setVisible(!faults.isEmpty());
    if (faults.isEmpty()) {
        QDialog::accept();
        return;
    }
    // The first field named goes to the user, so the fault can be mended at once.
    const QString key = faults.first().section(QLatin1Char(':'), 0, 0);
    if (auto* field = findChild<QWidget*>(key))
        field->setFocus();
    else if (QLineEdit* pem = PemFieldNamedIn(faults.first()))
        pem->setFocus();
}

void ArchiveSetupDialog::Test()
{
    const QStringList faults = Faults();
    faults_->setText(faults.join(QLatin1Char('\n')));
    faults_->setVisible(!faults.isEmpty());
    if (!faults.isEmpty())
        return;
    // An empty host or URL is no fault, but it leaves nothing to test, so the service is not
    // asked.
    if (!Settings().Configured()) {
        testResult_->setText(Settings().DicomWeb()
                                 ? tr("No service URL is given: there is nothing to test.")
                                 : tr("No archive host is given: there is nothing to test."));
        testResult_->show();
        return;
    }
    // Set until ShowTestResults takes the answer. The Test button stays disabled until then, so
    // only one test is pending at a time.
    testing_ = true;
    test_->setEnabled(false);
    testResult_->setText(tr("Testing..."));
    testResult_->show();
    // The result arrives later, through the PeersTested signal connected in the constructor.
    service_->TestPeers(Settings());
}

bool ArchiveSetupDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Only the four file fields are watched, so every focus change seen here names a QLineEdit for
    // Browse. The event is passed on, never consumed.
    if (event->type() == QEvent::FocusIn)
        pemField_ = qobject_cast<QLineEdit*>(watched);
    return QDialog::eventFilter(watched, event);
}

// Returns the first field whose non-empty trimmed path appears in the fault text, or null when
// none does.
QLineEdit* ArchiveSetupDialog::PemFieldNamedIn(const QString& fault) const
{
    // The key first: its path may be the certificate's with another ending.
    for (QLineEdit* field : {privateKey_, certificate_, trustedCertificates_, passwordFile_})
        if (!field->text().trimmed().isEmpty() && fault.contains(field->text().trimmed()))
            return field;
    return nullptr;
}

void ArchiveSetupDialog::BrowsePemFile()
{
    // If no watched field has taken focus yet, the trusted certificates field is used.
    QLineEdit* field = pemField_ ? pemField_ : trustedCertificates_;
    QFileDialog dialog(this);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The password file is no PEM file, so it gets no PEM filter.
    if (field == passwordFile_)
        dialog.setNameFilters({tr("All files (*)")});
    else
        dialog.setNameFilters({tr("PEM files (*.pem *.crt *.key)"), tr("All files (*)")});
    const QFileInfo current(field->text().trimmed());
    // Opens in the folder of the file already named. An empty field leaves the file dialog's
    // default folder.
    if (!field->text().trimmed().isEmpty())
        dialog.setDirectory(current.absolutePath());
    // Cancelling, or a selection with no file, leaves the field as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    field->setText(dialog.selectedFiles().first());
    // The focus returns to the field, which also keeps it Browse's target for the next press.
    field->setFocus();
}

void ArchiveSetupDialog::ShowTestResults(const QList<PeerTestResult>& results)
{
    // An answer to another dialog's test, or to one of this dialog's before
    // it was closed and opened again, is not this one's.
    if (!testing_)
        return;
    // Cleared first, so a second PeersTested answer to the same test is ignored.
    testing_ = false;
    test_->setEnabled(true);
    QStringList lines;
    for (const PeerTestResult& result : results)
        lines << QStringLiteral("%1: %2").arg(result.Peer, result.Outcome);
    testResult_->setText(lines.join(QLatin1Char('\n')));
    // Told to screen readers too: the label's text is its description.
    testResult_->setAccessibleDescription(testResult_->text());
    test_->setFocus();
}
