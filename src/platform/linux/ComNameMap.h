#pragma once

#include <string>
#include <vector>

// One device that was given a COM number.
struct ComNameEntry {
    int Number = 0;          // n of COMn
    std::string Identity;    // what tells the device apart across replugs
    std::string Description; // as last seen
    bool Usb = false;
};

// The COM numbers handed out so far. A device seen again gets its old number;
// a new one gets the lowest number no remembered device holds. The text form
// is one line per device; lines that cannot be read are left out, so a broken
// file costs at most the numbers it held.
class ComNameMap {
public:
    static ComNameMap FromText(const std::string& text);
    std::string ToText() const;

    // A missing or unreadable file gives an empty map.
    static ComNameMap Load(const std::string& path);
    // Replaces the file in one step (temporary file, then rename), so a crash
    // or a full disk leaves the old file whole. False when it could not be written.
    bool Save(const std::string& path) const;

    // The number of the device with this identity, handing out a new one when
    // the device is new; the description and kind are brought up to date.
    int NumberFor(const std::string& identity, const std::string& description, bool usb);

    const std::vector<ComNameEntry>& Entries() const { return entries_; }
    // Whether NumberFor added or changed anything since loading.
    bool Changed() const { return changed_; }

    static constexpr int HighestNumber = 9999;

private:
    std::vector<ComNameEntry> entries_;
    bool changed_ = false;
};
