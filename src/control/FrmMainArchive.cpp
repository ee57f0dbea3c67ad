// The main window's side of the hospital's archive: the setup, Send, and
// the archive's state in the window and the tray.
#include "archive/ArchiveService.h"
#include "archiveui/ArchiveSetupDialog.h"
#include "archiveui/ArchiveStatusText.h"
#include "archiveui/PatientText.h"
#include "archiveui/SendDialog.h"
#include "control/ArchiveModule.h"
#include "control/ArchiveNotices.h"
#include "control/DeviceLink.h"
#include "control/FrmMain.h"
#include "image/RecordingText.h"
#include "platform/Paths.h"
#include "shell/IniFile.h"
#include "shell/MessageBoxes.h"
#include "shell/SettingsFile.h"
#include "shell/TrayIcon.h"
#include "ui_FrmMain.h"

void TFrmMain::LoadArchiveSettings(const IniFile& ini)
{
    const ArchiveSettingsRead read = ReadArchiveSettings(ini);
    if (!read.Faults.isEmpty())
        NoticeFromEventLoop(ArchiveNotices::SettingsUnusable(ini.Path(), read.Faults));
    ApplyArchiveSettings(read.Settings);
}

void TFrmMain::ApplyArchiveSettings(const ArchiveSettings& settings)
{
    ArchiveSettings_ = settings;
    if (!settings.Configured()) {
        // What waits in the outbox stays there for an archive set up again.
        Archive_.reset();
        ShowArchiveStatus({});
    } else if (Archive_) {
        Archive_->Reconfigure(settings);
    } else {
        Archive_ = std::make_unique<ArchiveService>(settings, QString::fromStdString(Paths::OutboxFolder()));
        connect(Archive_.get(), &ArchiveService::StatusChanged, this, &TFrmMain::ShowArchiveStatus);
        ShowArchiveStatus(Archive_->Status());
    }
    ui->LabelArchiveStatus->setVisible(settings.Configured());
    UpdateSendButton();
}

bool TFrmMain::SaveArchiveSettings(QString* errorText)
{
    // Written at once, not at the end of the run: a setup made is not lost
    // to a crash.
    IniFile ini(SettingsFilePath(Settings_.StartDir));
    WriteArchiveSettings(ini, ArchiveSettings_);
    return ini.UpdateFile(errorText);
}

void TFrmMain::ButtonArchiveClick()
{
    ArchiveSetupDialog dialog(ArchiveSettings_, Archive_.get(), this);
    // An end of the program asked for meanwhile closes the dialog unanswered.
    if (dialog.exec() != QDialog::Accepted || ExitConfirmed_)
        return;
    ApplyArchiveSettings(dialog.Settings());
    QString error;
    if (!SaveArchiveSettings(&error))
        MessageBoxes::NoticeText(ArchiveNotices::SettingsNotSaved(error));
}

void TFrmMain::ButtonSendClick()
{
    if (!Archive_ || ShownRecording_.isEmpty())
        return;
    // What is shown now is what is sent, even if the device delivers the
    // next recording while the dialog is open.
    const QStringList recording = ShownRecording_;
    SendRequest request;
    request.Pixels = RecordingPictureBytes(recording);
    request.Acquired = ShownAcquired_;
    if (WaveformContent_ == WaveformContent::Received)
        request.DeviceInfo = Link_->DeviceInformation();

    SendDialog dialog(*Archive_, LastPatient_, this);
    if (dialog.exec() != QDialog::Accepted || ExitConfirmed_ || !Archive_ || !dialog.Choice())
        return;
    request.Choice = *dialog.Choice();
    request.Side = dialog.Side();
    request.Note = dialog.Note();
    LastPatient_ = request.Choice;
    if (const QString refused = Archive_->Send(request); !refused.isEmpty()) {
        MessageBoxes::NoticeText(ArchiveNotices::NotSent(refused));
        return;
    }
    if (ShownRecording_ == recording)
        Annotation_ = {request.Choice.Patient.DisplayName(), PatientText::Date(request.Acquired.date()),
                       request.Note};
}

void TFrmMain::ShowArchiveStatus(const ArchiveStatus& status)
{
    const QString text = ArchiveSettings_.Configured() ? ArchiveStatusText::Text(status) : QString();
    ui->LabelArchiveStatus->setText(text);
    ui->LabelArchiveStatus->setAccessibleDescription(text);
    TrayIcon_->SetArchiveStatus(text);
    // A refusal that holds recordings back waits for the user to mend the
    // setup: told once, in a box, besides the line that stays.
    if (!status.Refusal.isEmpty() && status.Waiting > 0 && status.Refusal != RefusalTold_)
        NoticeFromEventLoop(ArchiveNotices::Refused(status.Refusal));
    if (status.Refusal.isEmpty() || status.Waiting > 0)
        RefusalTold_ = status.Refusal;
}

void TFrmMain::UpdateSendButton()
{
    ui->ButtonSend->setVisible(ArchiveSettings_.Configured());
    ui->ButtonSend->setEnabled(!ShownRecording_.isEmpty());
}

const ArchiveEntries* TFrmMain::ArchiveHandlers()
{
    static const ArchiveEntries entries{&TFrmMain::LoadArchiveSettings, &TFrmMain::ButtonArchiveClick,
                                        &TFrmMain::ButtonSendClick, &TFrmMain::UpdateSendButton};
    return &entries;
}

// What the program looks up in the archive's module.
extern "C" __attribute__((visibility("default"))) const ArchiveEntries* tq5_archive_entries()
{
    return TFrmMain::ArchiveHandlers();
}
