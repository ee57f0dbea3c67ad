// The main window's side of the waveform image: drawing a recording,
// saving the image and printing it.
#include "control/FrmMain.h"
#include "image/AnnotationHeader.h"
#include "image/FrmWait.h"
#include "image/ImageFileSaver.h"
#include "image/PrintJob.h"
#include "image/PrinterSetupDialog.h"
#include "image/RecordingLine.h"
#include "image/SaveImageDialog.h"
#include "image/SaveRules.h"
#include "image/WaveformImage.h"
#include "image/WaveformView.h"
#include "platform/Clock.h"
#include "shell/MessageBoxes.h"
#include "shell/MessageTable.h"
#include "shell/TrayIcon.h"
#include "ui_FrmMain.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QListWidget>

namespace {
constexpr uint32_t PostAndWaitPollMs = 100;

void DrawLabels(QImage& image, bool visible)
{
    DrawAnnotationHeader(image, visible, MessageTable::Line(MessageLine::LabelName),
                         MessageTable::Line(MessageLine::LabelDate),
                         MessageTable::Line(MessageLine::LabelNotes));
}
} // namespace

bool TFrmMain::DecodeRecordingLine(int index, PixelRow& row)
{
    QListWidget* list = ui->ListBoxResult;
    if (index < 0 || index >= list->count())
        return false;
    switch (::DecodeRecordingLine(list->item(index)->text(), row)) {
    case RecordingLineKind::PictureRow:
        return true;
    case RecordingLineKind::OtherLine:
        // Not a recording at all (a log line): no redraw of a recording is
        // pending any more.
        RedrawOnly = false;
        return false;
    case RecordingLineKind::EndMarker:
    case RecordingLineKind::MalformedRow:
        return false;
    }
    return false;
}

void TFrmMain::PlotPixelRow(const PixelRow& row, int dotSize)
{
    ::PlotPixelRow(WaveformImage(), row, dotSize, ReverseBW, PlotX, PlotY);
    PlotX += kPictureColumns * dotSize;
}

void TFrmMain::DrawRecording()
{
    // The drawing hands the event loop a turn after every row; a draw request
    // met there is done once this drawing's rows are finished, instead of
    // starting over on the same image and plot cursor in the middle.
    if (Drawing_) {
        RedrawRequested_ = true;
        return;
    }
    SetButtonsEnabled(false, false);
    Drawing_ = true;
    do {
        RedrawRequested_ = false;
        Link.ReadRetries = 0;
        PlotX = 0;
        PlotY = 0;
        ClearWaveformImage(WaveformImage(), Settings.PlotDotSize);
        const int dotSize = ClampDotSize(Settings.PlotDotSize);
        PixelRow row{};
        for (int n = 0; DecodeRecordingLine(n, row); ++n) {
            PlotPixelRow(row, dotSize);
            ui->ImageDisplay->Refresh();
            QCoreApplication::processEvents();
            PlotY += dotSize;
            PlotX = 0;
        }
        ui->ImageDisplay->Refresh();
    } while (RedrawRequested_);
    Drawing_ = false;

    if (FrmWait_)
        FrmWait_->hide();
    if (Link.LinkState != Ready)
        return;
    SetButtonsEnabled(true, true);
    if (TrayIcon_->isVisible() || isHidden() || isMinimized())
        RestoreFromTray();
    if (RedrawOnly) {
        RedrawOnly = false;
        return;
    }
    Link.WaitingForHandler = true;
    PostLinkMessage(LinkMessage::MsgAskPrint);
    while (Link.WaitingForHandler) {
        Clock::Current().Sleep(PostAndWaitPollMs);
        QCoreApplication::processEvents();
    }
}

void TFrmMain::CheckBoxReverseBWClick()
{
    ReverseBW = ui->CheckBoxReverseBW->isChecked();
    RedrawOnly = true;
    PostLinkMessage(LinkMessage::MsgDrawRecording);
}

void TFrmMain::SetSaveDialog(std::unique_ptr<SaveDialogPort> dialog)
{
    SaveDialog_ = std::move(dialog);
}
void TFrmMain::SetPrinterSetup(std::unique_ptr<PrinterSetupPort> setup)
{
    PrinterSetup_ = std::move(setup);
}

SaveDialogPort& TFrmMain::SaveDialog()
{
    if (!SaveDialog_) {
        SaveDialog_ = std::make_unique<SaveImageDialog>(this);
        SaveDialog_->SetFolder(Settings.Directory);
    }
    return *SaveDialog_;
}

PrinterSetupPort& TFrmMain::PrinterSetup()
{
    if (!PrinterSetup_)
        PrinterSetup_ = std::make_unique<PrinterSetupDialog>(this);
    return *PrinterSetup_;
}

void TFrmMain::SaveWaveformImage()
{
    QImage& image = WaveformImage();
    DrawLabels(image, true);
    ui->ImageDisplay->Refresh();
    SaveDialogPort& dialog = SaveDialog();
    QString name;
    bool chosen = false;
    for (;;) {
        dialog.SetFilterIndex(Settings.FileFilter);
        if (!dialog.Execute())
            break;
        name = dialog.FileName();
        Settings.FileFilter = dialog.FilterIndex();
        ApplyFilterExtension(name, Settings.FileFilter);
        if (!QFileInfo::exists(name) || MessageBoxes::Ask(MessageLine::AskOverwrite)) {
            chosen = true;
            break;
        }
    }
    if (chosen) {
        QString error;
        if (SaveImageFile(WaveformImage(), name, Settings.FileFilter, &error))
            RememberSaveFolder(name);
        else
            MessageBoxes::NoticeText(error);
    }
    // A drawing that ran while the dialog was open has replaced the image;
    // wipe whatever image is there now.
    DrawLabels(WaveformImage(), false);
    ui->ImageDisplay->Refresh();
}

void TFrmMain::RememberSaveFolder(const QString& name)
{
    Settings.Directory = SaveFolderOf(name);
    SaveDialog().SetFolder(Settings.Directory);
}

void TFrmMain::ConfirmPrint()
{
    // Whatever happens in the print, the question is answered: a new
    // automatic read may start and the drawing that waits here goes on.
    struct ClearFlags {
        LinkFields& link;
        ~ClearFlags()
        {
            link.AutoReadStarted = false;
            link.WaitingForHandler = false;
        }
    } clearFlags{Link};
    if (MessageBoxes::Ask(MessageLine::AskPrint))
        PrintWaveformImage();
}

void TFrmMain::PrintWaveformImage()
{
    const QString title = MessageTable::Line(MessageLine::JobTitle);
    PrinterSetupPort& setup = PrinterSetup();
    if (!setup.Execute())
        return;
    const QImage copy = MakePrintCopy(WaveformImage(), MessageTable::Line(MessageLine::LabelName),
                                      MessageTable::Line(MessageLine::LabelDate),
                                      MessageTable::Line(MessageLine::LabelNotes));
    ui->ImageDisplay->Refresh();
    QString error;
    if (copy.isNull() || !PrintImage(setup.Printer(), copy, title, &error))
        MessageBoxes::Notice(MessageLine::PrintingError);
}
