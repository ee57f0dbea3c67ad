#include "shell/TrayIcon.h"

namespace {
std::function<bool()> availabilityOverride;
}

TrayIcon::TrayIcon(const QIcon& icon, QObject* parent) : QSystemTrayIcon(icon, parent)
{
    open_ = menu_.addAction(QString());
    open_->setObjectName("Open1");
    exit_ = menu_.addAction(QString());
    exit_->setObjectName("Exit1");
    RetranslateUi();
    setContextMenu(&menu_);
    connect(
        this, &QSystemTrayIcon::activated, this,
        [this](ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                emit Activated();
        },
        Qt::QueuedConnection);
}

void TrayIcon::RetranslateUi()
{
    open_->setText(tr("&Open"));
    exit_->setText(tr("E&xit"));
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
