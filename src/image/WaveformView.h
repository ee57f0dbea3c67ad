#pragma once

#include <QImage>
#include <QWidget>

// The image control of the main window: shows the waveform image unscaled at
// its top-left and takes the image's size.
class WaveformView : public QWidget {
    Q_OBJECT
public:
    // Starts with a cleared image at the default dot size 2 (644 x 527), so
    // that a save or print before the first drawing has a framed image.
    explicit WaveformView(QWidget* parent = nullptr);

    // The image itself, drawn on in place; call Refresh afterwards.
    QImage& Image() { return image_; }
    const QImage& Image() const { return image_; }

    // Takes a new image size and schedules a repaint; the picture appears at
    // the next event processing, which the drawing does after every row.
    void Refresh();

    QSize sizeHint() const override { return image_.size(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};
