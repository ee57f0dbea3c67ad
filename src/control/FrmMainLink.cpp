// The main window's side of the device link: the tick, the message
// dispatch, the link state machine and the port selection.
#include "device/DeviceContract.h"
#include "control/FrmMain.h"
#include "image/FrmWait.h"
#include "link/FrmInput.h"
#include "device/HPTimer.h"
#include "device/PortSearch.h"
#include "device/SerialPort.h"
#include "platform/Clock.h"
#include "shell/MessageBoxes.h"
#include "shell/MessageTable.h"
#include "ui_FrmMain.h"

#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>

namespace {
constexpr uint32_t TickWaitMs = 2;
constexpr uint32_t PostAndWaitPollMs = 100;
constexpr uint32_t BeforeReadMs = 200;
constexpr uint32_t AroundPortRecreationMs = 1000;
constexpr uint32_t AfterRestartCloseMs = 100;
const QString SearchLogStart = QStringLiteral("Start");
const QString SearchLogEnd = QStringLiteral("End");
} // namespace

void TFrmMain::JvThreadTimerExecute(PollingThread& thread)
{
    Link.TickGate = true;
    while (!thread.Terminated()) {
        if (Timer_->WaitTick(TickWaitMs))
            Tick();
    }
}

void TFrmMain::Tick()
{
    // The gate keeps a tick from running inside another one (the polling
    // thread and a posted MsgTick may meet here).
    if (!Link.TickGate.exchange(false))
        return;
    PostLinkMessage(LinkMessage::MsgReceive);
    PostLinkMessage(LinkMessage::MsgSend);
    PostLinkMessage(LinkMessage::MsgParse);
    if (--Link.TickDivider == 0) {
        Link.TickDivider = LinkFields::TicksPerStateStep;
        PostLinkMessage(LinkMessage::MsgStateStep);
    }
    Link.TickGate = true;
}

void TFrmMain::PostLinkMessage(LinkMessage message)
{
    QCoreApplication::postEvent(this, new QEvent(static_cast<QEvent::Type>(static_cast<int>(message))));
}

void TFrmMain::PostMessage(LinkMessage message)
{
    PostLinkMessage(message);
}

void TFrmMain::PostAndWait(LinkMessage message)
{
    Link.WaitingForHandler = true;
    PostLinkMessage(message);
    while (Link.WaitingForHandler) {
        Clock::Current().Sleep(PostAndWaitPollMs);
        QCoreApplication::processEvents();
    }
}

bool TFrmMain::event(QEvent* event)
{
    if (IsLinkMessage(event->type())) {
        HandleLinkMessage(static_cast<LinkMessage>(event->type()));
        return true;
    }
    return QWidget::event(event);
}

void TFrmMain::HandleLinkMessage(LinkMessage message)
{
    switch (message) {
    case LinkMessage::MsgTick:
        Tick();
        return;
    case LinkMessage::MsgReceive:
        Protocol_.ReceiveStep();
        return;
    case LinkMessage::MsgSend:
        Protocol_.SendStep();
        return;
    case LinkMessage::MsgParse:
        Protocol_.ParseStep();
        return;
    case LinkMessage::MsgStateStep:
        if (!Settings.CommPort.isEmpty())
            StateStep();
        else
            SearchCommPort(false);
        break;
    case LinkMessage::MsgSearchPort:
        SearchCommPort(false);
        break;
    case LinkMessage::MsgConnect:
        ConnectPort(Settings.CommPort);
        break;
    case LinkMessage::MsgDrawRecording:
        DrawRecording();
        break;
    case LinkMessage::MsgStartRead:
        Clock::Current().Sleep(BeforeReadMs);
        Protocol_.StartWaveformRead();
        break;
    case LinkMessage::MsgAskPrint:
        ConfirmPrint(); // clears the flags itself
        return;
    case LinkMessage::MsgSendInfoRequest:
        Protocol_.SendInfoRequest();
        break;
    case LinkMessage::MsgNotSupported:
        MessageBoxes::Notice(MessageLine::NotSupported);
        break;
    }
    Link.WaitingForHandler = false;
}

