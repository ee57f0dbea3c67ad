/*
 * Keeps the one table of save formats and answers every question about them from it: the dialog's
 * filters, the format at a filter index, its extension, and which renderer endings map to picture
 * formats. Filter indexes count from 1, so index n is kFormats[n - 1], and compile-time checks tie
 * each named ImageFilter index to its row.
 */
#include "SaveFormats.h"

#include "BmpWriter.h"
#include "JpegWriter.h"
#include "PngWriter.h"
#include "RecordingText.h"

namespace {
// One wrapper per picture writer, chosen at compile time, so each row can hold a plain function
// pointer with the shared SavedWaveform signature.
template <bool (*WriteImage)(const QImage&, QIODevice&, QString*)>
bool WritePicture(const SavedWaveform& waveform, QIODevice& device, QString* errorText)
{
    return WriteImage(waveform.image, device, errorText);
}

bool WriteRecording(const SavedWaveform& waveform, QIODevice& device, QString* errorText)
{
    return WriteRecordingText(waveform.recording, device, errorText);
}

// Adding a format is adding a row here and its writer: the save dialog, the
// save, the extension rule, tq5print-render and its help read this table.
constexpr SaveFormat kFormats[] = {
    {"PNG (*.png)", ".png", true, {"png"}, &WritePicture<WritePng>},
    {"BMP (*.bmp)", ".bmp", true, {"bmp"}, &WritePicture<WriteBmp>},
    {"JPG (*.jpg)", ".jpg", true, {"jpg", "jpeg"}, &WritePicture<WriteJpeg>},
    {"TQ-5 recording (*.txt)", ".txt", false, {}, &WriteRecording},
};

// A row moved without its name would save the wrong format silently.
static_assert(kFormats[ImageFilter::Png - 1].extension == ".png");
static_assert(kFormats[ImageFilter::Bmp - 1].extension == ".bmp");
static_assert(kFormats[ImageFilter::Jpeg - 1].extension == ".jpg");
static_assert(kFormats[ImageFilter::RecordingText - 1].extension == ".txt");

// The table's texts are all ASCII, so reading them as Latin-1 gives the same characters.
QString Text(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}
} // namespace

std::span<const SaveFormat> SaveFormats()
{
    return kFormats;
}

const SaveFormat* SaveFormatAt(int filterIndex)
{
    // With four rows, 0 and 5 give null and 4 gives the recording format.
    if (filterIndex < 1 || filterIndex > int(std::size(kFormats)))
        return nullptr;
    return &kFormats[filterIndex - 1];
}

QString FormatExtension(const SaveFormat& format)
{
    return Text(format.extension);
}

QStringList ImageFilter::DialogFilters()
{
    QStringList filters;
    for (const SaveFormat& format : kFormats)
        filters << Text(format.filter);
    return filters;
}

int RenderFilterIndexOfSuffix(const QString& suffix)
{
    const QString wanted = suffix.toLower();
    for (int n = 0; n < int(std::size(kFormats)); ++n)
        for (const std::string_view known : kFormats[n].renderSuffixes)
            if (kFormats[n].picture && !known.empty() && Text(known) == wanted)
                return n + 1;
    return 0;
}

QString RenderSuffixesText()
{
    QStringList suffixes;
    for (const SaveFormat& format : kFormats)
        for (const std::string_view suffix : format.renderSuffixes)
            if (format.picture && !suffix.empty())
                suffixes << QLatin1Char('.') + Text(suffix);
    return suffixes.join(QStringLiteral(", "));
}
