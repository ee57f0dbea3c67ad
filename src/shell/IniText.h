#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The lines of an INI file, read and edited the way the Windows profile
// functions do it, so that a settings file moved between the two editions
// means the same to both:
// - section and key names compare without regard to ASCII case; the first
//   section of a name and the first key of a name in it are the ones used;
// - a key line is "name=value" with blanks around both trimmed, and one pair
//   of matching quotes around the value is dropped;
// - a write replaces that key's line and leaves every other line (comments,
//   foreign keys and sections, lines it cannot make sense of) as it was, in
//   place and in order; a new key goes after the last key of its section, a
//   new section at the end of the file.
// Plain bytes in and out: no file access and no Qt, so any input can be fed
// to it cheaply.
class IniText {
public:
    IniText() = default;
    explicit IniText(std::string_view bytes);

    // The value of the key, or nothing when the section or the key is missing.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    // Whether the section holds a key with a value that is not empty.
    bool SectionHasValues(std::string_view section) const;

    // Replaces the key's line or adds one. A value with a line break or a NUL
    // could not be read back from one line and would let a value forge other
    // keys, so it is refused (false) and the text stays as it was.
    bool SetValue(std::string_view section, std::string_view key, std::string_view value);

    // The whole file. Every line keeps its own line ending; new lines take
    // that of the file's first line (LF in a new file), and so does a last
    // line that had none. A byte-order mark stays.
    std::string Bytes() const;

private:
    struct Range {
        size_t header; // index of the section's header line
        size_t end;    // one past its last line
    };
    std::optional<Range> FindSection(std::string_view section) const;
    std::optional<size_t> FindKey(const Range& range, std::string_view key) const;

    struct Line {
        std::string text;
        bool crlf;
    };
    std::vector<Line> lines_;
    bool crlf_ = false;
    bool byteOrderMark_ = false;
};

// An integer as the settings file may hold it: decimal with an optional sign,
// or hexadecimal after "$" or "0x". Hexadecimal takes up to 32 bits, as a
// two's-complement pattern ("$FFFFFFFF" is -1); a decimal value must fit in
// 32 bits. Anything else, an empty text included, is no integer.
std::optional<int32_t> ParseIniInteger(std::string_view text);
