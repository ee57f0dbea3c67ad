#include "PngWriter.h"

#include "ImageRows.h"

#include <png.h>
#include <zlib.h>

namespace {
constexpr int kCompressionLevel = 7;

// Everything the library's callbacks need.
struct PngSink {
    QIODevice* device = nullptr;
    QString* errorText = nullptr;
    // Set when the device refused bytes: its reason is already in errorText
    // and must not be replaced by the library's own message about it.
    bool deviceFailed = false;
};

PngSink& SinkOf(png_structp png)
{
    return *static_cast<PngSink*>(png_get_io_ptr(png));
}

void StoreLibraryMessage(png_structp png, png_const_charp message)
{
    PngSink& sink = *static_cast<PngSink*>(png_get_error_ptr(png));
    if (!sink.deviceFailed)
        ImageRows::SetError(sink.errorText, QString::fromLocal8Bit(message));
}

// libpng's default handler prints to stderr and may end the process; ours
// jumps back to the writer. No C++ object may be alive in a frame that the
// jump leaves, so the message is stored by a function that has returned.
[[noreturn]] void JumpOnError(png_structp png, png_const_charp message)
{
    StoreLibraryMessage(png, message);
    png_longjmp(png, 1);
}

void DropWarning(png_structp, png_const_charp) {}

void WriteToDevice(png_structp png, png_bytep data, size_t size)
{
    PngSink& sink = SinkOf(png);
    if (!ImageRows::WriteAll(*sink.device, reinterpret_cast<const char*>(data), qint64(size),
                             sink.errorText)) {
        sink.deviceFailed = true;
        png_error(png, "write failed");
    }
}

// Nothing is buffered between libpng and the device.
void FlushNothing(png_structp) {}

// Plain C style on purpose: between setjmp and a possible longjmp there are
// no objects with destructors in this frame, and nothing it changes after
// setjmp is read after the jump.
bool Encode(png_structp png, png_infop info, PngSink& sink, const QImage& rgb)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, &sink, WriteToDevice, FlushNothing);
    png_set_IHDR(png, info, png_uint_32(rgb.width()), png_uint_32(rgb.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, kCompressionLevel);
    // libpng would pick the filtered strategy for filtered rows; on waveform
    // pictures that costs about a third more time for a file of the same size.
    png_set_compression_strategy(png, Z_DEFAULT_STRATEGY);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(png, info);
    for (int y = 0; y < rgb.height(); ++y)
        png_write_row(png, rgb.constScanLine(y));
    png_write_end(png, info);
    return true;
}
} // namespace

bool WritePng(const QImage& image, QIODevice& device, QString* errorText)
{
    const QImage rgb = ImageRows::AsRgb888(image, errorText);
    if (rgb.isNull())
        return false;
    PngSink sink;
    sink.device = &device;
    sink.errorText = errorText;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, JumpOnError, DropWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        ImageRows::SetError(errorText, QStringLiteral("Not enough memory to start the PNG encoder"));
        return false;
    }
    const bool written = Encode(png, info, sink, rgb);
    png_destroy_write_struct(&png, &info);
    return written;
}
