/*
 * Encodes an image as a quality-90 baseline JPEG with libjpeg and streams the compressed bytes to
 * a QIODevice through a custom destination manager. WriteJpeg converts the image to RGB888.
 * Compress then connects the error manager and the destination callbacks to a JpegContext, which
 * every callback reaches through client_data. Library errors and failed device writes both longjmp
 * back to the setjmp in Compress, which destroys the compressor and returns false with the reason
 * already in errorText.
 */
#include "JpegWriter.h"

#include "ImageRows.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {
constexpr int kQuality = 90;
constexpr size_t kBufferSize = 16384;

// Everything the library's callbacks need. The library's default error
// handler ends the process; ours jumps back to the writer instead.
struct JpegContext {
    jpeg_error_mgr errors;
    jpeg_destination_mgr destination;
    std::jmp_buf jump;
    QIODevice* device = nullptr;
    QString* errorText = nullptr;
    // The 16384-byte staging buffer that the library fills; it is flushed to the device each time
    // it is full and once more at the end.
    JOCTET buffer[kBufferSize];
};

JpegContext& ContextOf(j_common_ptr cinfo)
{
    return *static_cast<JpegContext*>(cinfo->client_data);
}

void StoreLibraryMessage(j_common_ptr cinfo)
{
    // format_message renders the library's current error code and its parameters into this text.
    char message[JMSG_LENGTH_MAX] = {};
    (*cinfo->err->format_message)(cinfo, message);
    ImageRows::SetError(ContextOf(cinfo).errorText, QString::fromLocal8Bit(message));
}

// No C++ object may be alive in a frame that longjmp leaves, so the message
// is stored by a function that has returned before the jump.
[[noreturn]] void ExitOnError(j_common_ptr cinfo)
{
    StoreLibraryMessage(cinfo);
    std::longjmp(ContextOf(cinfo).jump, 1);
}

// Warnings and trace messages are discarded; only a fatal error sets errorText.
void DropMessage(j_common_ptr) {}

bool Flush(JpegContext& context, size_t size)
{
    return ImageRows::WriteAll(*context.device, reinterpret_cast<const char*>(context.buffer), qint64(size),
                               context.errorText);
}

void InitDestination(j_compress_ptr cinfo)
{
    JpegContext& context = ContextOf(reinterpret_cast<j_common_ptr>(cinfo));
    context.destination.next_output_byte = context.buffer;
    context.destination.free_in_buffer = kBufferSize;
}

boolean EmptyOutputBuffer(j_compress_ptr cinfo)
{
    JpegContext& context = ContextOf(reinterpret_cast<j_common_ptr>(cinfo));
    // The failed device write has already set errorText; the jump abandons compression without
    // returning to the library.
    if (!Flush(context, kBufferSize))
        std::longjmp(context.jump, 1);
    context.destination.next_output_byte = context.buffer;
    context.destination.free_in_buffer = kBufferSize;
    return TRUE;
}

void TermDestination(j_compress_ptr cinfo)
{
    JpegContext& context = ContextOf(reinterpret_cast<j_common_ptr>(cinfo));
    // Only the filled part is written: with 4000 bytes still free, 16384 - 4000 = 12384 bytes go
    // out.
    if (!Flush(context, kBufferSize - context.destination.free_in_buffer))
        std::longjmp(context.jump, 1);
}

// Plain C style on purpose: between setjmp and a possible longjmp there are
// no objects with destructors in this frame.
bool Compress(jpeg_compress_struct& cinfo, JpegContext& context, const QImage& rgb)
{
    cinfo.err = jpeg_std_error(&context.errors);
    context.errors.error_exit = ExitOnError;
    context.errors.output_message = DropMessage;
    cinfo.client_data = &context;
    // setjmp returns 1 here when ExitOnError or a destination callback jumps back; the compressor
    // is then destroyed and the failure returned.
    if (setjmp(context.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    context.destination.init_destination = InitDestination;
    context.destination.empty_output_buffer = EmptyOutputBuffer;
    context.destination.term_destination = TermDestination;
    cinfo.dest = &context.destination;
    cinfo.image_width = JDIMENSION(rgb.width());
    cinfo.image_height = JDIMENSION(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    // The TRUE forces baseline quantisation tables.
    jpeg_set_quality(&cinfo, kQuality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // libjpeg takes a non-const row but only reads it; the first width * 3 bytes of each
        // RGB888 scan line are the R, G, B samples that three JCS_RGB components expect.
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}
} // namespace

bool WriteJpeg(const QImage& image, QIODevice& device, QString* errorText)
{
    const QImage rgb = ImageRows::AsRgb888(image, errorText);
    if (rgb.isNull())
        return false;
    // The context, with its buffer, lives on this frame and must outlive Compress, since the
    // callbacks reach it through cinfo.client_data.
    JpegContext context;
    context.device = &device;
    context.errorText = errorText;
    jpeg_compress_struct cinfo{};
    return Compress(cinfo, context, rgb);
}
