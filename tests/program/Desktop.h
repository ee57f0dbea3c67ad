#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

#include <memory>
#include <optional>

// A user's desktop for one check: an X server of its own (Xvfb), managed by
// openbox, with a tray in a corner when asked for. Xvfb picks a free display
// number itself, so checks running side by side (and other test runs on the
// machine) never take the same one; only clients with this desktop's cookie
// may connect. While the object lives, this process's DISPLAY and XAUTHORITY
// name the desktop, so the program and every xdotool call started from the
// check land on it.
class Desktop {
public:
    // screen: the X server's screen, as Xvfb takes it ("1280x1024x24").
    explicit Desktop(const QString& folder, const QString& screen = QStringLiteral("1280x1024x24"));
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Starts the X server and the window manager; false with the reason in Error().
    bool Start();
    // Starts a tray host (trayer) and waits until its panel is up.
    bool StartTray();
    const QString& Error() const { return error_; }
    // The cookie file that lets a client in.
    QString AuthorityFile() const { return folder_ + "/Xauthority"; }

private:
    bool Fail(const QString& reason);
    bool StartX();
    bool StartClient(std::unique_ptr<QProcess>& process, const QString& program,
                     const QStringList& arguments);

    QString folder_;
    QString screen_;
    QString error_;
    std::unique_ptr<QProcess> x_, windowManager_, tray_;
    std::optional<QByteArray> savedDisplay_, savedAuthority_;
    bool inEnvironment_ = false;
};
