#pragma once

#include "device/DeviceProtocol.h"
#include "device/LinkFields.h"
#include "device/PollingThread.h"
#include "shell/AppSettings.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

namespace Ui {
class TFrmMain;
}
class PrinterSetupPort;
class QListWidget;
class SaveDialogPort;
class QPushButton;
class TFrmInput;
class TFrmWait;
class THPTimer;
class TrayIcon;
class TSerialPort;

// How the main window is started. The program uses the defaults; tests run
// the window without its polling thread and drive the ticks themselves.
struct TFrmMainOptions {
    QStringList Arguments; // the command line, program first
    bool StartPollingThread = true;
};

// The main window: it owns the device link (port, timer, polling thread,
// rings), the recording list and the waveform image, and orchestrates the
// subsystems from its handlers. All device work runs here, on the main
// thread, in the handlers of the window's own messages.
class TFrmMain : public QWidget, private ProtocolHost {
    Q_OBJECT
public:
    explicit TFrmMain(const TFrmMainOptions& options = {}, QWidget* parent = nullptr);
    ~TFrmMain() override;

    // The forms made after this one; the window uses them once they exist.
    void AttachForms(TFrmInput* input, TFrmWait* wait);
    // The first argument "ST" starts the program hidden in the tray.
    bool StartsInTray() const;

    // Fields of the settings record and of the link, by their own names.
    TAppSettings Settings;
    LinkFields Link;
    bool SettingsPanelShown = false;
    bool ExitConfirmed = false;
    bool ReverseBW = false;
    bool RedrawOnly = false;
    int32_t PlotX = 0;
    int32_t PlotY = 0;

    TSerialPort* Port() override { return Port_.get(); }
    THPTimer* Timer() { return Timer_.get(); }
    DeviceProtocol& Protocol() { return Protocol_; }
    TrayIcon* Tray() { return TrayIcon_; }
    QListWidget* ListBoxResult() const;
    QImage& WaveformImage();
    bool PollingThreadRunning() const { return PollingThread_.Running(); }

    // Start-up, shutdown and the window's own handlers.
    void ResetLinkFields();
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
    void ButtonExitClick() { ConfirmExit(); }
    void TrayIconExitClick() { ConfirmExit(); }
    void RestoreFromTray();
    void TrayIconDblClick() { RestoreFromTray(); }
    void TrayIconOpenClick() { RestoreFromTray(); }
    void OpenRecordFile(const QString& path);

    // The tick and the polling thread.
    void JvThreadTimerExecute(PollingThread& thread);
    void Tick();
    void PostLinkMessage(LinkMessage message);
    void PostAndWait(LinkMessage message);

    // The link state machine and port selection.
    void StateStep();
    void ConnectPort(const QString& name);
    void ConnectPortManually(const QString& name);
    void RestartLink();
    void SearchCommPort(bool showResult);
    void ButtonUSBSearchClick();
    void ButtonUSBSelectClick();
    void ButtonUSBResetClick();

    // The waveform image, saving and printing.
    void DrawRecording();
    bool DecodeRecordingLine(int index, std::array<uint8_t, 320>& row);
    void PlotPixelRow(const std::array<uint8_t, 320>& row, int dotSize);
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
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void InitializeMainWindow();
    void HandleLinkMessage(LinkMessage message);
    void SetButtonsEnabled(bool read, bool clear);

    // ProtocolHost
    void AddResultLine(const std::string& line) override;
    void ClearResultLines() override;
    bool ResultLinesEmpty() const override;
    void BeginResultUpdate() override;
    void EndResultUpdate() override;
    void SetReadEnabled(bool enabled) override;
    void SetClearEnabled(bool enabled) override;
    void PostMessage(LinkMessage message) override;

    std::unique_ptr<Ui::TFrmMain> ui;
    TFrmMainOptions Options_;
    std::unique_ptr<TSerialPort> Port_;
    std::unique_ptr<THPTimer> Timer_;
    PollingThread PollingThread_;
    DeviceProtocol Protocol_{Link, *this};
    TrayIcon* TrayIcon_ = nullptr;
    TFrmInput* FrmInput_ = nullptr;
    TFrmWait* FrmWait_ = nullptr;
    std::unique_ptr<SaveDialogPort> SaveDialog_;
    std::unique_ptr<PrinterSetupPort> PrinterSetup_;
    bool Drawing_ = false;
    bool RedrawRequested_ = false;
};
