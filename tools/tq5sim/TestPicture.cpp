#include "TestPicture.h"

#include "device/DeviceContract.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {
constexpr int Width = DeviceContract::PictureWidth;
constexpr int Height = DeviceContract::PictureHeight;

constexpr uint8_t Background = 0;
constexpr uint8_t Envelope = 255; // white
constexpr uint8_t Baseline = 250; // green
constexpr uint8_t GridDot = 248;  // mid grey
constexpr uint8_t ScaleMark = 7;  // light grey
constexpr int BaselineRow = 176;  // zero flow; reverse flow shows below it
constexpr int BeatColumns = 80;   // four beats across the picture
constexpr int PeakRows = 140;     // systolic peak above the baseline

// Grey levels 2..6 of the palette's 3-3-2 layout: red and green equal, blue
// following along (level 1 would land on a pale blue special entry).
uint8_t GreyLevel(int level)
{
    level = std::clamp(level, 2, 6);
    return static_cast<uint8_t>(level + 8 * level + 64 * (level / 2));
}

// Flow velocity in rows above the baseline at a point of the heart cycle.
double Velocity(double t)
{
    if (t < 0.10)
        return 25 + (PeakRows - 25) * std::sin(t / 0.10 * M_PI / 2);
    if (t < 0.34)
        return 45 + (PeakRows - 45) * std::pow(1 - (t - 0.10) / 0.24, 1.6);
    if (t < 0.40)
        return 45 - 18 * std::sin((t - 0.34) / 0.06 * M_PI); // dicrotic notch
    return 45 - 20 * (t - 0.40) / 0.60;
}

// A little speckle, the same every time, as a real spectrum shows.
int Speckle(int x, int y)
{
    uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<int>(h % 3) - 1;
}

bool HexValue(char c, int& value)
{
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    else
        return false;
    return true;
}
} // namespace

std::vector<uint8_t> BuiltInTestPicture()
{
    std::vector<uint8_t> picture(DeviceContract::PictureBytes, Background);
    auto at = [&](int x, int y) -> uint8_t& { return picture[static_cast<size_t>(y * Width + x)]; };

    for (int x = 0; x < Width; ++x) {
        const double t = static_cast<double>(x % BeatColumns) / BeatColumns;
        const int top = static_cast<int>(std::lround(Velocity(t)));
        // Forward flow: the spectrum fills from the baseline up to the envelope,
        // brightest towards the envelope where most blood moves at peak speed.
        for (int h = 1; h < top; ++h) {
            const double share = static_cast<double>(h) / top;
            at(x, BaselineRow - h) = GreyLevel(2 + static_cast<int>(4 * share * share) + Speckle(x, h));
        }
        at(x, BaselineRow - top) = Envelope;
        // A short reverse flow just after systole.
        if (t > 0.30 && t < 0.40) {
            const int depth = static_cast<int>(10 * std::sin((t - 0.30) / 0.10 * M_PI));
            for (int h = 1; h <= depth; ++h)
                at(x, BaselineRow + h) = GreyLevel(3 + Speckle(x, -h));
        }
    }
    // Velocity grid every 30 rows and time grid every 40 columns, dotted, only
    // where the spectrum leaves the background showing.
    for (int y = BaselineRow % 30; y < Height; y += 30)
        for (int x = 0; x < Width; x += 4)
            if (at(x, y) == Background)
                at(x, y) = GridDot;
    for (int x = 40; x < Width; x += 40)
        for (int y = 0; y < Height; y += 4)
            if (at(x, y) == Background)
                at(x, y) = GridDot;
    // Scale marks on the left edge: long every 30 rows from the baseline, short between.
    for (int y = BaselineRow % 15; y < Height; y += 15) {
        const int length = (y - BaselineRow) % 30 == 0 ? 8 : 4;
        for (int x = 0; x < length; ++x)
            at(x, y) = ScaleMark;
    }
    for (int x = 0; x < Width; ++x)
        at(x, BaselineRow) = Baseline;
    return picture;
}

bool ParseRecording(const std::string& text, std::vector<uint8_t>& picture, std::string& error)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(DeviceContract::PictureBytes);
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    int rows = 0;
    bool ended = false;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        if (ended || (rows == DeviceContract::PictureHeight && line != "ZE")) {
            error = "line " + std::to_string(lineNumber) + ": nothing may follow the picture";
            return false;
        }
        if (rows == DeviceContract::PictureHeight) {
            ended = true;
            continue;
        }
        if (line.size() != static_cast<size_t>(2 * DeviceContract::PictureWidth)) {
            error = "line " + std::to_string(lineNumber) + ": " + std::to_string(line.size()) +
                    " characters, not " + std::to_string(2 * DeviceContract::PictureWidth) +
                    " hexadecimal digits";
            return false;
        }
        for (size_t i = 0; i < line.size(); i += 2) {
            int high = 0;
            int low = 0;
            if (!HexValue(line[i], high) || !HexValue(line[i + 1], low)) {
                error = "line " + std::to_string(lineNumber) + ": not a hexadecimal digit at column " +
                        std::to_string(i + 1);
                return false;
            }
            bytes.push_back(static_cast<uint8_t>(high * 16 + low));
        }
        ++rows;
    }
    if (rows != DeviceContract::PictureHeight) {
        error = std::to_string(rows) + " picture lines, not " + std::to_string(DeviceContract::PictureHeight);
        return false;
    }
    picture = std::move(bytes);
    return true;
}

bool LoadRecordingFile(const std::string& path, std::vector<uint8_t>& picture, std::string& error)
{
    // A recording is about 154 kB; far more than that is not a recording.
    constexpr std::streamsize MaxBytes = 1 << 20;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::string text(static_cast<size_t>(MaxBytes) + 1, '\0');
    in.read(text.data(), MaxBytes + 1);
    if (in.gcount() > MaxBytes) {
        error = path + ": too large for a recording";
        return false;
    }
    text.resize(static_cast<size_t>(in.gcount()));
    if (!ParseRecording(text, picture, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}
