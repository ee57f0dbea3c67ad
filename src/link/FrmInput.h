#pragma once

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui {
class TFrmInput;
}

// The "COMM" dialog: the user types the name of the port to use. Modeless;
// OK reconnects only when the text differs from the one it was opened with.
class TFrmInput : public QDialog {
    Q_OBJECT
public:
    explicit TFrmInput(QWidget* parent = nullptr);
    ~TFrmInput() override;

    void SetPort(const QString& text);
    QString InitialPort() const { return InitialPort_; }
    QString Text() const;
    void SetText(const QString& text);

    // What OK does with a changed name: the main window connects to it.
    std::function<void(const QString&)> OnPortChanged;

    void OKButtonClick();
    void CancelButtonClick();

private:
    std::unique_ptr<Ui::TFrmInput> ui;
    QString InitialPort_;
};