void TFrmMain::StateStep()
{
    if (!Port_)
        return;
    const bool open = Port_->IsOpen();
    const bool present = TSerialPort::IsPortPresent(Settings.CommPort.toStdString());
    if (present && open) {
        switch (Link.LinkState) {
        case InfoFailed:
            Link.LinkState = NotSupported;
            PostAndWait(LinkMessage::MsgNotSupported);
            break;
        case InfoReceived:
            Link.LinkState = Ready;
            if (Link.ManualConnect) {
                Link.ManualConnect = false;
                ui->ButtonRead->setEnabled(true);
            } else if (!Link.AutoReadStarted) {
                if (FrmWait_)
                    FrmWait_->show();
                PostAndWait(LinkMessage::MsgStartRead);
                Link.AutoReadStarted = true;
            }
            break;
        case VersionAccepted:
            Link.LinkState = InfoRequested;
            PostAndWait(LinkMessage::MsgSendInfoRequest);
            break;
        default:
            break;
        }
    } else if (present) {
        if (Link.LinkState == Disconnected)
            PostAndWait(LinkMessage::MsgConnect);
    } else if (open) {
        ui->ButtonRead->setEnabled(false);
        Port_->Close();
        Link.LinkState = Disconnected;
    } else {
        PostLinkMessage(LinkMessage::MsgSearchPort);
    }
}

void TFrmMain::ConnectPort(const QString& name)
{
    SetButtonsEnabled(false, false);
    if (Port_) {
        if (Port_->IsOpen()) {
            Port_->Close();
            Clock::Current().Sleep(AroundPortRecreationMs);
        }
        Port_.reset();
    }
    Port_ = std::make_unique<TSerialPort>(name.toStdString(), DeviceContract::BaudRate,
                                          LinkFields::PortQueueSize);
    Clock::Current().Sleep(AroundPortRecreationMs);
    Port_->Open();
    Protocol_.SendVersionCommand(true);
}

void TFrmMain::ConnectPortManually(const QString& name)
{
    Link.LinkState = Disconnected;
    Link.ManualConnect = true;
    Settings.CommPort = name;
    ConnectPort(name);
}

void TFrmMain::RestartLink()
{
    if (!Port_ || !Port_->IsOpen())
        return;
    Port_->Close();
    Clock::Current().Sleep(AfterRestartCloseMs);
    Link.PendingCommand = 0;
    Protocol_.SendVersionCommand(true);
    ui->ButtonRead->setEnabled(Port_->IsOpen());
}

void TFrmMain::SearchCommPort(bool showResult)
{
    bool found = false;
    if (Port_) {
        QListWidget* list = ui->ListBoxResult;
        // The search runs every second while the device is away; only the
        // latest search's log is kept so the list cannot grow without end.
        if (list->count() > 0 && list->item(list->count() - 1)->text() == SearchLogEnd) {
            int start = list->count() - 1;
            while (start >= 0 && list->item(start)->text() != SearchLogStart)
                --start;
            while (start >= 0 && list->count() > start)
                delete list->takeItem(list->count() - 1);
        }
        list->addItem(SearchLogStart);
        const PortSearchResult result = SearchDevicePort();
        for (const std::string& line : result.PortLines)
            list->addItem(QString::fromStdString(line));
        list->addItem(SearchLogEnd);
        if (result.Chosen) {
            Settings.CommPort = QString::fromStdString(*result.Chosen);
            found = true;
        }
    }
    if (showResult)
        MessageBoxes::NoticeText(found ? MessageTable::Line(MessageLine::SelectedPort) + Settings.CommPort
                                       : MessageTable::Line(MessageLine::PortNotFound));
}

void TFrmMain::ButtonUSBSearchClick()
{
    SearchCommPort(true);
}

void TFrmMain::ButtonUSBSelectClick()
{
    if (!FrmInput_)
        return;
    FrmInput_->SetPort(Settings.CommPort);
    FrmInput_->show();
    FrmInput_->raise();
    FrmInput_->activateWindow();
}

void TFrmMain::ButtonUSBResetClick()
{
    Link.ManualConnect = true;
    Link.LinkState = Disconnected;
    Link.AutoReadStarted = false;
    RestartLink();
}

void TFrmMain::AddResultLine(const std::string& line)
{
    ui->ListBoxResult->addItem(QString::fromStdString(line));
}
void TFrmMain::ClearResultLines()
{
    ui->ListBoxResult->clear();
}
bool TFrmMain::ResultLinesEmpty() const
{
    return ui->ListBoxResult->count() == 0;
}
void TFrmMain::BeginResultUpdate()
{
    ui->ListBoxResult->setUpdatesEnabled(false);
}
void TFrmMain::EndResultUpdate()
{
    ui->ListBoxResult->setUpdatesEnabled(true);
}
void TFrmMain::SetReadEnabled(bool enabled)
{
    ui->ButtonRead->setEnabled(enabled);
}
void TFrmMain::SetClearEnabled(bool enabled)
{
    ui->ButtonClear->setEnabled(enabled);
}
