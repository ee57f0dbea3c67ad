#pragma once

#include <QIODevice>
#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <span>
#include <string_view>

// What a save writes from: the waveform image with its labels, and the
// recording lines it was drawn from.
struct SavedWaveform {
    const QImage& image;
    const QStringList& recording;
};

// One format the waveform can be saved in: an entry of the save dialog and
// everything else that has to know the format. The save dialog's filter
// index of a format is its place in SaveFormats(), counted from 1.
struct SaveFormat {
    // The save dialog's entry, "PNG (*.png)".
    std::string_view filter;
    // Appended to a saved name that lacks it, ".png".
    std::string_view extension;
    // True for a picture of the waveform, false for the recording itself.
    bool picture;
    // The endings of tq5print-render's OUT (lower case, without the dot) that
    // ask for this format; empty entries are unused. None for a format the
    // renderer does not write.
    std::array<std::string_view, 2> renderSuffixes;
    // Writes the format to a device; false with the reason in errorText (may
    // be null).
    bool (*write)(const SavedWaveform& waveform, QIODevice& device, QString* errorText);
};

// Every format in the save dialog's order.
std::span<const SaveFormat> SaveFormats();

// The format of a filter index; null for an index outside 1..SaveFormats().size().
const SaveFormat* SaveFormatAt(int filterIndex);

// The filter indexes the program names itself; the table is checked against
// them when it is compiled.
namespace ImageFilter {
constexpr int Png = 1;
constexpr int Bmp = 2;
constexpr int Jpeg = 3;
constexpr int RecordingText = 4;

// The save dialog's entries, in filter-index order.
QStringList DialogFilters();
} // namespace ImageFilter

// The filter index of the picture format that tq5print-render writes for an
// OUT ending in suffix (any case, without the dot); 0 for none.
int RenderFilterIndexOfSuffix(const QString& suffix);

// The OUT endings tq5print-render writes pictures for, as a reader sees them:
// ".png, .bmp, .jpg, .jpeg".
QString RenderSuffixesText();

// The format's extension as text, ".png".
QString FormatExtension(const SaveFormat& format);
