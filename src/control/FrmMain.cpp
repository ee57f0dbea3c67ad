#include "control/FrmMain.h"

#include "archive/ArchiveService.h"
#include "control/ArchiveModule.h"
#include "control/DeviceLink.h"
#include "control/FileNotices.h"
#include "image/PrinterSetupPort.h"
#include "image/RecordingFile.h"
#include "image/SaveDialogPort.h"
#include "image/SaveRules.h"
#include "image/WaveformImage.h"
#include "image/WaveformView.h"
#include "link/FrmInput.h"
#include "shell/AccessibleRole.h"
#include "shell/AutostartEntry.h"
#include "shell/CommandLine.h"
#include "shell/CommittedChoice.h"
#include "shell/LabelledList.h"
#include "shell/MessageBoxes.h"
#include "shell/MessageTable.h"
#include "shell/ReturnPressesButton.h"
#include "shell/TrayIcon.h"
#include "shell/WindowFit.h"
#include "ui_FrmMain.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QShortcut>
#include <QTime>

TFrmMain::TFrmMain(const TFrmMainOptions& options, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TFrmMain>()), Options_(options),
      Link_(std::make_unique<DeviceLink>(static_cast<LinkView&>(*this)))
{
    if (Options_.Arguments.isEmpty())
        Options_.Arguments = QCoreApplication::arguments();
    ui->setupUi(this);
    // The settings file keeps the window's place under this name.
    setObjectName(QStringLiteral("FrmMain"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The size the controls are laid out for; on a screen too small for it
    // the window fits the screen and its controls scroll.
    new WindowFit(*this, QSize(840, 649));
    const QIcon icon(QStringLiteral(":/tq5print/tq5print.svg"));
    setWindowIcon(icon);
    ui->ButtonSetting->raise();
    ui->ButtonSetting->setCheckable(true);
    for (const Language::Entry& language : Language::Table)
        ui->ComboBoxLanguage->addItem(QString::fromLatin1(language.ListName));
    // A reader says "Language", not only "ENGLISH".
    NameListByItsLabel(*ui->ComboBoxLanguage);
    // Readers meet the window as a window and the two framed panels as
    // groups of controls, as they meet the titled ones.
    AccessibleRole::Window(*this);
    AccessibleRole::Panel(*ui->PanelTop);
    AccessibleRole::Panel(*ui->PanelExit);

    TrayIcon_ = new TrayIcon(icon, this);
    connect(TrayIcon_->Open1(), &QAction::triggered, this, &TFrmMain::TrayIconOpenClick);
    connect(TrayIcon_->Exit1(), &QAction::triggered, this, &TFrmMain::TrayIconExitClick);
    connect(TrayIcon_, &TrayIcon::Activated, this, &TFrmMain::TrayIconDblClick);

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
    connect(ui->ButtonSend, &QPushButton::clicked, this,
            [this] { RunArchiveHandler(&ArchiveEntries::ButtonSendClick); });
    connect(ui->ButtonArchive, &QPushButton::clicked, this,
            [this] { RunArchiveHandler(&ArchiveEntries::ButtonArchiveClick); });
    connect(ui->CheckBoxReverseBW, &QCheckBox::toggled, this, &TFrmMain::CheckBoxReverseBWClick);
    // Checked by the program at start or by the user: the entry follows.
    connect(ui->CheckBoxStartup, &QCheckBox::toggled, this, &TFrmMain::CheckBoxStartupClick);
    // Only a choice the user commits, not every entry walked past with the
    // arrow keys, nor the selection made from the settings.
    LanguageChoice_ = new CommittedChoice(*ui->ComboBoxLanguage);
    connect(LanguageChoice_, &CommittedChoice::Committed, this, &TFrmMain::ComboBoxLanguageChange);

    // The standard keys of the desktop; Quit asks as Exit does.
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this,
            &TFrmMain::SaveWaveformImage);
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this,
            &TFrmMain::PrintWaveformImage);
    // A desktop theme that names no Quit key still gets the one Linux
    // desktops share.
    const QKeySequence quit = QKeySequence(QKeySequence::Quit).isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Q)
                                                                         : QKeySequence(QKeySequence::Quit);
    connect(new QShortcut(quit, this), &QShortcut::activated, this, &TFrmMain::ConfirmExit);
    // Return and Enter press the focused button, as Space does.
    PressFocusedButtonOnReturn(*this);

    RetranslateWaveform();
    InitializeMainWindow();
}

