#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class QScrollArea;
class QWidget;

// A window of a fixed size whose controls can all still be reached on a
// screen too small for it (1366 x 768 at 125 %, 1920 x 1080 at 200 %).
// Where the window fits the screen's free area, it keeps its size and its
// controls stay where they are, exactly as laid out. Where it does not, the
// window takes the size that fits and its controls move, as they are, into
// a scroll area that fills it; they come back once the window fits again
// (the window moved to a larger screen). A window manager cannot shrink a
// window of fixed size, so without this the lower controls would lie below
// the screen's edge.
class WindowFit : public QObject {
    Q_OBJECT
public:
    // The window's controls are laid out for `size`, which it has from now on.
    WindowFit(QWidget& window, QSize size);

    // Fits the window to a free area of a screen, in the toolkit's logical
    // pixels, title bar and border included. The window does this by itself
    // whenever it is shown, moves or changes screens.
    void FitTo(const QRect& available);
    // Whether the controls are in the scroll area now.
    bool Scrolling() const { return scrollArea_ != nullptr; }
    QScrollArea* ScrollArea() const { return scrollArea_; }

    // The window's size for the room it has, given the controls' size and
    // how much a scroll bar takes: the controls' size where they fit,
    // otherwise as much of them as fits, with room for the scroll bars this
    // needs where the room allows.
    static QSize FittedSize(QSize controls, QSize room, int scrollBarExtent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitToScreen();
    void StartScrolling();
    void StopScrolling();

    QWidget& window_;
    QSize size_;
    QScrollArea* scrollArea_ = nullptr;
    QWidget* content_ = nullptr;
    // The title bar and border the window was last fitted with.
    QMargins frame_;
    bool fitting_ = false;
};
