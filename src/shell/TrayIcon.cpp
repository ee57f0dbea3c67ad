/*
 * Builds the tray icon's two-entry menu and keeps its texts in step with the catalogue, and its
 * tooltip with the last activity and archive status given. Clicks are forwarded as Activated.
 * Tests can replace the availability check through a file-wide override.
 */
#include "shell/TrayIcon.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
std::function<bool()> availabilityOverride;
}

TrayIcon::TrayIcon(const QIcon& icon, QObject* parent) : QSystemTrayIcon(icon, parent)
{
    // Both actions must exist before RetranslateUi, which sets their texts through these pointers.
    open_ = menu_.addAction(QString());
    open_->setObjectName("Open1");
    exit_ = menu_.addAction(QString());
    exit_->setObjectName("Exit1");
    RetranslateUi();
    setContextMenu(&menu_);
    // Queued, so Activated is emitted from the event loop after the icon's own click handling has
    // returned; context-menu and middle clicks are not forwarded.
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
    UpdateToolTip();
}

void TrayIcon::SetActivity(const QString& activity)
{
    activity_ = activity;
    UpdateToolTip();
}

void TrayIcon::SetArchiveStatus(const QString& status)
{
    archiveStatus_ = status;
    UpdateToolTip();
}

void TrayIcon::UpdateToolTip()
{
    // With activity "Reading" and no archive status, the tooltip is the application name and
    // "Reading" on two lines.
    QStringList lines{QCoreApplication::applicationName()};
    for (const QString& line : {activity_, archiveStatus_})
        if (!line.isEmpty())
            lines << line;
    setToolTip(lines.join('\n'));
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
