// Bitmaps, pictures chosen by file extension, and pictures found among the resources by name.

#include "platform/graphics/Picture.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/GIFImage.h"
#include "platform/graphics/JPEGImage.h"
#include "platform/graphics/PngImage.h"
#include "platform/graphics/Resources.h"
#include "platform/sysutils/Exceptions.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <typeinfo>

namespace {

// Growing keeps the old pixels at the top left and paints the new area white.
TEST(Bitmap, GrowingKeepsThePixelsAndFillsTheRestWithWhite) {
    TBitmap bitmap;
    EXPECT_TRUE(bitmap.Empty());
    bitmap.SetSize(4, 4);
    bitmap.Canvas()->Brush()->SetColor(clRed);
    bitmap.Canvas()->FillRect(Rect(0, 0, 4, 4));
    bitmap.SetSize(8, 6);
    const QImage image = bitmap.ToImage();
    EXPECT_EQ(image.size(), QSize(8, 6));
    EXPECT_EQ(image.pixel(3, 3) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(image.pixel(7, 5) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(Bitmap, OneBitPerPixelHoldsTwoColoursAndSurvivesAFile) {
    TempDir dir;
    TBitmap bitmap;
    bitmap.SetSize(16, 8);
    // At one bit per pixel, the test expects red to come out black and silver to come out white.
    bitmap.SetPixelFormat(pf1bit);
    bitmap.Canvas()->Brush()->SetColor(clRed);
    bitmap.Canvas()->FillRect(Rect(0, 0, 8, 8));
    bitmap.Canvas()->Brush()->SetColor(clSilver);
    bitmap.Canvas()->FillRect(Rect(8, 0, 16, 8));
    EXPECT_EQ(bitmap.ToImage().pixel(0, 0) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(bitmap.ToImage().pixel(15, 0) & 0xFFFFFF, 0xFFFFFFu);

    const std::string file = dir.File("logo.bmp");
    bitmap.SaveToFile(file);
    // In a BMP file the 14-byte file header comes first, and the info header's bit count sits 14
    // bytes further in, at offset 28.
    EXPECT_EQ(static_cast<unsigned char>(TempDir::Read(file)[28]), 1) << "bits per pixel";
    TBitmap loaded;
    loaded.LoadFromFile(file);
    EXPECT_EQ(loaded.PixelFormat(), pf1bit);
    EXPECT_EQ(loaded.ToImage(), bitmap.ToImage());
}

// The extension's case is ignored (c.JPG), and both .jpg and .jpeg choose the JPEG kind.
TEST(Picture, ChoosesThePictureKindByTheFilesExtension) {
    TempDir dir;
    TBitmap source;
    source.SetSize(7, 5);
    struct TCase {
        std::string Name;
        // Each case owns its writer, so the array cannot be copied and the loop takes cases by
        // reference.
        std::unique_ptr<TGraphic> Writer;
        const std::type_info& Kind;
    };
    TCase cases[] = {
        {"a.bmp", std::make_unique<TBitmap>(), typeid(TBitmap)},
        {"b.gif", std::make_unique<TGIFImage>(), typeid(TGIFImage)},
        {"c.JPG", std::make_unique<TJPEGImage>(), typeid(TJPEGImage)},
        {"d.jpeg", std::make_unique<TJPEGImage>(), typeid(TJPEGImage)},
        {"e.png", std::make_unique<TPngImage>(), typeid(TPngImage)},
    };
    for (TCase& c : cases) {
        c.Writer->Assign(source);
        c.Writer->SaveToFile(dir.File(c.Name));
        TPicture picture;
        picture.LoadFromFile(dir.File(c.Name));
        const TGraphic* graphic = picture.Graphic();
        ASSERT_NE(graphic, nullptr) << c.Name;
        // TGraphic is polymorphic, so typeid through the pointer gives the kind actually loaded.
        EXPECT_EQ(typeid(*graphic), c.Kind) << c.Name;
        EXPECT_EQ(picture.Width(), 7) << c.Name;
        EXPECT_EQ(picture.Height(), 5) << c.Name;
    }
}

TEST(Picture, AFileItCannotReadLeavesTheOldPictureAndSaysWhy) {
    TempDir dir;
    TBitmap old;
    old.SetSize(3, 3);
    TPicture picture;
    // The same picture is reused for every case. After each failure its width must still be 3, so
    // a failed load leaves the old graphic in place.
    picture.SetGraphic(&old);
    const std::string broken = dir.Write("broken.gif", "not a picture");
    // A pipe would keep the open waiting for a writer.
    const std::string pipe = dir.File("pipe.gif");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::pair<std::string, std::string> cases[] = {
        {dir.File("plan.tif"), "Unknown picture file extension (.tif)"},
        {dir.File("missing.gif"),
         "Cannot open file " + dir.File("missing.gif") + ": No such file or directory"},
        {pipe, "Cannot open file " + pipe + ": Is a named pipe, not a regular file"},
        {broken, "GIF image is not valid"},
    };
    for (const auto& [file, message] : cases) {
        try {
            picture.LoadFromFile(file);
            ADD_FAILURE() << file << " loaded";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), message);
        }
        EXPECT_EQ(picture.Width(), 3);
    }
}

TEST(Picture, BitmapTurnsAnotherKindIntoABitmapWithTheSamePixels) {
    TPicture picture;
    TGIFImage gif;
    gif.LoadFromResourceName("GIFTestFlash");
    picture.SetGraphic(&gif);
    TBitmap* bitmap = picture.Bitmap();
    // Bitmap() converts the GIF and puts the bitmap in its place, so Graphic() then returns the
    // same object.
    EXPECT_EQ(picture.Graphic(), bitmap);
    EXPECT_EQ(bitmap->ToImage().pixel(0, 0) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(bitmap->ToImage().pixel(11, 5) & 0xFFFFFF, 0x0000FFu);
}

TEST(Resources, AreFoundByNameWithoutRegardToCase) {
    // Lookups ignore case and return a Qt resource path, which starts with ":/".
    EXPECT_EQ(FindResource("testlogo"), ":/tests/TestLogo.bmp");
    EXPECT_EQ(FindResource("GIFTESTFLASH"), ":/tests/GIFTestFlash.gif");
    try {
        FindResource("VARNOKX");
        FAIL() << "a missing resource was found";
    } catch (const EResNotFound& e) {
        // A missing name throws EResNotFound naming it in the text it was asked for.
        EXPECT_EQ(e.Message(), "Resource VARNOKX not found");
    }
}

TEST(Resources, AOneBitBitmapLoadsWithItsColourDepth) {
    TBitmap logo;
    logo.LoadFromResourceName("TESTLOGO");
    EXPECT_EQ(logo.Width(), 16);
    EXPECT_EQ(logo.Height(), 8);
    // A bitmap loaded from the resources keeps its one-bit depth instead of being widened.
    EXPECT_EQ(logo.PixelFormat(), pf1bit);
    EXPECT_EQ(logo.ToImage().pixel(4, 2) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(logo.ToImage().pixel(5, 2) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(PictureFiles, AFailedSaveLeavesTheOldFile) {
    TempDir dir;
    const std::string file = dir.Write("keep.gif", "old content");
    TGIFImage empty;
    // Saving an empty GIF fails before the existing file is touched, so its old content survives.
    EXPECT_THROW(empty.SaveToFile(file), EInvalidGraphic);
    EXPECT_EQ(TempDir::Read(file), "old content");

    TBitmap bitmap;
    bitmap.SetSize(2, 2);
    const std::string nowhere = dir.File("no/such/folder/x.bmp");
    try {
        bitmap.SaveToFile(nowhere);
        FAIL() << "saved into a missing folder";
    } catch (const EFCreateError& e) {
        // A save into a folder that does not exist reports the path with the system's reason.
        EXPECT_EQ(e.Message(), "Cannot create file " + nowhere + ": No such file or directory");
    }
}

} // namespace
