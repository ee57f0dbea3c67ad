#include "shell/TrayIcon.h"

namespace {
std::function<bool()> availabilityOverride;
}

TrayIcon::TrayIcon(const QIcon& icon, QObject* parent) : QSystemTrayIcon(icon, parent)
{
    open_ = menu_.addAction(tr("Open"));
    open_->setObjectName("Open1");
    exit_ = menu_.addAction(tr("Exit"));
    exit_->setObjectName("Exit1");
    setContextMenu(&menu_);
    connect(this, &QSystemTrayIcon::activated, this, [this](ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick)
            emit DoubleClicked();
    });
}

bool TrayIcon::Available()
{
    if (availabilityOverride)
        return availabilityOverride();
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::SetAvailabilityOverride(std::function<bool()> available)
{
    availabilityOverride = std::move(available);
}
