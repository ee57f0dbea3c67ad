#include "shell/WindowFit.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

WindowFit::WindowFit(QWidget& window, QSize size) : QObject(&window), window_(window), size_(size)
{
    window_.setFixedSize(size_);
    window_.installEventFilter(this);
}

QSize WindowFit::FittedSize(QSize controls, QSize room, int scrollBarExtent)
{
    if (controls.width() <= room.width() && controls.height() <= room.height())
        return controls;
    // A scroll bar one way takes room the other way, which may call for the
    // other bar too.
    bool vertical = controls.height() > room.height();
    const bool horizontal = controls.width() + (vertical ? scrollBarExtent : 0) > room.width();
    vertical = vertical || controls.height() + scrollBarExtent > room.height();
    return {std::min(room.width(), controls.width() + (vertical ? scrollBarExtent : 0)),
            std::min(room.height(), controls.height() + (horizontal ? scrollBarExtent : 0))};
}

void WindowFit::FitTo(const QRect& available)
{
    if (fitting_)
        return;
    fitting_ = true;
    // The title bar and border, as far as the window manager has told them;
    // until it has, a title bar of the style's height is reckoned with, and
    // the window is fitted again once they are known.
    const QWindow* handle = window_.windowHandle();
    frame_ = handle ? handle->frameMargins() : QMargins();
    const QMargins reckoned =
        frame_.isNull()
            ? QMargins(0, window_.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window_), 0, 0)
            : frame_;
    const QSize room = available.size().shrunkBy(reckoned);
    const int bar = window_.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window_);
    const QSize fitted = FittedSize(size_, room, bar);
    if (fitted == size_)
        StopScrolling();
    else
        StartScrolling();
    if (window_.size() != fitted)
        window_.setFixedSize(fitted);
    if (scrollArea_)
        scrollArea_->setGeometry(window_.rect());
    fitting_ = false;
}

void WindowFit::FitToScreen()
{
    if (const QScreen* screen = window_.screen())
        FitTo(screen->availableGeometry());
}

bool WindowFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::ScreenChangeInternal:
            FitToScreen();
            break;
        // The window manager tells the size of its frame once it has put the
        // window on the screen, before it moves or activates the window.
        case QEvent::Move:
        case QEvent::WindowActivate:
            if (const QWindow* handle = window_.windowHandle(); handle && handle->frameMargins() != frame_)
                FitToScreen();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowFit::StartScrolling()
{
    if (scrollArea_)
        return;
    // The controls keep their places, their order on top of each other and
    // in the keyboard's round, and whether they are shown; the one with the
    // focus keeps it.
    const QPointer<QWidget> focus = window_.focusWidget();
    std::vector<QWidget*> controls;
    for (QObject* child : window_.children())
        if (auto* control = qobject_cast<QWidget*>(child); control && !control->isWindow())
            controls.push_back(control);
    scrollArea_ = new QScrollArea(&window_);
    scrollArea_->setObjectName(QStringLiteral("WindowFitScrollArea"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    // Only the controls take the keyboard's focus, not the area around them.
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("WindowFitContent"));
    content_->setFixedSize(size_);
    scrollArea_->setWidget(content_);
    for (QWidget* control : controls) {
        const bool hidden = control->isHidden();
        const QPoint place = control->pos();
        control->setParent(content_);
        control->move(place);
        control->setVisible(!hidden);
    }
    scrollArea_->setGeometry(window_.rect());
    scrollArea_->show();
    if (focus)
        focus->setFocus();
}

void WindowFit::StopScrolling()
{
    if (!scrollArea_)
        return;
    const QPointer<QWidget> focus = window_.focusWidget();
    std::vector<QWidget*> controls;
    for (QObject* child : content_->children())
        if (auto* control = qobject_cast<QWidget*>(child); control && !control->isWindow())
            controls.push_back(control);
    for (QWidget* control : controls) {
        const bool hidden = control->isHidden();
        const QPoint place = control->pos();
        control->setParent(&window_);
        control->move(place);
        control->setVisible(!hidden);
    }
    delete scrollArea_; // with the emptied content
    scrollArea_ = nullptr;
    content_ = nullptr;
    if (focus)
        focus->setFocus();
}
