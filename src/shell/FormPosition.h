#pragma once

#include <QObject>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

// What the window placement knows about a window's position over a run, and
// what it writes at the end.

// Top and Left as the settings file holds them.
struct StoredPosition {
    // A key that is missing, unreadable or holds this value is not stored.
    static constexpr int NotStored = -10000;
    int Top = NotStored;
    int Left = NotStored;
    bool IsComplete() const { return Top != NotStored && Left != NotStored; }
    bool operator==(const StoredPosition&) const = default;
};

struct PositionHistory {
    // As read at start, NotStored where the key gave nothing.
    StoredPosition Read;
    // The user moved the window after it was placed.
    bool MovedByUser = false;
    // The outer top-left corner when the window was last on the screen.
    std::optional<QPoint> LastVisible;
};

// The position to write at exit. Where the platform neither reports nor sets
// window positions (Wayland), what was read goes back as read. A position
// that was read whole and never changed by the user goes back unchanged:
// under X11 the corner a window reports can differ from the one it was placed
// at by its frame, and writing the reported one would walk the window by a
// frame on every start. Otherwise the last position on the screen counts,
// also when the window is hidden in the tray by then; a window that was never
// on the screen leaves what was read.
StoredPosition PositionToWrite(const PositionHistory& history, bool platformHasPositions);

// Whether a window whose outer corner stands at `corner` and that is `width`
// wide shows enough of its title bar on one of the screens' `areas` (the
// parts of the screens that panels leave free) for the user to grab it with
// the mouse: a piece TitleBarGrab wide of its title bar's top half. A place
// kept from a monitor that has since been unplugged does not.
bool TitleBarReachable(const QPoint& corner, int width, const QList<QRect>& areas);
inline constexpr QSize TitleBarGrab{100, 12};
// The corner of a window of `size` in the middle of `area`, its top-left
// corner kept inside the area when the window is larger.
QPoint CentredIn(const QSize& size, const QRect& area);

// Whether the windowing system lets a program place its windows and tell
// where they are (Wayland does neither).
bool PlatformHasWindowPositions();

// Follows one window for the whole run, so that a save at exit knows where it
// last stood and whether the user moved it. Lives as a child of the window.
class FormPositionTracker : public QObject {
    Q_OBJECT
public:
    // The tracker of the window, made and attached on first use.
    static FormPositionTracker& Of(QWidget& form);

    // What was read at start is set here by the placement's load.
    void SetRead(const StoredPosition& read) { history_.Read = read; }
    // The run so far, with the window's present corner if it is shown.
    PositionHistory Current() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FormPositionTracker(QWidget& form);
    QWidget& form_;
    PositionHistory history_;
};
