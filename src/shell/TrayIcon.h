#pragma once

#include <QMenu>
#include <QSystemTrayIcon>

#include <functional>

// The tray icon with its menu "Open", "Exit"; each entry has a letter that picks it in the open menu.
class TrayIcon : public QSystemTrayIcon {
    Q_OBJECT
public:
    TrayIcon(const QIcon& icon, QObject* parent);

    QAction* Open1() const { return open_; }
    QAction* Exit1() const { return exit_; }
    // The menu's texts again, from the language catalogue in force.
    void RetranslateUi();

    // The tooltip names the program, then what it is doing (waiting for the
    // device, reading, a recording shown), then how the archive stands;
    // lines left empty are left out.
    void SetActivity(const QString& activity);
    void SetArchiveStatus(const QString& status);

    // Whether the desktop offers a tray right now; asked at the moment of
    // hiding, because the icon's own visibility says nothing about it.
    static bool Available();
    // Tests decide what the desktop offers.
    static void SetAvailabilityOverride(std::function<bool()> available);

signals:
    // A click or a double click on the icon. Trays that speak StatusNotifier
    // (KDE Plasma, GNOME's AppIndicator, waybar/swaybar) only ever send a
    // single activation; XEmbed trays send a click and then a double click.
    // Delivered from the event loop, never from inside the icon's own mouse
    // handling, since whoever answers may well hide the icon.
    void Activated();

private:
    void UpdateToolTip();

    QMenu menu_;
    QString activity_;
    QString archiveStatus_;
    QAction* open_ = nullptr;
    QAction* exit_ = nullptr;
};
