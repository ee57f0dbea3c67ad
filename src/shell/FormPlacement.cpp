#include "shell/FormPlacement.h"

#include "shell/FormPosition.h"
#include "shell/IniFile.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
const QString TopKey = QStringLiteral("Top");
const QString LeftKey = QStringLiteral("Left");

// The stored place, unless the user could not grab the window's title bar
// there on any screen (its monitor is gone, say); then the middle of the
// primary screen. What was stored stays in the file either way, so that the
// old monitor, plugged in again, brings the old place back.
QPoint ReachablePlace(const QPoint& stored, const QSize& size)
{
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary || TitleBarReachable(stored, size.width(), areas))
        return stored;
    return CentredIn(size, primary->availableGeometry());
}
} // namespace

TFormPlacement::TFormPlacement(IniFile& ini) : ini_(ini) {}

void TFormPlacement::Add(QWidget* form)
{
    if (form && !form->objectName().isEmpty())
        forms_.emplace(form->objectName(), form);
}

void TFormPlacement::Load()
{
    for (const auto& [name, form] : forms_) {
        const StoredPosition read{ini_.ReadInteger(name, TopKey, StoredPosition::NotStored),
                                  ini_.ReadInteger(name, LeftKey, StoredPosition::NotStored)};
        FormPositionTracker::Of(*form).SetRead(read);
        if (read.IsComplete() && PlatformHasWindowPositions())
            form->move(ReachablePlace(QPoint(read.Left, read.Top), form->size()));
    }
}

void TFormPlacement::Save()
{
    for (const auto& [name, form] : forms_) {
        const StoredPosition position =
            PositionToWrite(FormPositionTracker::Of(*form).Current(), PlatformHasWindowPositions());
        ini_.WriteInteger(name, TopKey, position.Top);
        ini_.WriteInteger(name, LeftKey, position.Left);
    }
}
