#include "platform/linux/ComNameMap.h"

#include "platform/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr char Header[] = "# COM numbers given to serial devices: COMn, kind, identity, description\n";
// A state file is a few lines; anything far larger is not ours and is not read whole.
constexpr size_t MaxFileBytes = 1 << 20;

// Tabs and line breaks would break the line format; other control
// characters have no business in a device name either.
std::string Clean(const std::string& text)
{
    std::string out = text;
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = ' ';
    return out;
}

std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

// "COM7" -> 7; anything else (leading zeros, signs, too many digits) -> 0.
int ParseComName(const std::string& text)
{
    if (text.size() < 4 || text.size() > 7 || text.compare(0, 3, "COM") != 0 || text[3] == '0')
        return 0;
    int n = 0;
    for (size_t i = 3; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return 0;
        n = n * 10 + (text[i] - '0');
    }
    return n <= ComNameMap::HighestNumber ? n : 0;
}

bool WriteAll(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}
} // namespace

ComNameMap ComNameMap::FromText(const std::string& text)
{
    ComNameMap map;
    std::set<int> numbers;
    std::set<std::string> identities;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> fields = SplitTabs(line);
        if (fields.size() != 4)
            continue;
        ComNameEntry entry;
        entry.Number = ParseComName(fields[0]);
        entry.Usb = fields[1] == "usb";
        entry.Identity = Clean(fields[2]);
        entry.Description = Clean(fields[3]);
        if (entry.Number == 0 || (fields[1] != "usb" && fields[1] != "port") || entry.Identity.empty())
            continue;
        // The first line for a number or a device wins, as when it was written.
        if (!numbers.insert(entry.Number).second || !identities.insert(entry.Identity).second)
            continue;
        map.entries_.push_back(std::move(entry));
    }
    return map;
}

std::string ComNameMap::ToText() const
{
    std::vector<ComNameEntry> sorted = entries_;
    std::sort(sorted.begin(), sorted.end(),
              [](const ComNameEntry& a, const ComNameEntry& b) { return a.Number < b.Number; });
    std::string text = Header;
    for (const ComNameEntry& e : sorted)
        text += "COM" + std::to_string(e.Number) + '\t' + (e.Usb ? "usb" : "port") + '\t' +
                Clean(e.Identity) + '\t' + Clean(e.Description) + '\n';
    return text;
}

ComNameMap ComNameMap::Load(const std::string& path)
{
    // A regular file only: a FIFO in its place would hold the start until
    // some writer came. What is not a list of numbers counts as none.
    std::string text;
    std::string reason;
    if (RegularFile::Read(path, std::size_t(MaxFileBytes), text, reason) != RegularFile::ReadResult::Read)
        return {};
    return FromText(text);
}

bool ComNameMap::Save(const std::string& path) const
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target(path);
    const fs::path folder = target.parent_path();
    if (!folder.empty() && !fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        // The numbers say which devices this user has plugged in; others need not know.
        ::chmod(folder.c_str(), 0700);
    }
    const std::string temporary = path + ".tmp-" + std::to_string(::getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool written = WriteAll(fd, ToText()) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

int ComNameMap::NumberFor(const std::string& identity, const std::string& description, bool usb)
{
    const std::string id = Clean(identity);
    const std::string text = Clean(description);
    for (ComNameEntry& e : entries_) {
        if (e.Identity != id)
            continue;
        if (e.Description != text || e.Usb != usb) {
            e.Description = text;
            e.Usb = usb;
            changed_ = true;
        }
        return e.Number;
    }
    std::set<int> taken;
    for (const ComNameEntry& e : entries_)
        taken.insert(e.Number);
    int number = 1;
    while (taken.count(number))
        ++number;
    if (number > HighestNumber)
        return 0;
    entries_.push_back({number, id, text, usb});
    changed_ = true;
    return number;
}
