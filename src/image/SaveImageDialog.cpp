/*
 * Shows a Qt save dialog built from the format table and remembers the user's last accepted file
 * name and filter between calls, so the next Execute offers them again.
 */
#include "SaveImageDialog.h"

#include "SaveRules.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {
const QString kInitialName = QStringLiteral("Waveform");
}

SaveImageDialog::SaveImageDialog(QWidget* parent) : parent_(parent), fileName_(kInitialName) {}

void SaveImageDialog::SetFilterIndex(int filterIndex)
{
    const int count = int(ImageFilter::DialogFilters().size());
    // An index outside the table falls back to 1, which keeps filters[filterIndex_ - 1] in Execute
    // within range.
    filterIndex_ = filterIndex >= 1 && filterIndex <= count ? filterIndex : 1;
}

bool SaveImageDialog::Execute()
{
    const QStringList filters = ImageFilter::DialogFilters();
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters[filterIndex_ - 1]);
    // A remembered full path reopens the dialog in that file's folder, the way
    // the user left it after answering No to replacing a file.
    const QFileInfo last(fileName_);
    dialog.setDirectory(last.isAbsolute() ? last.absolutePath() : folder_);
    dialog.selectFile(last.fileName());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QStringList chosen = dialog.selectedFiles();
    // An accepted dialog without a file counts as cancelled and leaves the remembered name and
    // filter untouched.
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return false;
    fileName_ = chosen.first();
    // The filter index changes only when the chosen filter text is found in the list.
    const int index = int(filters.indexOf(dialog.selectedNameFilter()));
    if (index >= 0)
        filterIndex_ = index + 1;
    return true;
}
