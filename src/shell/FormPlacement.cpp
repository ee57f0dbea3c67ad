#include "shell/FormPlacement.h"

#include "shell/FormPosition.h"
#include "shell/IniFile.h"

#include <QWidget>

namespace {
const QString TopKey = QStringLiteral("Top");
const QString LeftKey = QStringLiteral("Left");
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
            form->move(read.Left, read.Top);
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
