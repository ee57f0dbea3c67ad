#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TFrmWait;
}

// "Reading waveform...": shown while a recording is read from the device,
// hidden by the drawing that follows. It has no behaviour of its own.
class TFrmWait : public QDialog {
    Q_OBJECT
public:
    explicit TFrmWait(QWidget* parent = nullptr);
    ~TFrmWait() override;

private:
    std::unique_ptr<Ui::TFrmWait> ui;
};
