#pragma once

#include "archive/ArchiveSettings.h"
#include "archive/Patient.h"
#include "control/LinkView.h"
#include "control/PaperLabels.h"
#include "shell/AppSettings.h"
#include "shell/Language.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <optional>

namespace Ui {
class TFrmMain;
}
class ArchiveService;
struct ArchiveEntries;
struct ArchiveStatus;
class DeviceLink;
class IniFile;
class PrinterSetupPort;
class SaveDialogPort;
class CommittedChoice;
class TFrmInput;
class TFrmWait;
class TrayIcon;

// How the main window is started. The program uses the defaults; tests run
// the window without its polling thread and drive the ticks themselves.
struct TFrmMainOptions {
    QStringList Arguments; // the command line, program first
    bool StartPollingThread = true;
    // Where the language catalogues are looked for; beside the program and
    // in its installation's data folder unless a test says otherwise.
    std::optional<Language::CatalogSearch> Catalogs = std::nullopt;
};

// The main window: it shows the device link, the waveform image and the
// settings controls, and joins the subsystems in its handlers. The link
// itself, with the port, the tick and the recording lines, is DeviceLink's.
class TFrmMain : public QWidget, private LinkView, public Language::ReinitializableForm {
    Q_OBJECT
public:
    explicit TFrmMain(const TFrmMainOptions& options = {}, QWidget* parent = nullptr);
    ~TFrmMain() override;

    // The forms made after this one; the window uses them once they exist.
    void AttachForms(TFrmInput* input, TFrmWait* wait);
    // The first argument "ST" starts the program hidden in the tray.
    bool StartsInTray() const;
    // Shows the window as the start asks: normally, or not at all with "ST"
    // (minimised where the desktop has no tray, so it can be found).
    void ShowAtStart();

    DeviceLink& Link() { return *Link_; }
    const TAppSettings& Settings() const { return Settings_; }
    QImage& WaveformImage();
    TrayIcon* Tray() { return TrayIcon_; }
    bool ExitConfirmed() const { return ExitConfirmed_; }
    // The end was asked for by the user (Exit, confirmed), not by the
    // system (a signal, the session's end).
    bool EndAskedByUser() const { return EndAskedByUser_; }

    // Start-up, shutdown and the window's own handlers.
    void StartLink();
    void ShutdownLink();
    // Ends the run once: the tray icon goes, the device is told goodbye and
    // the settings are written. Gives why the settings could not be written
    // (the file and the reason), empty when they were. The destructor ends
    // the run when nobody did, with the reason on standard error.
    QString EndRun();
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
    // A click or a double click on the tray icon brings back a window that
    // was put away; a shown one stays as it is, so the two activations of a
    // double click neither show it twice nor hide it again.
    void TrayIconDblClick();
    // A second start of the program asks for the window: out of the tray or
    // un-minimised, raised and given the focus.
    void BringForward() { RestoreFromTray(); }
    void TrayIconOpenClick() { RestoreFromTray(); }
    // A recording file replaces the recording and is shown at once; one that
    // cannot be used leaves the recording as it is and says why.
    void OpenRecordFile(const QString& path);
    // The first local file of a drop replaces the recording, as a file
    // named on the command line does, once the drop handler has returned.
    void HandleDroppedFiles(const QList<QUrl>& urls);
    // A dropped file is refused, with a notice, while a recording is read.
    void OpenDroppedFile(const QString& path);
    // A second start brought a file: opened as a dropped one (refused too
    // while a recording is read), once the channel's handler has returned.
    void OpenHandedOverFile(const QString& path);
    // Opens the file unless a recording is being read, when duringRead is
    // shown instead.
    void OpenUnlessReading(const QString& path, const QString& duringRead);

    // The settings file, read during construction and written at destruction.
    void LoadSettings();
    // False, with the file and the reason in errorText, when the settings
    // could not be written; the file is then left as it was.
    bool SaveSettings(QString* errorText = nullptr);
    // The language is chosen for the next start, once the user commits a
    // choice in the list; the notice comes only for a language other than
    // the one in force.
    void ComboBoxLanguageChange(int index);
    // The autostart entry follows the Startup check box.
    void CheckBoxStartupClick();
    void UpdateStartupShortcut();
    void RetranslateUi() override;

    // Port selection.
    void SearchCommPort(bool showResult);
    void ButtonUSBSearchClick();
    void ButtonUSBSelectClick();
    void ButtonUSBResetClick();

    // The waveform image, saving and printing.
    void DrawRecording();
    // Draws an opened recording whole, before anything else happens: no turn
    // of the event loop, no print question.
    void ShowOpenedRecording(const QStringList& lines);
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

