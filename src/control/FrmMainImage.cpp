// The main window's side of the waveform image: drawing a recording,
// saving the image and printing it.
#include "control/DeviceLink.h"
#include "control/FileNotices.h"
#include "control/FrmMain.h"
#include "control/PaperLabels.h"
#include "control/PrintNotices.h"
#include "image/AnnotationHeader.h"
#include "image/ImageFileSaver.h"
#include "image/KeptRecording.h"
#include "image/PrintJob.h"
#include "image/PrinterSetupDialog.h"
#include "image/RecordingDrawing.h"
#include "image/RecordingLine.h"
#include "image/SaveImageDialog.h"
#include "image/SaveRules.h"
#include "image/WaveformImage.h"
#include "image/WaveformView.h"
#include "platform/Paths.h"
#include "shell/MessageBoxes.h"
#include "shell/MessageTable.h"
#include "shell/TrayIcon.h"
#include "ui_FrmMain.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPrinter>

namespace {
void DrawLabels(QImage& image, bool visible, const PaperLabels& labels)
{
    DrawAnnotationHeader(image, visible, labels.Name, labels.Date, labels.Notes);
}
} // namespace

void TFrmMain::DrawRecording()
{
    Link_->DrawRecording(DrawIntent::Recording);
}

bool TFrmMain::PlotRecording(const QStringList& lines)
{
    QImage& image = WaveformImage();
    ClearWaveformImage(image, Settings_.PlotDotSize);
    // The picture being drawn is not the one Send would take.
    ui->ButtonSend->setEnabled(false);
    // Taken once: a change of the setting during the drawing does not reach it.
    const int dotSize = ClampDotSize(Settings_.PlotDotSize);
    PixelRow row{};
    int n = 0;
    RecordingLineKind stop = RecordingLineKind::EndMarker;
    // The lines are read afresh for every row: a transfer or an opened file
    // may change them while the event loop has its turn.
    for (int plotY = 0; n < lines.size(); ++n, plotY += dotSize) {
        if (const RecordingLineKind kind = DecodeRecordingLine(lines[n], row);
            kind != RecordingLineKind::PictureRow) {
            stop = kind;
            break;
        }
        PlotPixelRow(image, row, dotSize, ReverseBW_, 0, plotY);
        ui->ImageDisplay->Refresh();
        QCoreApplication::processEvents();
    }
    // The image's rows are those of the list as it is now.
    ShownRecording_ = lines.mid(0, n);
    RefreshSendButton();
    ui->ImageDisplay->Refresh();
    return stop == RecordingLineKind::OtherLine;
}

void TFrmMain::ShowOpenedRecording(const QStringList& lines)
{
    const int rows = DrawRecordingLines(WaveformImage(), lines, Settings_.PlotDotSize, ReverseBW_);
    ShownRecording_ = lines.mid(0, rows);
    RefreshSendButton();
    ui->ImageDisplay->Refresh();
}

void TFrmMain::RecordingShown()
{
    if (PutAway_)
        RestoreFromTray();
}

void TFrmMain::RecordingReceived()
{
    ShownAcquired_ = QDateTime::currentDateTime();
    Annotation_ = {};
    if (ShownRecording_.isEmpty())
        return;
    QString path;
    QString error;
    if (!KeptRecording::Keep(QString::fromStdString(Paths::RecordingsFolder()), ShownRecording_,
                             ShownAcquired_, &path, &error))
        NoticeFromEventLoop(FileNotices::RecordingNotKept(path, error));
}

void TFrmMain::CheckBoxReverseBWClick()
{
    ReverseBW_ = ui->CheckBoxReverseBW->isChecked();
    Link_->RequestRedraw();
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
        SaveDialog_->SetFolder(Settings_.Directory);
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
    // Taken once: the wipe clears exactly what was written.
    const PaperLabels labels = LabelsFor(Annotation_);
    DrawLabels(image, true, labels);
    ui->ImageDisplay->Refresh();
    SaveDialogPort& dialog = SaveDialog();
    // The folder of the last save or of the recording loaded since, not the
    // folder the dialog itself was left in.
    dialog.SetFolder(Settings_.Directory);
    QString name;
    bool chosen = false;
    for (;;) {
        dialog.SetFilterIndex(Settings_.FileFilter);
        if (!dialog.Execute())
            break;
        name = dialog.FileName();
        Settings_.FileFilter = dialog.FilterIndex();
        ApplyFilterExtension(name, Settings_.FileFilter);
        if (!QFileInfo::exists(name) || MessageBoxes::Ask(MessageLine::AskOverwrite)) {
            chosen = true;
            break;
        }
    }
    if (chosen) {
        QString error;
        if (SaveWaveformFile({WaveformImage(), ShownRecording_}, name, Settings_.FileFilter, &error))
            RememberSaveFolder(name);
        else
            MessageBoxes::NoticeText(error);
    }
    // A drawing that ran while the dialog was open has replaced the image;
    // wipe whatever image is there now.
    DrawLabels(WaveformImage(), false, labels);
    ui->ImageDisplay->Refresh();
}

void TFrmMain::RememberSaveFolder(const QString& name)
{
    SetDirectory(SaveFolderOf(name));
}

void TFrmMain::ConfirmPrint()
{
    Link_->ConfirmPrint();
}

void TFrmMain::AskToPrint()
{
    // Only a recording just received from the device is offered for printing.
    DescribeWaveform(WaveformContent::Received);
    if (MessageBoxes::Ask(MessageLine::AskPrint))
        PrintWaveformImage();
}

void TFrmMain::PrintWaveformImage()
{
    const QString title = MessageTable::Line(MessageLine::JobTitle);
    PrinterSetupPort& setup = PrinterSetup();
    if (!setup.Execute()) {
        if (const QString silent = setup.SilentPrintSystem(); !silent.isEmpty())
            MessageBoxes::NoticeText(PrintNotices::PrintSystemSilent(silent));
        return;
    }
    const PaperLabels labels = LabelsFor(Annotation_);
    const QImage copy = MakePrintCopy(WaveformImage(), labels.Name, labels.Date, labels.Notes);
    ui->ImageDisplay->Refresh();
    QPrinter& printer = setup.Printer();
    QString error;
    if (PrintsToFile(printer)) {
        if (!PrintImageToFile(printer, copy, title, &error))
            MessageBoxes::NoticeText(PrintNotices::FileNotWritten(printer.outputFileName(), error));
        return;
    }
    if (copy.isNull() || !PrintImage(printer, copy, title, &error))
        MessageBoxes::Notice(MessageLine::PrintingError);
}
