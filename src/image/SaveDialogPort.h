#pragma once

#include <QString>

// The save dialog as the save operation sees it, so that tests can answer it
// without a window. The filter index is the row of SaveFormats(), from 1.
class SaveDialogPort {
public:
    virtual ~SaveDialogPort() = default;

    virtual void SetFilterIndex(int filterIndex) = 0;
    virtual int FilterIndex() const = 0;
    // The folder the dialog opens in.
    virtual void SetFolder(const QString& folder) = 0;
    virtual QString Folder() const = 0;
    // Shows the dialog; true when the user accepted a file name. Filter index
    // and file name then hold the user's choice.
    virtual bool Execute() = 0;
    // The accepted file's full path, as the user gave it (no extension added).
    virtual QString FileName() const = 0;
};
