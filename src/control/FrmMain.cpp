#include "control/FrmMain.h"

#include "device/DeviceContract.h"
#include "image/FrmWait.h"
#include "image/PrinterSetupPort.h"
#include "image/SaveDialogPort.h"
#include "image/SaveRules.h"
#include "image/WaveformImage.h"
#include "image/WaveformView.h"
#include "link/FrmInput.h"
#include "device/HPTimer.h"
#include "device/SerialPort.h"
#include "platform/Paths.h"
#include "shell/CommandLine.h"
#include "shell/MessageBoxes.h"
#include "shell/MessageTable.h"
#include "shell/RecordFile.h"
#include "shell/TrayIcon.h"
#include "ui_FrmMain.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>

namespace {
constexpr uint32_t TickPeriodMs = 10;
constexpr const char* StartupEntryName = "TQ5PrintST.desktop";
} // namespace

TFrmMain::TFrmMain(const TFrmMainOptions& options, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TFrmMain>()), Options_(options)
{
    if (Options_.Arguments.isEmpty())
        Options_.Arguments = QCoreApplication::arguments();
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(840, 649);
    const QIcon icon(QStringLiteral(":/tq5print/tq5print.svg"));
    setWindowIcon(icon);
    // The result list is the store and log of received lines, never shown.
    ui->ListBoxResult->hide();
    ui->ButtonSetting->raise();

    TrayIcon_ = new TrayIcon(icon, this);
    connect(TrayIcon_->Open1(), &QAction::triggered, this, &TFrmMain::TrayIconOpenClick);
    connect(TrayIcon_->Exit1(), &QAction::triggered, this, &TFrmMain::TrayIconExitClick);
    connect(TrayIcon_, &TrayIcon::DoubleClicked, this, &TFrmMain::TrayIconDblClick);

    connect(ui->ButtonRead, &QPushButton::clicked, this, &TFrmMain::ButtonReadClick);
    connect(ui->ButtonClear, &QPushButton::clicked, this, &TFrmMain::ButtonClearClick);
    connect(ui->ButtonSetting, &QPushButton::clicked, this, &TFrmMain::ButtonSettingClick);
    connect(ui->ButtonClose, &QPushButton::clicked, this, &TFrmMain::ButtonCloseClick);
    connect(ui->ButtonExit, &QPushButton::clicked, this, &TFrmMain::ButtonExitClick);
    connect(ui->ButtonUSBSearch, &QPushButton::clicked, this, &TFrmMain::ButtonUSBSearchClick);
    connect(ui->ButtonUSBSelect, &QPushButton::clicked, this, &TFrmMain::ButtonUSBSelectClick);
    connect(ui->ButtonUSBReset, &QPushButton::clicked, this, &TFrmMain::ButtonUSBResetClick);
    connect(ui->ButtonSave, &QPushButton::clicked, this, &TFrmMain::SaveWaveformImage);
    connect(ui->ButtonPrint, &QPushButton::clicked, this, &TFrmMain::PrintWaveformImage);
    connect(ui->CheckBoxReverseBW, &QCheckBox::toggled, this, &TFrmMain::CheckBoxReverseBWClick);

    InitializeMainWindow();
}

TFrmMain::~TFrmMain()
{
    TrayIcon_->hide();
    ShutdownLink();
}

void TFrmMain::AttachForms(TFrmInput* input, TFrmWait* wait)
{
    FrmInput_ = input;
    FrmWait_ = wait;
    if (FrmInput_)
        FrmInput_->OnPortChanged = [this](const QString& name) { ConnectPortManually(name); };
}

QListWidget* TFrmMain::ListBoxResult() const
{
    return ui->ListBoxResult;
}
QImage& TFrmMain::WaveformImage()
{
    return ui->ImageDisplay->Image();
}

void TFrmMain::InitializeMainWindow()
{
    ResetLinkFields();
    // The settings as a fresh installation has them.
    Settings.Directory = Settings.StartDir;
    // The caption ends in two spaces and the installation's version text,
    // which a fresh installation does not have.
    setWindowTitle(windowTitle() + QStringLiteral("  "));
    ClearWaveformImage(WaveformImage(), Settings.PlotDotSize);
    ui->ImageDisplay->Refresh();
    StartLink();
    SettingsPanelShown = false;
    ApplySettingsPanel();
    if (StartsInTray()) {
        TrayIcon_->show();
        ui->CheckBoxStartup->setChecked(true);
    } else if (QFileInfo::exists(QString::fromStdString(Paths::AutostartFolder()) + "/" + StartupEntryName)) {
        ui->CheckBoxStartup->setChecked(true);
    }
}

