#include "shell/FormPosition.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <algorithm>

StoredPosition PositionToWrite(const PositionHistory& history, bool platformHasPositions)
{
    if (!platformHasPositions)
        return history.Read;
    if (history.Read.IsComplete() && !history.MovedByUser)
        return history.Read;
    if (history.LastVisible)
        return StoredPosition{history.LastVisible->y(), history.LastVisible->x()};
    return history.Read;
}

bool TitleBarReachable(const QPoint& corner, int width, const QList<QRect>& areas)
{
    const QRect grip(corner, QSize(width, TitleBarGrab.height()));
    for (const QRect& area : areas) {
        const QRect shown = area.intersected(grip);
        if (shown.width() >= std::min(TitleBarGrab.width(), width) && shown.height() == grip.height())
            return true;
    }
    return false;
}

QPoint CentredIn(const QSize& size, const QRect& area)
{
    return {area.left() + std::max(0, (area.width() - size.width()) / 2),
            area.top() + std::max(0, (area.height() - size.height()) / 2)};
}

bool PlatformHasWindowPositions()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

FormPositionTracker& FormPositionTracker::Of(QWidget& form)
{
    if (auto* tracker = form.findChild<FormPositionTracker*>(QString(), Qt::FindDirectChildrenOnly))
        return *tracker;
    return *new FormPositionTracker(form);
}

FormPositionTracker::FormPositionTracker(QWidget& form) : QObject(&form), form_(form)
{
    form.installEventFilter(this);
}

PositionHistory FormPositionTracker::Current() const
{
    PositionHistory history = history_;
    // A window settles into its frame after it is shown, not always with a
    // move event; where it stands now is the freshest word.
    if (form_.isVisible())
        history.LastVisible = form_.pos();
    return history;
}

bool FormPositionTracker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &form_)
        return false;
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide: // still where it was seen
        history_.LastVisible = form_.pos();
        break;
    case QEvent::Move:
        if (!form_.isVisible())
            break;
        // pos() of a window is its outer corner, frame included.
        history_.LastVisible = form_.pos();
        // The window system settles a new window's place while mapping it,
        // before it becomes active; a move of the active window is the user's.
        if (form_.isActiveWindow())
            history_.MovedByUser = true;
        break;
    default:
        break;
    }
    return false;
}