TFrmMain::~TFrmMain()
{
    if (RunEnded_)
        return;
    if (const QString notSaved = EndRun(); !notSaved.isEmpty())
        FileNotices::LogSettingsNotSaved(notSaved);
}

QString TFrmMain::EndRun()
{
    if (RunEnded_)
        return {};
    RunEnded_ = true;
    TrayIcon_->hide();
    ShutdownLink();
    QString error;
    return SaveSettings(&error) ? QString() : error;
}

void TFrmMain::AttachForms(TFrmInput* input, TFrmWait* wait)
{
    FrmInput_ = input;
    FrmWait_ = wait;
    if (FrmInput_)
        FrmInput_->OnPortChanged = [this](const QString& name) { Link_->ConnectPortManually(name); };
}

QImage& TFrmMain::WaveformImage()
{
    return ui->ImageDisplay->Image();
}

void TFrmMain::InitializeMainWindow()
{
    ResetLinkFields();
    LoadSettings();
    SetDirectory(Settings_.Directory);
    ClearWaveformImage(WaveformImage(), Settings_.PlotDotSize);
    ui->ImageDisplay->Refresh();
    StartLink();
    SettingsPanelShown_ = false;
    ApplySettingsPanel();
    if (StartsInTray()) {
        TrayIcon_->show();
        PutAway_ = true;
        ui->CheckBoxStartup->setChecked(true);
    } else if (AutostartEntry().Exists()) {
        ui->CheckBoxStartup->setChecked(true);
    }
}

void TFrmMain::ShowAtStart()
{
    if (!StartsInTray())
        show();
    else if (!TrayIcon::Available())
        showMinimized();
    LoadArchiveOnceShown();
}

bool TFrmMain::StartsInTray() const
{
    return GetArgument(Options_.Arguments, 1) == QLatin1String(StartInTrayArgument);
}

void TFrmMain::ResetLinkFields()
{
    Settings_.StartDir = QDir::currentPath();
    Link_->ResetLinkFields();
    ReverseBW_ = false;
    SettingsPanelShown_ = false;
    ExitConfirmed_ = false;
    Settings_.Debug = false;
}

void TFrmMain::StartLink()
{
    Link_->SetCommPort(Settings_.CommPort);
    Link_->CreatePort();
    const QString argument = GetArgument(Options_.Arguments, 1);
    // A file that cannot be used is told once the window is shown: a box
    // during start-up would keep the window from ever appearing.
    QString error;
    if (argument != QLatin1String("0") && argument != QLatin1String(StartInTrayArgument) &&
        !LoadRecordFile(argument, &error))
        NoticeFromEventLoop(error);
    Link_->StartTicking(Options_.StartPollingThread);
    setAcceptDrops(true);
}

void TFrmMain::ShutdownLink()
{
    Link_->ShutdownLink();
}

void TFrmMain::ApplySettingsPanel()
{
    // The button stays pressed while the settings show, so that a screen
    // reader can tell whether they are open.
    ui->ButtonSetting->setChecked(SettingsPanelShown_);
    for (QWidget* control :
         {static_cast<QWidget*>(ui->CheckBoxStartup), static_cast<QWidget*>(ui->LabelUSBPort),
          static_cast<QWidget*>(ui->ButtonUSBSearch), static_cast<QWidget*>(ui->ButtonUSBSelect),
          static_cast<QWidget*>(ui->ButtonUSBReset), static_cast<QWidget*>(ui->ButtonArchive),
          static_cast<QWidget*>(ui->LabelLanguage), static_cast<QWidget*>(ui->ComboBoxLanguage)})
        control->setVisible(SettingsPanelShown_);
}

