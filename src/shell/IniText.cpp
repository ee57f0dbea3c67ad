/*
 * Splits the bytes into lines, each keeping its text and whether it ended in CR LF, and answers
 * every lookup by scanning those lines afresh. The first header with the section's name opens a
 * range that runs to the next header line, and keys are looked for only inside it. A write changes
 * or inserts a single line, so every other line comes back byte for byte when Bytes joins them
 * again. No index is kept between calls, so a lookup costs one pass over the file.
 */
#include "shell/IniText.h"

#include <algorithm>
#include <limits>

namespace {
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view Blanks = " \t\r\v\f";

std::string_view Trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    // The last non-blank byte exists once the first does. Example: "  a b " gives first 2 and last
    // 4, so the name is the three bytes "a b".
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

char AsciiLower(char c)
{
    // Only ASCII letters fold, so names with UTF-8 bytes compare exactly.
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// The name of a section header line ("[name]"), or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line)
{
    const std::string_view text = Trim(line);
    if (text.empty() || text.front() != '[')
        return std::nullopt;
    const size_t close = text.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    // Whatever follows the first ']' is ignored: "[a] x" names "a". A line with '[' but no ']' is
    // no header and stays inside the section above it.
    return Trim(text.substr(1, close - 1));
}

// The name and raw value of a key line, or nothing for a line without "=".
struct KeyLine {
    std::string_view name;
    std::string_view value;
};
std::optional<KeyLine> SplitKeyLine(std::string_view line)
{
    const size_t equals = line.find('=');
    // A header such as "[a=b]" holds an '=' but must not be read as the key "[a".
    if (equals == std::string_view::npos || SectionName(line))
        return std::nullopt;
    const std::string_view name = Trim(line.substr(0, equals));
    // A line such as "=value" names no key and is passed over.
    if (name.empty())
        return std::nullopt;
    return KeyLine{name, Trim(line.substr(equals + 1))};
}

bool IsQuote(char c)
{
    return c == '"' || c == '\'';
}

std::string_view Unquote(std::string_view value)
{
    // A single quote character, or quotes that do not match as in 'a", stays as it is.
    if (value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// The value as it must stand in the file to be read back unchanged: quoted
// only where trimming or unquoting would otherwise alter it.
std::string StoredValue(std::string_view value)
{
    // Example: " a" would lose its blank when trimmed, so it is written as "\" a\""; "\"x\"" would
    // lose its quotes, so it is written inside a further pair.
    if (Trim(value) == value && Unquote(value) == value)
        return std::string(value);
    return '"' + std::string(value) + '"';
}

std::optional<uint32_t> ParseDigits(std::string_view digits, uint32_t base, uint64_t limit)
{
    if (digits.empty())
        return std::nullopt;
    uint64_t value = 0;
    for (char c : digits) {
        uint32_t digit;
        if (c >= '0' && c <= '9')
            digit = uint32_t(c - '0');
        else if (base == 16 && AsciiLower(c) >= 'a' && AsciiLower(c) <= 'f')
            digit = uint32_t(AsciiLower(c) - 'a' + 10);
        else
            return std::nullopt;
        // The value never exceeds 2^32 - 1 before this step, so times 16 plus 15 still fits in 64
        // bits and the check below always sees the true value.
        value = value * base + digit;
        if (value > limit)
            return std::nullopt;
    }
    return uint32_t(value);
}
} // namespace

IniText::IniText(std::string_view bytes)
{
    if (bytes.substr(0, ByteOrderMark.size()) == ByteOrderMark) {
        byteOrderMark_ = true;
        bytes.remove_prefix(ByteOrderMark.size());
    }
    // Starts true so that empty input has no last line to patch.
    bool ended = true;
    while (!bytes.empty()) {
        const size_t newline = bytes.find('\n');
        ended = newline != std::string_view::npos;
        std::string_view line = bytes.substr(0, newline);
        // Input that ends in "\n" leaves nothing behind, so it gets no extra empty line.
        bytes.remove_prefix(ended ? newline + 1 : bytes.size());
        const bool crlf = ended && !line.empty() && line.back() == '\r';
        if (crlf)
            line.remove_suffix(1);
        lines_.push_back(Line{std::string(line), crlf});
    }
    // The file's ending is taken from its first line alone.
    crlf_ = !lines_.empty() && lines_.front().crlf;
    // A last line without an ending gets the file's own when written.
    if (!ended)
        lines_.back().crlf = crlf_;
}

std::optional<IniText::Range> IniText::FindSection(std::string_view section) const
{
    for (size_t i = 0; i < lines_.size(); ++i) {
        const auto name = SectionName(lines_[i].text);
        if (!name || !SameName(*name, section))
            continue;
        size_t end = i + 1;
        // The range stops at any header, even one with the same name, so a later section of that
        // name is never reached.
        while (end < lines_.size() && !SectionName(lines_[end].text))
            ++end;
        return Range{i, end};
    }
    return std::nullopt;
}

std::optional<size_t> IniText::FindKey(const Range& range, std::string_view key) const
{
    for (size_t i = range.header + 1; i < range.end; ++i) {
        const auto keyLine = SplitKeyLine(lines_[i].text);
        if (keyLine && SameName(keyLine->name, key))
            return i;
    }
    return std::nullopt;
}

std::optional<std::string> IniText::Value(std::string_view section, std::string_view key) const
{
    const auto range = FindSection(section);
    if (!range)
        return std::nullopt;
    const auto index = FindKey(*range, key);
    if (!index)
        return std::nullopt;
    // The index came from FindKey, so this line is known to split.
    return std::string(Unquote(SplitKeyLine(lines_[*index].text)->value));
}

bool IniText::SectionHasValues(std::string_view section) const
{
    const auto range = FindSection(section);
    if (!range)
        return false;
    for (size_t i = range->header + 1; i < range->end; ++i) {
        const auto keyLine = SplitKeyLine(lines_[i].text);
        if (keyLine && !Unquote(keyLine->value).empty())
            return true;
    }
    return false;
}

bool IniText::SetValue(std::string_view section, std::string_view key, std::string_view value)
{
    // The length 3 makes the NUL part of the set; without it the literal would end before the NUL.
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
        return false;
    std::string line = std::string(key) + '=' + StoredValue(value);

    const auto range = FindSection(section);
    if (!range) {
        // Keeps a blank line between the old content and the new section, unless the file is empty
        // or already ends with a blank line.
        if (!lines_.empty() && !Trim(lines_.back().text).empty())
            lines_.push_back(Line{std::string(), crlf_});
        lines_.push_back(Line{'[' + std::string(section) + ']', crlf_});
        lines_.push_back(Line{std::move(line), crlf_});
        return true;
    }
    if (const auto index = FindKey(*range, key)) {
        lines_[*index].text = std::move(line);
        return true;
    }
    // Example: header at 4, keys at 5 and 6, a comment at 7: after ends as 6 and the key goes in
    // at 7, ahead of the comment. A section with no keys gets it right after its header.
    size_t after = range->header;
    for (size_t i = range->header + 1; i < range->end; ++i) {
        if (SplitKeyLine(lines_[i].text))
            after = i;
    }
    lines_.insert(lines_.begin() + std::ptrdiff_t(after + 1), Line{std::move(line), crlf_});
    return true;
}

std::string IniText::Bytes() const
{
    std::string bytes = byteOrderMark_ ? std::string(ByteOrderMark) : std::string();
    for (const Line& line : lines_)
        bytes.append(line.text).append(line.crlf ? "\r\n" : "\n");
    return bytes;
}

std::optional<int32_t> ParseIniInteger(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::optional<uint32_t> magnitude;
    if (!text.empty() && text.front() == '$') {
        magnitude = ParseDigits(text.substr(1), 16, std::numeric_limits<uint32_t>::max());
    } else if (text.size() >= 2 && text[0] == '0' && AsciiLower(text[1]) == 'x') {
        magnitude = ParseDigits(text.substr(2), 16, std::numeric_limits<uint32_t>::max());
    } else {
        // The magnitude of INT32_MIN is one more than INT32_MAX.
        const uint64_t limit = uint64_t(std::numeric_limits<int32_t>::max()) + (negative ? 1 : 0);
        magnitude = ParseDigits(text, 10, limit);
    }
    if (!magnitude)
        return std::nullopt;
    // Hexadecimal is a bit pattern: it and its negation wrap around 32 bits.
    const uint32_t bits = negative ? 0u - *magnitude : *magnitude;
    return int32_t(bits);
}
