/*
 * Lets the user pick the patient a recording goes to, either from a list the service fills or by
 * typing one in, together with laterality and a note. The constructor decides once where the list
 * comes from: the archive's patients when the settings have DICOMweb and no DIMSE worklist, and
 * the worklist otherwise. Search asks the service and counts the query; ShowWorklist or
 * ShowArchivePatients take the answer, fill the table and reselect the step or patient chosen last
 * time. Selection, mode switches and typing all lead to ShowChoice, which shows Choice(); accept
 * closes only once Faults() is empty.
 */
#include "archiveui/SendDialog.h"

#include "archive/ArchiveService.h"
#include "archiveui/PatientText.h"
#include "shell/LabelledList.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The sexes DICOM knows, in the order of the list; "" is unknown.
const QStringList SexCodes = {QString(), QStringLiteral("M"), QStringLiteral("F"), QStringLiteral("O")};
// In the order of side_'s entries (none, left, right, both), so Side() maps the combo index
// straight through this list.
const QList<Laterality> Sides = {Laterality::None, Laterality::Left, Laterality::Right, Laterality::Both};

// Two worklist answers name the same scheduled step.
bool SameStep(const WorklistItem& a, const WorklistItem& b)
{
    // All three must match: the same study and step under another patient ID count as a different
    // row. Used to find the previous dialog's step in a new answer.
    return a.StudyInstanceUID == b.StudyInstanceUID &&
           a.ScheduledProcedureStepID == b.ScheduledProcedureStepID &&
           a.Patient.PatientID == b.Patient.PatientID;
}

// The text comes later from RetranslateUi; the buddy makes the label's & mnemonic move the focus
// to its field.
QLabel* BuddyLabel(QWidget* parent, QWidget* buddy, const QString& objectName)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setBuddy(buddy);
    return label;
}
} // namespace

