// Reads arbitrary bytes as a settings file the way the program does, writes
// the program's keys into it, and reads the result again. Whatever the file
// held, every value written must read back exactly, and a value that cannot
// stand on one line must be refused without touching the file.
#include "shell/IniText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {
void Check(bool condition)
{
    if (!condition)
        std::abort();
}

constexpr std::string_view Keys[] = {"Language", "Version",   "Directory",  "PlotDotSize",
                                     "CommPort", "ReverseBL", "FileFilter", "Debug"};

// The integer reader: a value it accepts comes back from its decimal text.
void CheckInteger(std::string_view text)
{
    if (const auto value = ParseIniInteger(text))
        Check(ParseIniInteger(std::to_string(*value)) == value);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    IniText text(bytes);
    for (std::string_view key : Keys) {
        if (const auto value = text.Value("Settings", key))
            CheckInteger(*value);
    }
    CheckInteger(bytes.substr(0, 16));

    // The first 40 bytes become a written value: blanks, quotes, brackets and
    // line breaks in it must all be handled.
    const std::string_view value = bytes.substr(0, 40);
    const bool storable = value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
    const std::string before = text.Bytes();
    Check(text.SetValue("Settings", "Directory", value) == storable);
    if (!storable)
        Check(text.Bytes() == before);
    Check(text.SetValue("Settings", "Language", "2"));
    Check(text.SetValue("FrmMain", "Top", "-10000"));

    const IniText reread(text.Bytes());
    if (storable)
        Check(reread.Value("Settings", "Directory") == std::string(value));
    Check(reread.Value("Settings", "Language") == "2");
    Check(reread.Value("FrmMain", "Top") == "-10000");
    // Reading the written file and writing it out again changes nothing.
    Check(reread.Bytes() == text.Bytes());
    return 0;
}
