#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class TFrmResource;
}

// The texts the program puts into message boxes, the print job and the
// printed header, by line number. They live in a hidden form so that the
// language catalogue translates them together with the forms.
namespace MessageLine {
enum : int {
    Caption = 0,
    AskPrint = 1,
    SelectedPort = 2,
    PortNotFound = 3,
    AskExit = 4,
    RestartForLanguage = 5,
    NotSupported = 6,
    SendVersionGet = 7,
    PortDisconnected = 8,
    JobTitle = 9,
    PrintingError = 10,
    AlreadyStarted = 11,
    AskOverwrite = 12,
    LabelName = 13,
    LabelDate = 14,
    LabelNotes = 15,
};
inline constexpr int Count = 16;
} // namespace MessageLine

// The hidden form that holds the message table in its memo `MemoResource`.
class TFrmResource : public QWidget {
    Q_OBJECT
public:
    explicit TFrmResource(QWidget* parent = nullptr);
    ~TFrmResource() override;

    // Line n of the table; an empty text for a number outside 0..15.
    QString Line(int n) const;

private:
    std::unique_ptr<Ui::TFrmResource> ui;
};

namespace MessageTable {
// Line n from the message table form in force; before that form exists (and
// in code that runs without it) the built-in English line.
QString Line(int n);
// The form whose lines Line() answers; set by the form itself.
void SetSource(const TFrmResource* form);
} // namespace MessageTable
