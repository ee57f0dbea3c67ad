#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TFrmWait;
}

// "Reading waveform...": shown while a recording is read from the device,
// hidden by the drawing that follows. It has no behaviour of its own and no
// title-bar buttons: only the program removes it.
//
// Window managers differ in what they let a window ask of its title bar
// (openbox keeps minimise and close on every titled window), so the box asks
// for no frame at all and draws its own: a 1-pixel border and a caption strip
// with the window title above the 394 x 115 client area. The strip moves the
// box when dragged. A close the program did not ask for (the window
// manager's close, Alt+F4, Escape) is refused.
class TFrmWait : public QDialog {
    Q_OBJECT
public:
    explicit TFrmWait(QWidget* parent = nullptr);
    ~TFrmWait() override;

    // The client area inside the border and below the caption strip, in the
    // box's own coordinates.
    QRect ClientArea() const;
    QRect CaptionArea() const;

    // How far the read has come, in the smaller line under the text, which
    // screen readers meet as a progress indicator. They are told of the new
    // figures only with `tellReaders`, so that they hear of the read at a
    // calm pace while the line itself follows every row.
    void ShowProgress(int rowsReceived, int rowsTotal, int secondsLeft, bool tellReaders = true);
    QString ProgressText() const;

public slots:
    // Escape: the box has nothing to cancel.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<Ui::TFrmWait> ui;
    int captionHeight_ = 0;
};