void TFrmMain::ClearDisplay()
{
    Link_->ClearRecording();
    ClearWaveformImage(WaveformImage(), Settings_.PlotDotSize);
    ShownRecording_.clear();
    Annotation_ = {};
    RefreshSendButton();
    ui->ImageDisplay->Refresh();
    SetClearEnabled(false);
    DescribeWaveform(WaveformContent::None);
}

void TFrmMain::DescribeWaveform(WaveformContent content)
{
    WaveformContent_ = content;
    if (content == WaveformContent::Received)
        ReceivedAt_ = QTime::currentTime().toString(QStringLiteral("HH:mm"));
    RetranslateWaveform();
}

void TFrmMain::RetranslateWaveform()
{
    ui->ImageDisplay->setAccessibleName(tr("Waveform"));
    switch (WaveformContent_) {
    case WaveformContent::None:
        ui->ImageDisplay->setAccessibleDescription(tr("No recording"));
        break;
    case WaveformContent::Received:
        ui->ImageDisplay->setAccessibleDescription(tr("A recording received at %1").arg(ReceivedAt_));
        break;
    case WaveformContent::File:
        ui->ImageDisplay->setAccessibleDescription(tr("A recording from a file"));
        break;
    }
    ShowActivity();
}

void TFrmMain::ButtonClearClick()
{
    ClearDisplay();
}

void TFrmMain::ButtonSettingClick()
{
    SettingsPanelShown_ = !SettingsPanelShown_;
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
    PutAway_ = true;
}

void TFrmMain::RestoreFromTray()
{
    PutAway_ = false;
    TrayIcon_->hide();
    if (isHidden()) {
        // A window once minimised and given back by the window manager still
        // asks to be mapped iconic: the toolkit rewrites that request only
        // when it changes the window's state itself, so pass through the
        // minimised state before showing it again.
        setWindowState(Qt::WindowMinimized);
        setWindowState(Qt::WindowNoState);
    }
    showNormal();
    raise();
    activateWindow();
}

void TFrmMain::TrayIconDblClick()
{
    if (isHidden() || isMinimized())
        RestoreFromTray();
}

bool TFrmMain::FormCloseQuery()
{
    if (ExitConfirmed_)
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

void TFrmMain::changeEvent(QEvent* event)
{
    // Brought back from the task bar by the user, the window is no longer
    // where the program put it.
    if (event->type() == QEvent::WindowStateChange && !isMinimized() && !isHidden())
        PutAway_ = false;
    QWidget::changeEvent(event);
}

void TFrmMain::ConfirmExit()
{
    if (!MessageBoxes::Ask(MessageLine::AskExit))
        return;
    EndAskedByUser_ = true;
    ExitWithoutAsking();
}

void TFrmMain::ExitWithoutAsking()
{
    ExitConfirmed_ = true;
    close();
}

void TFrmMain::OpenRecordFile(const QString& path)
{
    QString error;
    if (!LoadRecordFile(path, &error))
        MessageBoxes::NoticeText(error);
}

bool TFrmMain::LoadRecordFile(const QString& path, QString* errorText)
{
    // Absolute at once: the file's folder is where the next save starts,
    // whatever the current folder is by then.
    const QString file = QFileInfo(path).absoluteFilePath();
    const RecordingFileCheck read = ReadRecordingFile(file);
    // A file that is not a complete recording leaves the one shown intact.
    if (!read.Complete()) {
        *errorText = FileNotices::RecordingRefused(file, DescribeRecordingFault(read));
        return false;
    }
    const QStringList& lines = read.lines;
    Link_->LoadRecording(lines);
    ShowOpenedRecording(lines);
    ShownAcquired_ = QFileInfo(file).lastModified();
    Annotation_ = {};
    DescribeWaveform(WaveformContent::File);
    SetDirectory(SaveFolderOf(file));
    SetReadEnabled(true);
    SetClearEnabled(true);
    return true;
}