bool TFrmMain::StartsInTray() const
{
    return GetArgument(Options_.Arguments, 1) == QLatin1String(StartInTrayArgument);
}

void TFrmMain::ResetLinkFields()
{
    Settings.StartDir = QDir::currentPath();
    Link.Reset();
    RedrawOnly = false;
    ReverseBW = false;
    SettingsPanelShown = false;
    ExitConfirmed = false;
    Settings.Debug = false;
}

void TFrmMain::StartLink()
{
    SetButtonsEnabled(false, false);
    Port_ = std::make_unique<TSerialPort>(Settings.CommPort.toStdString(), DeviceContract::BaudRate,
                                          LinkFields::PortQueueSize);
    const QString argument = GetArgument(Options_.Arguments, 1);
    if (argument != QLatin1String("0") && argument != QLatin1String(StartInTrayArgument))
        OpenRecordFile(argument);
    if (!Timer_)
        Timer_ = std::make_unique<THPTimer>("EVENT_HPTimer", reinterpret_cast<uintptr_t>(this), nullptr,
                                            TickPeriodMs, THPTimer::TimePeriodic);
    Timer_->Start();
    if (Options_.StartPollingThread)
        PollingThread_.Start([this](PollingThread& thread) { JvThreadTimerExecute(thread); });
    if (Settings.CommPort.isEmpty())
        PostLinkMessage(LinkMessage::MsgSearchPort);
}

void TFrmMain::ShutdownLink()
{
    Protocol_.SendVersionCommand(false);
    Port_.reset();
    // The polling thread waits on the timer's flag: it must be gone before
    // the timer is.
    PollingThread_.Terminate();
    PollingThread_.WaitFor();
    if (Timer_) {
        Timer_->Stop();
        Timer_.reset();
    }
}

void TFrmMain::ApplySettingsPanel()
{
    for (QWidget* control :
         {static_cast<QWidget*>(ui->CheckBoxStartup), static_cast<QWidget*>(ui->LabelUSBPort),
          static_cast<QWidget*>(ui->ButtonUSBSearch), static_cast<QWidget*>(ui->ButtonUSBSelect),
          static_cast<QWidget*>(ui->ButtonUSBReset), static_cast<QWidget*>(ui->LabelLanguage),
          static_cast<QWidget*>(ui->ComboBoxLanguage)})
        control->setVisible(SettingsPanelShown);
}

void TFrmMain::ClearDisplay()
{
    ui->ListBoxResult->clear();
    ClearWaveformImage(WaveformImage(), Settings.PlotDotSize);
    ui->ImageDisplay->Refresh();
    Link.HexLine.clear();
    Link.HexLineBytes = 0;
    ui->ButtonClear->setEnabled(false);
}

void TFrmMain::ButtonReadClick()
{
    Link.LinkState = Disconnected;
    RestartLink();
}

void TFrmMain::ButtonClearClick()
{
    ClearDisplay();
}

void TFrmMain::ButtonSettingClick()
{
    SettingsPanelShown = !SettingsPanelShown;
    ApplySettingsPanel();
}

void TFrmMain::ButtonCloseClick()
{
    HideToTray();
}

void TFrmMain::HideToTray()
{
    if (TrayIcon::Available()) {
        TrayIcon_->show();
        hide();
    } else {
        showMinimized();
    }
}

void TFrmMain::RestoreFromTray()
{
    TrayIcon_->hide();
    showNormal();
    raise();
    activateWindow();
}

bool TFrmMain::FormCloseQuery()
{
    if (ExitConfirmed)
        return true;
    ClearDisplay();
    HideToTray();
    return false;
}

void TFrmMain::closeEvent(QCloseEvent* event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    // Closing the main window ends the program; nothing else does.
    QCoreApplication::quit();
}

void TFrmMain::ConfirmExit()
{
    if (!MessageBoxes::Ask(MessageLine::AskExit))
        return;
    ExitConfirmed = true;
    close();
}

void TFrmMain::OpenRecordFile(const QString& path)
{
    QStringList lines;
    QString error;
    // A file that cannot be read leaves the recording that is there intact.
    if (!ReadRecordFile(path, lines, &error)) {
        MessageBoxes::NoticeText(error);
        return;
    }
    ui->ListBoxResult->clear();
    ui->ListBoxResult->addItems(lines);
    Settings.Directory = SaveFolderOf(path);
    SetButtonsEnabled(true, true);
}

void TFrmMain::SetButtonsEnabled(bool read, bool clear)
{
    ui->ButtonRead->setEnabled(read);
    ui->ButtonClear->setEnabled(clear);
}
