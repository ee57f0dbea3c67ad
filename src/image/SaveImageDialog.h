#pragma once

#include "SaveDialogPort.h"

class QWidget;

// The save dialog of the waveform: one filter per save format ("PNG (*.png)"
// ... "TQ-5 recording (*.txt)"), first offering "Waveform" and then the last
// accepted name. It adds no extension and asks nothing about existing files:
// the save operation does both itself.
class SaveImageDialog : public SaveDialogPort {
public:
    explicit SaveImageDialog(QWidget* parent = nullptr);

    void SetFilterIndex(int filterIndex) override;
    int FilterIndex() const override { return filterIndex_; }
    void SetFolder(const QString& folder) override { folder_ = folder; }
    QString Folder() const override { return folder_; }
    bool Execute() override;
    QString FileName() const override { return fileName_; }

private:
    QWidget* parent_;
    int filterIndex_ = 1;
    QString folder_;
    QString fileName_;
};