SendDialog::SendDialog(ArchiveService& service, const std::optional<PatientChoice>& last, QWidget* parent)
    : QDialog(parent), service_(service)
{
    setObjectName(QStringLiteral("SendDialog"));
    // Fixed for the dialog's lifetime; RetranslateUi, Search and both answer handlers read it to
    // choose columns, texts and which service call to make.
    fromArchive_ = service.Settings().DicomWeb() && !service.Settings().DimseWorklist();
    worklistMode_ = new QRadioButton(this);
    worklistMode_->setObjectName(QStringLiteral("RadioWorklist"));
    handMode_ = new QRadioButton(this);
    handMode_->setObjectName(QStringLiteral("RadioByHand"));
    auto* modes = new QHBoxLayout;
    modes->addWidget(worklistMode_);
    modes->addWidget(handMode_);
    modes->addStretch();

    // The worklist page.
    auto* worklistPage = worklistPage_ = new QWidget(this);
    search_ = new QLineEdit(worklistPage);
    search_->setObjectName(QStringLiteral("EditSearch"));
    searchLabel_ = BuddyLabel(worklistPage, search_, QStringLiteral("LabelSearch"));
    find_ = new QPushButton(worklistPage);
    find_->setObjectName(QStringLiteral("ButtonFind"));
    refresh_ = new QPushButton(worklistPage);
    refresh_->setObjectName(QStringLiteral("ButtonRefresh"));
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel_);
    searchRow->addWidget(search_, 1);
    searchRow->addWidget(find_);
    searchRow->addWidget(refresh_);
    // A list with columns: one row a scheduled step, no tree to open.
    table_ = new QTreeWidget(worklistPage);
    table_->setObjectName(QStringLiteral("TableWorklist"));
    // Seven columns for the worklist; in archive mode RetranslateUi cuts this to five.
    table_->setColumnCount(7);
    table_->setRootIsDecorated(false);
    table_->setUniformRowHeights(true);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableLabel_ = BuddyLabel(worklistPage, table_, QStringLiteral("LabelWorklist"));
    worklistMessage_ = new QLabel(worklistPage);
    worklistMessage_->setObjectName(QStringLiteral("LabelWorklistMessage"));
    worklistMessage_->setWordWrap(true);
    leftOut_ = new QLabel(worklistPage);
    leftOut_->setObjectName(QStringLiteral("LabelLeftOut"));
    // Shown only when an answer reports entries that were left out.
    leftOut_->hide();
    auto* worklistLayout = new QVBoxLayout(worklistPage);
    worklistLayout->setContentsMargins(0, 0, 0, 0);
    worklistLayout->addLayout(searchRow);
    worklistLayout->addWidget(tableLabel_);
    worklistLayout->addWidget(table_, 1);
    worklistLayout->addWidget(leftOut_);
    worklistLayout->addWidget(worklistMessage_);

    // The page for a patient who is not on the worklist.
    auto* handPage = handPage_ = new QWidget(this);
    familyName_ = new QLineEdit(handPage);
    familyName_->setObjectName(QStringLiteral("EditFamilyName"));
    givenName_ = new QLineEdit(handPage);
    givenName_->setObjectName(QStringLiteral("EditGivenName"));
    patientID_ = new QLineEdit(handPage);
    patientID_->setObjectName(QStringLiteral("EditPatientID"));
    birthDate_ = new QLineEdit(handPage);
    birthDate_->setObjectName(QStringLiteral("EditBirthDate"));
    birthDate_->setPlaceholderText(QStringLiteral("YYYY-MM-DD"));
    sex_ = new QComboBox(handPage);
    sex_->setObjectName(QStringLiteral("ComboSex"));
    // Four empty entries whose texts RetranslateUi sets in SexCodes order, so the combo index maps
    // to a code.
    sex_->addItems({QString(), QString(), QString(), QString()});
    auto* handLayout = new QFormLayout(handPage);
    for (QWidget* field :
         std::initializer_list<QWidget*>{familyName_, givenName_, patientID_, birthDate_, sex_}) {
        QLabel* label = BuddyLabel(handPage, field, QStringLiteral("Label") + field->objectName().mid(5));
        // handLabels_ follows the field order above, which RetranslateUi's captions rely on.
        handLabels_ << label;
        handLayout->addRow(label, field);
    }

    // Page 0 is the list, page 1 the hand entry; ShowEntryMode picks by these indexes.
    pages_ = new QStackedWidget(this);
    pages_->addWidget(worklistPage);
    pages_->addWidget(handPage);

    patient_ = new QLabel(this);
    patient_->setObjectName(QStringLiteral("LabelPatient"));
    patient_->setWordWrap(true);
    patient_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    patient_->setFrameShape(QFrame::StyledPanel);

    side_ = new QComboBox(this);
    side_->setObjectName(QStringLiteral("ComboSide"));
    // Four entries, matching Sides.
    side_->addItems({QString(), QString(), QString(), QString()});
    sideLabel_ = BuddyLabel(this, side_, QStringLiteral("LabelSide"));
    note_ = new QLineEdit(this);
    note_->setObjectName(QStringLiteral("EditNote"));
    noteLabel_ = BuddyLabel(this, note_, QStringLiteral("LabelNote"));
    // A reader says "Laterality" and "Sex", not only the entry shown.
    NameListByItsLabel(*side_);
    NameListByItsLabel(*sex_);
    auto* sending = new QFormLayout;
    sending->addRow(sideLabel_, side_);
    sending->addRow(noteLabel_, note_);

    faults_ = new QLabel(this);
    faults_->setObjectName(QStringLiteral("LabelFaults"));
    faults_->setWordWrap(true);
    faults_->setStyleSheet(QStringLiteral("color: #a00000"));
    // Stays hidden until accept finds something wrong.
    faults_->hide();

    send_ = new QPushButton(this);
    send_->setObjectName(QStringLiteral("ButtonSend"));
    cancel_ = new QPushButton(this);
    cancel_->setObjectName(QStringLiteral("ButtonCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(send_);
    buttons->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(modes);
    layout->addWidget(pages_, 1);
    layout->addWidget(patient_);
    layout->addLayout(sending);
    layout->addWidget(faults_);
    layout->addLayout(buttons);

    // Return presses the focused button; in a field it presses none, so
    // nothing is sent by a Return meant for the search.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(true);
    // The two radio buttons share a parent and exclude each other, so a switch either way toggles
    // worklistMode_ and this one connection covers both.
    connect(worklistMode_, &QRadioButton::toggled, this, &SendDialog::ShowEntryMode);
    connect(find_, &QPushButton::clicked, this, &SendDialog::Search);
    // Refresh runs the same query as Find, with whatever the search field holds.
    connect(refresh_, &QPushButton::clicked, this, &SendDialog::Search);
    connect(search_, &QLineEdit::returnPressed, this, &SendDialog::Search);
    connect(table_, &QTreeWidget::itemSelectionChanged, this, &SendDialog::TakeSelectedRow);
    for (QLineEdit* field : {familyName_, givenName_, patientID_, birthDate_})
        connect(field, &QLineEdit::textChanged, this, &SendDialog::ShowChoice);
    // Changing the sex re-renders the chosen patient, as typing in the fields does.
    connect(sex_, &QComboBox::currentIndexChanged, this, &SendDialog::ShowChoice);
    connect(send_, &QPushButton::clicked, this, &SendDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &SendDialog::reject);
    // The service's answers reach this dialog through these signals; pendingQueries_ decides
    // whether an answer belongs to it.
    connect(&service_, &ArchiveService::WorklistAnswered, this, &SendDialog::ShowWorklist);
    connect(&service_, &ArchiveService::PatientsFound, this, &SendDialog::ShowArchivePatients);

    // Runs before the fields are filled, and after fromArchive_ is set, since the captions and
    // columns depend on it.
    RetranslateUi();
    // Room for the worklist's seven columns and the chosen patient in full.
    resize(760, 620);
    // A last choice without a scheduled step, whether typed or taken from the archive's list,
    // reopens on the hand page with its fields filled in.
    const bool byHand = last && !last->Scheduled;
    if (byHand) {
        familyName_->setText(last->Patient.FamilyName);
        givenName_->setText(last->Patient.GivenName);
        patientID_->setText(last->Patient.PatientID);
        birthDate_->setText(PatientText::Date(last->Patient.BirthDate));
        // indexOf gives -1 for a code not in SexCodes; clamping makes that 0, "unknown".
        sex_->setCurrentIndex(std::max(0, int(SexCodes.indexOf(last->Patient.Sex))));
    } else {
        // Kept so the first answer can reselect the same step or patient; with no last choice it
        // stays empty.
        fromWorklist_ = last;
    }
    (byHand ? handMode_ : worklistMode_)->setChecked(true);
    // Called directly because checking handMode_ leaves worklistMode_ unchecked, so no toggled
    // signal fires in that case.
    ShowEntryMode();
    // The keyboard starts where the patient is chosen.
    (byHand ? static_cast<QWidget*>(familyName_) : static_cast<QWidget*>(table_))->setFocus();
    // The first query runs at once, with the search field still empty.
    Search();
}

// The worklist texts are set first and the archive mode overwrites some of them; the combo texts
// go by index, so each list must have as many entries as the constructor added.
void SendDialog::RetranslateUi()
{
    setWindowTitle(tr("Send to the archive"));
    worklistMode_->setText(tr("From the &worklist"));
    handMode_->setText(tr("&Enter by hand"));
    searchLabel_->setText(tr("Searc&h:"));
    search_->setPlaceholderText(tr("name or patient ID; * and ? as wildcards"));
    find_->setText(tr("Fin&d"));
    refresh_->setText(tr("&Refresh"));
    table_->setHeaderLabels({tr("Patient name"), tr("Patient ID"), tr("Birth date"), tr("Sex"),
                             tr("Accession number"), tr("Procedure"), tr("Time")});
    worklistPage_->setAccessibleName(tr("Today's worklist"));
    handPage_->setAccessibleName(tr("Patient entered by hand"));
    tableLabel_->setText(tr("Scheduled &patients:"));
    table_->setAccessibleName(tr("Scheduled patients"));
    if (fromArchive_) {
        worklistMode_->setText(tr("From the &archive"));
        search_->setPlaceholderText(tr("part of the name, or the patient ID"));
        // Cutting the count to five before the headers drops the accession, procedure and time
        // columns.
        table_->setColumnCount(5);
        table_->setHeaderLabels(
            {tr("Patient name"), tr("Patient ID"), tr("Birth date"), tr("Sex"), tr("Last study")});
        worklistPage_->setAccessibleName(tr("The archive's patients"));
        tableLabel_->setText(tr("The archive's &patients:"));
        table_->setAccessibleName(tr("The archive's patients"));
    }
    const QStringList handCaptions = {tr("&Family name:"), tr("&Given name:"), tr("Patient &ID:"),
                                      tr("&Birth date:"), tr("Se&x:")};
    for (int i = 0; i < handLabels_.size(); ++i)
        handLabels_[i]->setText(handCaptions[i]);
    // Reuses PatientText::Sex, so the combo and the table's Sex column use the same words; the
    // empty code reads "unknown".
    const QStringList sexes = {tr("unknown"), PatientText::Sex(QStringLiteral("M")),
                               PatientText::Sex(QStringLiteral("F")), PatientText::Sex(QStringLiteral("O"))};
    for (int i = 0; i < sexes.size(); ++i)
        sex_->setItemText(i, sexes[i]);
    patient_->setAccessibleName(tr("Chosen patient"));
    sideLabel_->setText(tr("&Laterality:"));
    const QStringList sides = {tr("none"), tr("left"), tr("right"), tr("both")};
    for (int i = 0; i < sides.size(); ++i)
        side_->setItemText(i, sides[i]);
    noteLabel_->setText(tr("&Note:"));
    faults_->setAccessibleName(tr("Why the recording cannot be sent"));
    send_->setText(tr("&Send"));
    cancel_->setText(tr("&Cancel"));
}

void SendDialog::Search()
{
    // A counter, not a flag: each Search expects one answer. Pressing Find twice makes it 2 and
    // both answers are taken; an answer arriving at 0 is dropped.
    ++pendingQueries_;
    if (fromArchive_) {
        worklistMessage_->setText(tr("Asking the archive..."));
        worklistMessage_->show();
        // In archive mode the worklist is never asked; the answer comes through PatientsFound.
        service_.FindPatients(search_->text().trimmed());
        return;
    }
    worklistMessage_->setText(tr("Asking the worklist..."));
    worklistMessage_->show();
    service_.QueryWorklist({search_->text().trimmed()});
}

void SendDialog::ShowWorklist(const WorklistAnswer& answer)
{
    // An answer to a query of an earlier dialog is not this one's.
    if (pendingQueries_ == 0)
        return;
    --pendingQueries_;
    // On an error the table, rows_ and the current choice stay as they were, and the "Asking"
    // message is replaced by the reason.
    if (!answer.Error.isEmpty()) {
        // The list stays as it was, and the patient can still be entered by hand.
        worklistMessage_->setText(tr("The worklist cannot be reached: %1\nEnter the patient by hand, or try "
                                     "Refresh.")
                                      .arg(answer.Error));
        worklistMessage_->setAccessibleDescription(worklistMessage_->text());
        return;
    }
    worklistMessage_->setText(answer.Items.isEmpty() ? tr("No patient is on the worklist for this search.")
                                                     : QString());
    worklistMessage_->setVisible(answer.Items.isEmpty());
    // Example: LeftOut 3 gives "3 answers ... are left out"; 0 hides the label.
    leftOut_->setText(
        answer.LeftOut == 1
            ? tr("1 answer of the worklist could not be used and is left out.")
            : tr("%1 answers of the worklist could not be used and are left out.").arg(answer.LeftOut));
    leftOut_->setVisible(answer.LeftOut > 0);

    // Blocks itemSelectionChanged while the table is cleared and refilled, so TakeSelectedRow does
    // not run; the choice is updated here instead.
    const QSignalBlocker quiet(table_);
    // rows_ runs parallel to the table's rows; TakeSelectedRow finds the step by the row's index.
    rows_ = answer.Items;
    table_->clear();
    int chosenRow = -1;
    for (int row = 0; row < rows_.size(); ++row) {
        const WorklistItem& item = rows_[row];
        const QStringList cells = {item.Patient.DisplayName(),
                                   item.Patient.PatientID,
                                   PatientText::Date(item.Patient.BirthDate),
                                   PatientText::Sex(item.Patient.Sex),
                                   item.AccessionNumber,
                                   PatientText::Procedure(item),
                                   item.ScheduledStart.isValid()
                                       ? item.ScheduledStart.time().toString(QStringLiteral("HH:mm"))
                                       : QString()};
        table_->addTopLevelItem(new QTreeWidgetItem(cells));
        // If several rows match the last step, the last of them is selected.
        if (fromWorklist_ && fromWorklist_->Scheduled && SameStep(*fromWorklist_->Scheduled, item))
            chosenRow = row;
    }
    for (int column = 0; column < table_->columnCount(); ++column)
        table_->resizeColumnToContents(column);
    if (chosenRow >= 0) {
        table_->setCurrentItem(table_->topLevelItem(chosenRow));
        table_->scrollToItem(table_->topLevelItem(chosenRow));
        // The list's answer is the newer word on the patient.
        fromWorklist_ = PatientChoice{rows_[chosenRow].Patient, rows_[chosenRow]};
        // Signals are blocked, so the patient panel is refreshed here directly.
        ShowChoice();
    }
}

void SendDialog::ShowArchivePatients(const PatientSearch& search)
{
    // Also ignores archive answers when the dialog lists the worklist.
    if (pendingQueries_ == 0 || !fromArchive_)
        return;
    --pendingQueries_;
    if (!search.Error.isEmpty()) {
        worklistMessage_->setText(tr("The archive cannot be asked: %1\nEnter the patient by hand, or try "
                                     "Refresh.")
                                      .arg(search.Error));
        worklistMessage_->setAccessibleDescription(worklistMessage_->text());
        return;
    }
    const QList<ArchivePatient>& found = search.Found.Patients;
    // Example: nothing found gives the "no patient" text; search.More with results gives the
    // "narrow the search" text; otherwise the text is empty and the label is hidden.
    worklistMessage_->setText(found.isEmpty() ? tr("The archive holds no patient for this search.")
                              : search.More   ? tr("More patients match than are listed; narrow the search.")
                                              : QString());
    worklistMessage_->setVisible(!worklistMessage_->text().isEmpty());
    worklistMessage_->setAccessibleDescription(worklistMessage_->text());
    leftOut_->setText(
        search.Found.LeftOut == 1
            ? tr("1 answer of the archive could not be used and is left out.")
            : tr("%1 answers of the archive could not be used and are left out.").arg(search.Found.LeftOut));
    leftOut_->setVisible(search.Found.LeftOut > 0);

    const QSignalBlocker quiet(table_);
    archiveRows_.clear();
    table_->clear();
    int chosenRow = -1;
    for (const ArchivePatient& p : found) {
        table_->addTopLevelItem(new QTreeWidgetItem(
            {p.Patient.DisplayName(), p.Patient.PatientID, PatientText::Date(p.Patient.BirthDate),
             PatientText::Sex(p.Patient.Sex), PatientText::Date(p.LastStudy)}));
        if (fromWorklist_ && fromWorklist_->Patient == p.Patient)
            chosenRow = int(archiveRows_.size());
        archiveRows_.append(p.Patient);
    }
    for (int column = 0; column < table_->columnCount(); ++column)
        table_->resizeColumnToContents(column);
    // Unlike the worklist, the choice is not replaced and ShowChoice is not called here; the
    // selection only marks the row.
    if (chosenRow >= 0) {
        table_->setCurrentItem(table_->topLevelItem(chosenRow));
        table_->scrollToItem(table_->topLevelItem(chosenRow));
    }
}

void SendDialog::ShowEntryMode()
{
    // Index 1 is the hand page.
    pages_->setCurrentIndex(handMode_->isChecked() ? 1 : 0);
    ShowChoice();
}

void SendDialog::TakeSelectedRow()
{
    const QList<QTreeWidgetItem*> selected = table_->selectedItems();
    // Nothing selected leaves the current choice as it is.
    if (selected.isEmpty())
        return;
    // A row outside rows_ or archiveRows_ changes nothing either.
    const int row = table_->indexOfTopLevelItem(selected.first());
    // The archive's patient, exactly as it holds them, in a new study.
    if (fromArchive_ && row >= 0 && row < archiveRows_.size())
        fromWorklist_ = PatientChoice{archiveRows_[row], std::nullopt};
    else if (!fromArchive_ && row >= 0 && row < rows_.size())
        fromWorklist_ = PatientChoice{rows_[row].Patient, rows_[row]};
    ShowChoice();
}

void SendDialog::ShowChoice()
{
    const std::optional<PatientChoice> choice = Choice();
    patient_->setText(choice ? PatientText::InFull(*choice) : tr("No patient chosen yet."));
    patient_->setAccessibleDescription(patient_->text());
}

PatientIdentity SendDialog::EnteredPatient() const
{
    // The birth date fault is dropped here: a bad date becomes a null date, and Faults reports the
    // reason separately.
    PatientIdentity p;
    p.FamilyName = familyName_->text().trimmed();
    p.GivenName = givenName_->text().trimmed();
    p.PatientID = patientID_->text().trimmed();
    QString fault;
    p.BirthDate = PatientText::ParseBirthDate(birthDate_->text(), &fault);
    // value() gives the empty code, "unknown", for index -1.
    p.Sex = SexCodes.value(sex_->currentIndex());
    return p;
}

std::optional<PatientChoice> SendDialog::Choice() const
{
    // On the list page the choice is the last row taken, or the previous dialog's choice, possibly
    // refreshed by a new answer.
    if (!handMode_->isChecked())
        return fromWorklist_;
    const PatientIdentity p = EnteredPatient();
    // Birth date and sex alone do not make a patient; at least a name part or the ID is needed.
    if (p.FamilyName.isEmpty() && p.GivenName.isEmpty() && p.PatientID.isEmpty())
        return std::nullopt;
    return PatientChoice{p, std::nullopt};
}

Laterality SendDialog::Side() const
{
    // An index outside Sides gives None.
    return Sides.value(side_->currentIndex(), Laterality::None);
}

QString SendDialog::Note() const
{
    return note_->text().trimmed();
}

QStringList SendDialog::Faults() const
{
    const std::optional<PatientChoice> choice = Choice();
    // With no choice this one line is the only fault; nothing else is checked.
    if (!choice)
        return {fromArchive_ ? tr("Choose a patient from the archive's list, or enter one by hand.")
                             : tr("Choose a patient from the worklist, or enter one by hand.")};
    QStringList faults;
    if (handMode_->isChecked()) {
        QString dateFault;
        // Parsed again because EnteredPatient discards the date fault.
        PatientText::ParseBirthDate(birthDate_->text(), &dateFault);
        if (!dateFault.isEmpty())
            faults << dateFault;
    }
    faults << PatientFaults(*choice, Note());
    return faults;
}

void SendDialog::accept()
{
    // When there are faults the dialog stays open with them shown, one per line, until the next
    // press of Send.
    const QStringList faults = Faults();
    faults_->setText(faults.join(QLatin1Char('\n')));
    faults_->setVisible(!faults.isEmpty());
    faults_->setAccessibleDescription(faults_->text());
    if (faults.isEmpty())
        QDialog::accept();
}
