// The main window's side of what it remembers: the settings file with the
// window's position, the language, the autostart entry and dropped files.
#include "control/DeviceLink.h"
#include "control/FileNotices.h"
#include "control/FrmMain.h"
#include "image/SaveDialogPort.h"
#include "image/SaveRules.h"
#include "shell/AutostartEntry.h"
#include "shell/CommittedChoice.h"
#include "shell/FormPlacement.h"
#include "shell/IniFile.h"
#include "shell/Language.h"
#include "shell/MessageBoxes.h"
#include "shell/MessageTable.h"
#include "shell/SettingsFile.h"
#include "shell/TrayIcon.h"
#include "ui_FrmMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalBlocker>

namespace {
const QString PlacementName = QStringLiteral("FrmMain");
} // namespace

void TFrmMain::LoadSettings()
{
    IniFile ini(SettingsFilePath(Settings_.StartDir));
    const SettingsFileValues values = ReadSettingsFile(ini, Settings_.StartDir);
    Settings_ = values.Settings;
    Version_ = values.Version;
    ReverseBW_ = values.ReverseBL;
    // The language first: switching it re-reads the window's texts, so every
    // control is set after it.
    Language::SwitchAtStart(Settings_.Language, Options_.Catalogs.value_or(Language::DefaultCatalogSearch()));
    setWindowTitle(windowTitle() + QStringLiteral("  ") + Version_);
    {
        // Set, not chosen: the change handler's restart notice is not due.
        const QSignalBlocker quiet(ui->ComboBoxLanguage);
        const bool known = Settings_.Language >= 0 && Settings_.Language < Language::Count;
        ui->ComboBoxLanguage->setCurrentIndex(known ? Settings_.Language : -1);
        LanguageChoice_->Reset();
    }
    LanguageInForce_ = Settings_.Language;
    // A change of the check box runs its click handler, which asks for a
    // redraw; with the list still empty that draws nothing.
    ui->CheckBoxReverseBW->setChecked(ReverseBW_);

    TFormPlacement placement(ini);
    placement.Add(this);
    placement.Load();

    if (!ini.Problem().isEmpty())
        NoticeFromEventLoop(FileNotices::SettingsUnusable(ini.Path(), ini.Problem()));
    StartArchive(ini);
}

bool TFrmMain::SaveSettings(QString* errorText)
{
    Settings_.CommPort = Link_->CommPort();
    IniFile ini(SettingsFilePath(Settings_.StartDir));
    WriteSettingsFile(ini, Settings_, ui->CheckBoxReverseBW->isChecked());
    TFormPlacement placement(ini);
    placement.Add(this);
    placement.Save();
    return ini.UpdateFile(errorText);
}

void TFrmMain::RetranslateUi()
{
    ui->retranslateUi(this);
    TrayIcon_->RetranslateUi();
    RetranslateWaveform();
}

void TFrmMain::ComboBoxLanguageChange(int index)
{
    // The list commits only a change, so the index differs from the stored one.
    Settings_.Language = index;
    // Back to the language of this run: there is nothing to restart for.
    if (index != LanguageInForce_)
        MessageBoxes::Notice(MessageLine::RestartForLanguage);
}

void TFrmMain::CheckBoxStartupClick()
{
    UpdateStartupShortcut();
}

void TFrmMain::UpdateStartupShortcut()
{
    AutostartEntry entry;
    const bool wanted = ui->CheckBoxStartup->isChecked();
    QString error;
    const bool done = wanted
                          ? entry.Create(QCoreApplication::applicationFilePath(), QDir::currentPath(), &error)
                          : entry.Remove(&error);
    if (done)
        return;
    // The box shows what is there, not what was asked for.
    {
        const QSignalBlocker quiet(ui->CheckBoxStartup);
        ui->CheckBoxStartup->setChecked(entry.Exists());
    }
    NoticeFromEventLoop(wanted ? FileNotices::StartupNotMade(error) : FileNotices::StartupNotRemoved(error));
}

void TFrmMain::NoticeFromEventLoop(const QString& text)
{
    // Start-up runs these before the event loop does; a box is shown once
    // the loop turns, with the window there to stand on.
    QMetaObject::invokeMethod(
        this, [text] { MessageBoxes::NoticeText(text); }, Qt::QueuedConnection);
}

void TFrmMain::SetDirectory(const QString& folder)
{
    Settings_.Directory = folder;
    if (SaveDialog_)
        SaveDialog_->SetFolder(folder);
}

void TFrmMain::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TFrmMain::dropEvent(QDropEvent* event)
{
    // The drop is taken in every case, so the file manager is never left
    // waiting, whatever the file turns out to be.
    event->acceptProposedAction();
    HandleDroppedFiles(event->mimeData()->urls());
}

void TFrmMain::HandleDroppedFiles(const QList<QUrl>& urls)
{
    for (const QUrl& url : urls) {
        if (url.isLocalFile()) {
            // Opened from the event loop once the drop handler has returned:
            // a box shown inside the drag-and-drop exchange would leave it
            // unfinished, and an end of the program asked for meanwhile would
            // tear it down under the toolkit's feet.
            QMetaObject::invokeMethod(
                this, [this, path = url.toLocalFile()] { OpenDroppedFile(path); }, Qt::QueuedConnection);
            return;
        }
    }
}

void TFrmMain::OpenHandedOverFile(const QString& path)
{
    QMetaObject::invokeMethod(
        this, [this, path] { OpenUnlessReading(path, FileNotices::HandedOverDuringRead(path)); },
        Qt::QueuedConnection);
}

void TFrmMain::OpenDroppedFile(const QString& path)
{
    OpenUnlessReading(path, FileNotices::DropDuringRead(path));
}

void TFrmMain::OpenUnlessReading(const QString& path, const QString& duringRead)
{
    // The recording on its way from the device is the one to keep.
    if (Link_->ReadingRecording()) {
        MessageBoxes::NoticeText(duringRead);
        return;
    }
    OpenRecordFile(path);
}
