#pragma once

#include "control/LinkView.h"
#include "shell/AppSettings.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace Ui {
class TFrmMain;
}
class DeviceLink;
class PrinterSetupPort;
class SaveDialogPort;
class TFrmInput;
class TFrmWait;
class TrayIcon;

// How the main window is started. The program uses the defaults; tests run
// the window without its polling thread and drive the ticks themselves.
struct TFrmMainOptions {
    QStringList Arguments; // the command line, program first
    bool StartPollingThread = true;
};

// The main window: it shows the device link, the waveform image and the
// settings controls, and joins the subsystems in its handlers. The link
// itself, with the port, the tick and the recording lines, is DeviceLink's.
class TFrmMain : public QWidget, private LinkView {
    Q_OBJECT
public:
    explicit TFrmMain(const TFrmMainOptions& options = {}, QWidget* parent = nullptr);
    ~TFrmMain() override;

    // The forms made after this one; the window uses them once they exist.
    void AttachForms(TFrmInput* input, TFrmWait* wait);
    // The first argument "ST" starts the program hidden in the tray.
    bool StartsInTray() const;

    DeviceLink& Link() { return *Link_; }
    const TAppSettings& Settings() const { return Settings_; }
    QImage& WaveformImage();
    TrayIcon* Tray() { return TrayIcon_; }
    bool ExitConfirmed() const { return ExitConfirmed_; }

    // Start-up, shutdown and the window's own handlers.
    void StartLink();
    void ShutdownLink();
    void ApplySettingsPanel();
    void ClearDisplay();
    void ButtonReadClick();
    void ButtonClearClick();
    void ButtonSettingClick();
    void ButtonCloseClick();
    // Hides the window to the tray, or minimises it where the desktop has no
    // tray, so that the program can always be found again.
    void HideToTray();
    // Answers a close request: without a confirmed exit the window goes to
    // the tray and the close is refused. Returns whether it may close.
    bool FormCloseQuery();
    void ConfirmExit();
    // Told to end by the system: the program ends in order and asks nothing.
    void ExitWithoutAsking();
    void ButtonExitClick() { ConfirmExit(); }
    void TrayIconExitClick() { ConfirmExit(); }
    void RestoreFromTray();
    void TrayIconDblClick() { RestoreFromTray(); }
    void TrayIconOpenClick() { RestoreFromTray(); }
    void OpenRecordFile(const QString& path);

    // Port selection.
    void SearchCommPort(bool showResult);
    void ButtonUSBSearchClick();
    void ButtonUSBSelectClick();
    void ButtonUSBResetClick();

    // The waveform image, saving and printing.
    void DrawRecording();
    void CheckBoxReverseBWClick();
    void SaveWaveformImage();
    void RememberSaveFolder(const QString& name);
    void ConfirmPrint();
    void PrintWaveformImage();
    // The dialogs of saving and printing; tests put in their own.
    void SetSaveDialog(std::unique_ptr<SaveDialogPort> dialog);
    void SetPrinterSetup(std::unique_ptr<PrinterSetupPort> setup);
    SaveDialogPort& SaveDialog();
    PrinterSetupPort& PrinterSetup();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void InitializeMainWindow();
    void ResetLinkFields();

    // LinkView
    void SetReadEnabled(bool enabled) override;
    void SetClearEnabled(bool enabled) override;
    void ShowWaitBox(bool shown) override;
    void ShowReadProgress(int rowsReceived, int secondsLeft) override;
    bool PlotRecording(const QStringList& lines) override;
    void RecordingShown() override;
    void AskToPrint() override;
    void ShowNotSupported() override;
    void ShowSerialAccessDenied(const QString& port, const QString& node) override;

    std::unique_ptr<Ui::TFrmMain> ui;
    TFrmMainOptions Options_;
    TAppSettings Settings_;
    bool SettingsPanelShown_ = false;
    bool ExitConfirmed_ = false;
    bool ReverseBW_ = false;
    // The program itself put the window away (in the tray, or minimised for
    // lack of one); a drawn recording brings it back only then.
    bool PutAway_ = false;
    TrayIcon* TrayIcon_ = nullptr;
    TFrmInput* FrmInput_ = nullptr;
    TFrmWait* FrmWait_ = nullptr;
    std::unique_ptr<SaveDialogPort> SaveDialog_;
    std::unique_ptr<PrinterSetupPort> PrinterSetup_;
    // Last, so that it goes first: its shutdown still finds the window.
    std::unique_ptr<DeviceLink> Link_;
};