    // The hospital's archive: its setup, sending the shown recording, and
    // how it stands. Without an archive set up, the window is as without one.
    void ButtonArchiveClick();
    void ButtonSendClick();
    ArchiveService* Archive() { return Archive_.get(); }
    const ArchiveSettings& ArchiveSetup() const { return ArchiveSettings_; }
    // The archive's handlers as the archive's module hands them out.
    static const ArchiveEntries* ArchiveHandlers();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void InitializeMainWindow();
    // What the waveform shows, told to screen readers, which see only a picture.
    enum class WaveformContent { None, Received, File };
    void DescribeWaveform(WaveformContent content);
    void RetranslateWaveform();
    // What the program is doing, in the tray icon's tooltip: reading, a
    // recording shown, or waiting for the device.
    void ShowActivity();
    void ResetLinkFields();
    // Loads and shows a recording file; false with the reason when it cannot.
    bool LoadRecordFile(const QString& path, QString* errorText);
    // A notice shown once the event loop has its turn, not from inside
    // start-up or a handler of the toolkit's.
    void NoticeFromEventLoop(const QString& text);
    // Directory changes: the save dialog opens there next time.
    void SetDirectory(const QString& folder);

    // The archive at start: its handlers and settings at once where they are
    // linked in, else only once the window is shown, and only when section
    // [Archive] holds anything.
    void StartArchive(const IniFile& ini);
    void LoadArchiveOnceShown();
    // The archive's handlers, loaded with the settings on first use; null
    // (and the user told) when they cannot be loaded.
    const ArchiveEntries* ArchiveReady();
    void RunArchiveHandler(void (TFrmMain::*ArchiveEntries::*handler)());
    // The Send button follows the shown recording, where an archive is set up.
    void RefreshSendButton();

    void LoadArchiveSettings(const IniFile& ini);
    // Takes the setup: starts, reconfigures or ends the archive's service.
    void ApplyArchiveSettings(const ArchiveSettings& settings);
    bool SaveArchiveSettings(QString* errorText);
    void ShowArchiveStatus(const ArchiveStatus& status);
    void UpdateSendButton();

    // LinkView
    void SetReadEnabled(bool enabled) override;
    void SetClearEnabled(bool enabled) override;
    void ShowWaitBox(bool shown) override;
    void ShowReadProgress(int rowsReceived, int secondsLeft, bool tellReaders) override;
    bool PlotRecording(const QStringList& lines) override;
    void RecordingShown() override;
    // Keeps a received recording as a file of its own, and says so when it
    // cannot.
    void RecordingReceived() override;
    void AskToPrint() override;
    void ShowNotSupported() override;
    void ShowSerialAccessDenied(const QString& port, const QString& node) override;

    std::unique_ptr<Ui::TFrmMain> ui;
    TFrmMainOptions Options_;
    TAppSettings Settings_;
    bool SettingsPanelShown_ = false;
    bool ExitConfirmed_ = false;
    bool EndAskedByUser_ = false;
    bool RunEnded_ = false;
    bool ReverseBW_ = false;
    // The picture rows the image shows, for saving the recording as text:
    // the list may already hold the next recording's first rows.
    QStringList ShownRecording_;
    // When the shown recording arrived from the device, or the time of the
    // file it was opened from.
    QDateTime ShownAcquired_;
    // The patient the shown recording was sent for, on its paper copies.
    RecordingAnnotation Annotation_;
    // The caption's version text from the settings file.
    QString Version_;
    // The program itself put the window away (in the tray, or minimised for
    // lack of one); a drawn recording brings it back only then.
    bool PutAway_ = false;
    TrayIcon* TrayIcon_ = nullptr;
    CommittedChoice* LanguageChoice_ = nullptr;
    WaveformContent WaveformContent_ = WaveformContent::None;
    bool Reading_ = false; // the wait box is up
    QString ReceivedAt_;   // the time a received recording arrived, as HH:MM
    // The language of this run, as the settings file gave it at start.
    int LanguageInForce_ = 0;
    TFrmInput* FrmInput_ = nullptr;
    TFrmWait* FrmWait_ = nullptr;
    std::unique_ptr<SaveDialogPort> SaveDialog_;
    std::unique_ptr<PrinterSetupPort> PrinterSetup_;
    ArchiveSettings ArchiveSettings_;
    // Ended through QObject's virtual destructor: the window's own code
    // holds no call into the archive's module.
    struct ArchiveServiceDeleter {
        ArchiveServiceDeleter() = default;
        ArchiveServiceDeleter(std::default_delete<ArchiveService>) {}
        void operator()(ArchiveService* service) const;
    };
    std::unique_ptr<ArchiveService, ArchiveServiceDeleter> Archive_;
    bool ArchiveAwaitsShow_ = false;
    bool ArchiveSettingsRead_ = false;
    // Chosen again when the send dialog opens next; for this run only.
    std::optional<PatientChoice> LastPatient_;
    // The archive's refusal the user was last told of, so it is told once.
    QString RefusalTold_;
    // Last, so that it goes first: its shutdown still finds the window.
    std::unique_ptr<DeviceLink> Link_;
};
