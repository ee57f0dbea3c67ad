// The main window's side of the device link: the buttons that act on it and
// what it shows through the window.
#include "control/DeviceLink.h"
#include "control/FrmMain.h"
#include "control/SerialAccessNotice.h"
#include "device/DeviceContract.h"
#include "image/FrmWait.h"
#include "link/FrmInput.h"
#include "shell/MessageBoxes.h"
#include "shell/MessageTable.h"
#include "shell/TrayIcon.h"
#include "ui_FrmMain.h"

void TFrmMain::ButtonReadClick()
{
    Link_->ReadAgain();
}

void TFrmMain::SearchCommPort(bool showResult)
{
    // With showResult false the port is searched for quietly; the outcome is then only in the
    // link's port.
    const bool found = Link_->SearchCommPort();
    if (showResult)
        MessageBoxes::NoticeText(found ? MessageTable::Line(MessageLine::SelectedPort) + Link_->CommPort()
                                       : MessageTable::Line(MessageLine::PortNotFound));
}

void TFrmMain::ButtonUSBSearchClick()
{
    SearchCommPort(true);
}

void TFrmMain::ButtonUSBSelectClick()
{
    // Without the input form the button does nothing.
    if (!FrmInput_)
        return;
    // The form is given the current port before it is shown, then brought forward and focused.
    FrmInput_->SetPort(Link_->CommPort());
    FrmInput_->show();
    FrmInput_->raise();
    FrmInput_->activateWindow();
}

void TFrmMain::ButtonUSBResetClick()
{
    Link_->Reset();
}

void TFrmMain::SetReadEnabled(bool enabled)
{
    ui->ButtonRead->setEnabled(enabled);
}

void TFrmMain::SetClearEnabled(bool enabled)
{
    ui->ButtonClear->setEnabled(enabled);
}

void TFrmMain::ShowWaitBox(bool shown)
{
    if (FrmWait_)
        FrmWait_->setVisible(shown);
    // Reading_ is set before ShowActivity so the tray text matches the new state.
    Reading_ = shown;
    ShowActivity();
}

void TFrmMain::ShowActivity()
{
    QString activity;
    // Reading outranks whatever recording is shown: with a file shown and a read running, the tray
    // says reading.
    if (Reading_)
        activity = tr("Reading a recording from the device");
    else if (WaveformContent_ == WaveformContent::Received)
        activity = tr("Showing the recording received at %1").arg(ReceivedAt_);
    else if (WaveformContent_ == WaveformContent::File)
        activity = tr("Showing a recording from a file");
    else
        activity = tr("Waiting for the device");
    TrayIcon_->SetActivity(activity);
}

void TFrmMain::ShowReadProgress(int rowsReceived, int secondsLeft, bool tellReaders)
{
    // Rows are counted against PictureHeight (240), so 120 rows received shows half the read.
    if (FrmWait_)
        FrmWait_->ShowProgress(rowsReceived, DeviceContract::PictureHeight, secondsLeft, tellReaders);
}

void TFrmMain::ShowNotSupported()
{
    MessageBoxes::Notice(MessageLine::NotSupported);
}

void TFrmMain::ShowSerialAccessDenied(const QString& port, const QString& node)
{
    MessageBoxes::NoticeText(SerialAccessNotice::Text(port, node));
}
