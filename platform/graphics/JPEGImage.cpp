/*
 * Writes a picture as JPEG through libjpeg into a memory buffer and then to a file; reading comes
 * from the shared raster base. SaveToBytes flattens transparency onto white, converts to packed
 * 24-bit RGB and calls Compress. Compress installs JumpOnError, so a libjpeg failure longjmps back
 * with its formatted message instead of ending the process.
 */
#include "platform/graphics/JPEGImage.h"

#include "platform/graphics/GraphicsConsts.h"
#include "platform/graphics/PictureFiles.h"
#include "platform/sysutils/Exceptions.h"

#include <QPainter>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>

namespace {

constexpr int CompressionQuality = 90;

// libjpeg's default error handler ends the process; this one jumps back to the caller.
struct TJpegErrorManager {
    jpeg_error_mgr Manager;
    std::jmp_buf Jump;
    char Message[JMSG_LENGTH_MAX];
};

// Info->err points at Manager, the first member of TJpegErrorManager, so the cast reaches the jump
// buffer and message stored beside it.
void JumpOnError(j_common_ptr Info) {
    auto* errors = reinterpret_cast<TJpegErrorManager*>(Info->err);
    (*Info->err->format_message)(Info, errors->Message);
    std::longjmp(errors->Jump, 1);
}

// Compresses packed RGB rows into a buffer that libjpeg allocates (freed by the caller with
// free()). Holds no object with a destructor, since an error jumps out of the middle of it.
bool Compress(const unsigned char* Rgb, int Stride, int Width, int Height, int Quality,
              unsigned char** Output, unsigned long* Size, char* Message) {
    jpeg_compress_struct info;
    TJpegErrorManager errors;
    info.err = jpeg_std_error(&errors.Manager);
    errors.Manager.error_exit = JumpOnError;
    // setjmp returns nonzero when JumpOnError jumps back here; the partly built compressor is
    // destroyed and the message copied, always terminated.
    if (setjmp(errors.Jump) != 0) {
        std::strncpy(Message, errors.Message, JMSG_LENGTH_MAX - 1);
        Message[JMSG_LENGTH_MAX - 1] = 0;
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, Output, Size);
    info.image_width = static_cast<JDIMENSION>(Width);
    info.image_height = static_cast<JDIMENSION>(Height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, Quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Rows step by Stride rather than Width*3 because Qt pads each scanline to a multiple of
        // four bytes: width 5 gives 15 bytes of pixels in a 16-byte row.
        JSAMPROW row = const_cast<JSAMPROW>(Rgb + static_cast<size_t>(info.next_scanline) * Stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

TJPEGImage::TJPEGImage()
    : TRasterGraphic("JPEG", SInvalidJPEG) {}

std::unique_ptr<TGraphic> TJPEGImage::Clone() const {
    auto copy = std::make_unique<TJPEGImage>();
    copy->Assign(*this);
    return copy;
}

QByteArray TJPEGImage::SaveToBytes() const {
    CheckNotEmpty();
    // Transparent parts become white, as on a page.
    QImage opaque(ToImage().size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    {
        QPainter painter(&opaque);
        painter.drawImage(0, 0, ToImage());
    }
    const QImage rgb = opaque.convertToFormat(QImage::Format_RGB888);
    unsigned char* output = nullptr;
    unsigned long size = 0;
    char message[JMSG_LENGTH_MAX] = {};
    const bool ok = Compress(rgb.constBits(), static_cast<int>(rgb.bytesPerLine()), rgb.width(),
                             rgb.height(), CompressionQuality, &output, &size, message);
    QByteArray bytes;
    if (ok && output != nullptr) {
        bytes = QByteArray(reinterpret_cast<const char*>(output), static_cast<qsizetype>(size));
    }
    // Freed whether or not compression succeeded, since libjpeg may have allocated the buffer
    // before failing.
    std::free(output);
    if (!ok) {
        throw EInvalidGraphic(Format(SJPEGError, message));
    }
    return bytes;
}

void TJPEGImage::SaveToFile(const std::string& FileName) const {
    WritePictureFile(FileName, SaveToBytes());
}
