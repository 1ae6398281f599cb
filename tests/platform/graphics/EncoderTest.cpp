// The GIF and JPEG writers, read back with the readers of Qt and libjpeg.

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/GIFImage.h"
#include "platform/graphics/JPEGImage.h"
#include "platform/graphics/PngImage.h"
#include "platform/sysutils/Exceptions.h"
#include "tests/support/TempDir.h"

#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <jpeglib.h>

namespace {

// A page as the exports draw it: white, black text, a grey grid and the four cut colours.
std::unique_ptr<TBitmap> ExportPage(int Width, int Height) {
    // Few distinct colours appear: grey grid lines every 10 pixels, four 3-pixel diagonals and
    // text on a clear background. So a GIF palette can hold every one of them exactly.
    auto page = std::make_unique<TBitmap>();
    page->SetSize(Width, Height);
    TCanvas* canvas = page->Canvas();
    canvas->Pen()->SetColor(clGrayText);
    for (int x = 10; x < Width; x += 10) {
        canvas->MoveTo(x, 0);
        canvas->LineTo(x, Height);
    }
    // The diagonals run from y 20 + 30i down to 40 + 30i: the black one from 20 to 40 and the last
    // one from 110 to 130.
    const TColor cuts[] = {RGB(0, 0, 0), RGB(0, 191, 0), RGB(0, 0, 191), RGB(191, 0, 0)};
    for (int i = 0; i < 4; ++i) {
        canvas->Pen()->SetColor(cuts[i]);
        canvas->Pen()->SetWidth(3);
        canvas->MoveTo(0, 20 + 30 * i);
        canvas->LineTo(Width, 40 + 30 * i);
    }
    canvas->Font()->SetName("Arial");
    canvas->Font()->SetHeight(14);
    canvas->Brush()->SetStyle(bsClear);
    canvas->TextOut(5, 5, "RADIATION PATTERN ENVELOPE");
    return page;
}

TEST(GIFImage, WritesAPageOfFewColoursWithEveryColourExact) {
    TempDir dir;
    const auto page = ExportPage(300, 200);
    TGIFImage gif;
    gif.Assign(*page);
    const std::string file = dir.File("R1234.gif");
    gif.SaveToFile(file);

    QImage read(QString::fromStdString(file), "GIF");
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read.size(), QSize(300, 200));
    // Equality with the page itself after conversion to RGB32 shows the GIF palette lost no
    // colour.
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), page->ToImage());
}

TEST(GIFImage, WritesAPictureOfManyColoursLegibly) {
    TempDir dir;
    // The colours depend on x (red and blue) and y (green), giving 16384 distinct colours, far
    // more than one GIF palette holds. This forces the writer to reduce them.
    QImage gradient(256, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 256; ++x) {
            gradient.setPixel(x, y, qRgb(x, y * 4, 255 - x));
        }
    }
    gradient.setPixel(0, 0, qRgb(255, 255, 255));
    const std::string png = dir.File("gradient.png");
    // Going through a PNG makes the GIF take its pixels from another graphic kind.
    ASSERT_TRUE(gradient.save(QString::fromStdString(png), "PNG"));
    TPngImage source;
    source.LoadFromFile(png);
    TGIFImage gif;
    gif.Assign(source);
    const std::string file = dir.File("gradient.gif");
    gif.SaveToFile(file);

    const QImage read =
        QImage(QString::fromStdString(file), "GIF").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(read.size(), QSize(256, 64));
    EXPECT_EQ(read.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu) << "white stays white";
    // Neighbourhoods keep their colour; single pixels may be diffused.
    auto average = [&](int x0, int y0) {
        int r = 0, g = 0, b = 0;
        for (int y = y0; y < y0 + 8; ++y) {
            for (int x = x0; x < x0 + 8; ++x) {
                r += qRed(read.pixel(x, y));
                g += qGreen(read.pixel(x, y));
                b += qBlue(read.pixel(x, y));
            }
        }
        return std::array<int, 3>{r / 64, g / 64, b / 64};
    };
    const auto block = average(120, 32);
    EXPECT_NEAR(block[0], 123, 12);
    EXPECT_NEAR(block[1], 142, 12);
    // Source means for the block at (120, 32) are: red (120 to 127) 123, green 4 × (32 to 39) 142,
    // and blue 255 − x about 132. Up to 12 of drift is allowed.
    EXPECT_NEAR(block[2], 132, 12);
}

// The header of a JPEG file as libjpeg reads it.
struct TJpegHeader {
    int Width = 0;
    int Height = 0;
    int Components = 0;
    bool Progressive = true;
    int FirstLuminanceQuantizer = 0;
};

// Only the header is read, no pixel data. libjpeg's standard error handler exits the process on a
// fatal error rather than throwing.
TJpegHeader ReadJpegHeader(const std::string& Bytes) {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(Bytes.data()), Bytes.size());
    jpeg_read_header(&info, TRUE);
    TJpegHeader header;
    header.Width = static_cast<int>(info.image_width);
    header.Height = static_cast<int>(info.image_height);
    header.Components = info.num_components;
    header.Progressive = info.progressive_mode != 0;
    header.FirstLuminanceQuantizer =
        info.quant_tbl_ptrs[0] != nullptr ? info.quant_tbl_ptrs[0]->quantval[0] : 0;
    jpeg_destroy_decompress(&info);
    return header;
}

TEST(JPEGImage, WritesBaselineColourAtQualityNinety) {
    TempDir dir;
    const auto page = ExportPage(220, 170);
    TJPEGImage jpeg;
    jpeg.Assign(*page);
    const std::string file = dir.File("R1234.jpg");
    jpeg.SaveToFile(file);

    const std::string bytes = TempDir::Read(file);
    const TJpegHeader header = ReadJpegHeader(bytes);
    EXPECT_EQ(header.Width, 220);
    EXPECT_EQ(header.Height, 170);
    EXPECT_EQ(header.Components, 3);
    EXPECT_FALSE(header.Progressive);
    // Quality 90 scales the standard luminance table's 16 to 3.
    EXPECT_EQ(header.FirstLuminanceQuantizer, 3);
    EXPECT_NE(bytes.find("\xFF\xC0"), std::string::npos) << "a baseline frame";

    const QImage read(QString::fromStdString(file), "JPEG");
    ASSERT_EQ(read.size(), QSize(220, 170));
    // The bottom-right pixel lies clear of the grid and the diagonals, so it must still be almost
    // white after lossy coding.
    EXPECT_GT(qGray(read.pixel(219, 169)), 245);
}

TEST(JPEGImage, FailuresComeBackAsMessages) {
    TempDir dir;
    TJPEGImage empty;
    // A JPEG with nothing assigned cannot be saved. Only after an image is assigned does the test
    // reach the missing folder's error.
    EXPECT_THROW(empty.SaveToFile(dir.File("empty.jpg")), EInvalidGraphic);

    TJPEGImage jpeg;
    jpeg.Assign(*ExportPage(10, 10));
    const std::string nowhere = dir.File("missing/R1.jpg");
    try {
        jpeg.SaveToFile(nowhere);
        FAIL() << "saved into a missing folder";
    } catch (const EFCreateError& e) {
        // The message joins the path with the system's description of the failed create.
        EXPECT_EQ(e.Message(), "Cannot create file " + nowhere + ": No such file or directory");
    }
}

} // namespace
