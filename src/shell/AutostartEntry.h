#pragma once

#include <QString>

// The entry "TQ5PrintST.desktop" in the user's autostart folder, which makes
// the desktop start the program hidden in the tray ("ST") at log-in. The
// check box "Startup" shows whether it is there; it is not a setting.
class AutostartEntry {
public:
    // The entry in the autostart folder ($XDG_CONFIG_HOME/autostart).
    AutostartEntry();
    // The entry in another folder.
    explicit AutostartEntry(const QString& folder);

    static constexpr const char* FileName = "TQ5PrintST.desktop";
    QString FilePath() const;

    // Anything of the entry's name counts, a link that leads nowhere too.
    bool Exists() const;
    // Writes the entry (AutostartEntryText) in one step, making the folder,
    // private to the user, when it is missing. An existing entry is left as it
    // is, whatever it starts, and counts as success. False, with the reason,
    // when no entry could be written.
    bool Create(const QString& programPath, const QString& workingFolder, QString* errorText = nullptr);
    // Removes the entry, and nothing else; no entry is success.
    bool Remove(QString* errorText = nullptr);

private:
    QString folder_;
};
