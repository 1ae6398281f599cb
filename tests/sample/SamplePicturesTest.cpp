// The programs' pictures as Qt resources at their sizes and colour depths, and the installed
// antenna pictures and tower drawings.

#include "tests/sample/SampleFiles.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

using namespace sample;

namespace {

// One expected picture; a Bits of 0 sends the test down the GIF branch, which checks the file
// signature instead of the bitmap header.
struct PictureCase {
    const char* Resource;
    int Width;
    int Height;
    int Bits; // bits per pixel of a bitmap, 0 for a GIF
};

// The first test checks every entry; VARNOK and VARNOK2 are also compared byte for byte at its
// end.
const PictureCase kNamedPictures[] = {
    {":/catalogue/VARNOK.bmp", 426, 124, 1},    {":/catalogue/VARNOK2.bmp", 426, 124, 1},
    {":/catalogue/SPLASH.gif", 407, 243, 0},    {":/catalogue/WINDLOAD.gif", 358, 309, 0},
    {":/rpeviewer/FLASH.bmp", 205, 62, 4},      {":/rpeviewer/GIFCOLORFlASH.gif", 1200, 400, 0},
    {":/rpeviewer/GIFFlASH.gif", 1200, 400, 0}, {":/rpeviewer/RIGHTFEED.bmp", 190, 130, 1},
    {":/rpeviewer/LEFTFEED.bmp", 190, 130, 1},  {":/rpeviewer/KZB-RIGHT.bmp", 190, 130, 1},
    {":/rpeviewer/KZB-LEFT.bmp", 190, 130, 1},
};

// Returns an empty array when the resource cannot be opened, so loadFromData fails the ASSERT, and
// the SCOPED_TRACE names the resource.
QByteArray Bytes(const QString& resource) {
    QFile file(resource);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// More than one colour: a picture that is all one colour was not drawn.
bool IsDrawn(const QImage& image) {
    // Converting first gives every source format, whether 1-bit, 4-bit, GIF or PNG, one pixel
    // representation to compare.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            // Stops at the first pixel that differs from the top-left corner. An image with no
            // pixels never enters the loop and counts as not drawn.
            if (rgb.pixel(x, y) != rgb.pixel(0, 0)) {
                return true;
            }
        }
    }
    return false;
}

// Lists the bare file names one level under a resource prefix, sorted so the list can be compared
// with another sorted list.
QStringList Resources(const QString& prefix) {
    QStringList names;
    for (QDirIterator it(prefix); it.hasNext();) {
        names << QFileInfo(it.next()).fileName();
    }
    names.sort();
    return names;
}

} // namespace

TEST(SamplePictures, NamedPicturesHaveTheirSizesAndColourDepths) {
    for (const auto& c : kNamedPictures) {
        SCOPED_TRACE(c.Resource);
        const QByteArray bytes = Bytes(c.Resource);
        QImage image;
        ASSERT_TRUE(image.loadFromData(bytes));
        EXPECT_EQ(image.size(), QSize(c.Width, c.Height));
        EXPECT_TRUE(IsDrawn(image));
        if (c.Bits == 0) {
            EXPECT_TRUE(bytes.startsWith("GIF89a"));
            continue;
        }
        ASSERT_TRUE(bytes.startsWith("BM"));
        // In a BMP file, offset 28 is the bits-per-pixel field of the info header. Only its low
        // byte is read, which is enough for 1 and 4.
        EXPECT_EQ(static_cast<int>(bytes[28]), c.Bits) << "bits per pixel in the header";
        // A 1-bit picture must load with depth 1. A 4-bit one, such as FLASH.bmp, must carry a
        // 16-colour palette (2^4).
        EXPECT_EQ(c.Bits == 1 ? image.depth() : image.colorCount(), c.Bits == 1 ? 1 : 16);
    }
    // VARNOK2.bmp must be an exact copy of VARNOK.bmp.
    EXPECT_EQ(Bytes(":/catalogue/VARNOK.bmp"), Bytes(":/catalogue/VARNOK2.bmp"));
}

TEST(SamplePictures, ToolBarPicturesAndIconsHaveTheirSizes) {
    // Counts the 20x20 pictures across both programs.
    int small = 0;
    for (const QString& prefix : QStringList{":/catalogue", ":/rpeviewer"}) {
        for (const QString& name : Resources(prefix)) {
            SCOPED_TRACE(name.toStdString());
            // Only PNGs are checked here; the first test covers the named BMPs and GIFs.
            if (!name.endsWith(".png")) {
                continue;
            }
            const QImage image(prefix + "/" + name);
            ASSERT_FALSE(image.isNull());
            EXPECT_TRUE(image.hasAlphaChannel()) << "a transparent background";
            EXPECT_TRUE(IsDrawn(image));
            const bool icon = name.endsWith("ICON.png");
            // Names ending in ICON.png must be 48x48 and every other PNG 20x20, so a renamed icon
            // fails on its size.
            EXPECT_EQ(image.size(), icon ? QSize(48, 48) : QSize(20, 20));
            small += icon ? 0 : 1;
        }
    }
    // Expects 16 small pictures in total, so adding or removing one fails.
    EXPECT_EQ(small, 8 + 4 + 4) << "the catalogue's commands and title bars, the viewer's tools";
    // These three icons are also loaded by name, so each must exist under exactly this path.
    EXPECT_FALSE(QImage(":/rpeviewer/RPEICON.png").isNull());
    EXPECT_FALSE(QImage(":/catalogue/MAINICON.png").isNull());
    EXPECT_FALSE(QImage(":/rpeviewer/MAINICON.png").isNull());
}

TEST(SamplePictures, EveryPictureBesideTheWindowDescriptionsIsAResource) {
    for (const char* program : {"catalogue", "rpeviewer"}) {
        SCOPED_TRACE(program);
        QStringList files;
        // Collects the picture files beside the program's window descriptions in the source tree.
        for (const auto& name : FileNames(SourcePath(std::string(program) + "/forms"))) {
            const QString file = QString::fromStdString(name);
            if (file.endsWith(".bmp") || file.endsWith(".gif") || file.endsWith(".png")) {
                files << file;
            }
        }
        files.sort();
        // Resources returns every file under the prefix, not just pictures, so the prefix may hold
        // nothing but these pictures. A picture present on only one side fails the comparison.
        EXPECT_EQ(Resources(QString(":/") + program), files);
    }
}

TEST(SamplePictures, InstalledAntennaPicturesAndTowerDrawingsLoad) {
    const auto names = FileNames(SamplePath("pylora/Images"));
    // A floor of 20 keeps an empty or wrong directory from passing with no checks.
    ASSERT_GE(names.size(), 20u);
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        const QImage image(QString::fromStdString(SamplePath("pylora/Images/" + name)));
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(IsDrawn(image));
        // rfind with position 0 is a prefix test: ant_ pictures must be 200x200, and every other
        // image 600x460.
        EXPECT_EQ(image.size(), name.rfind("ant_", 0) == 0 ? QSize(200, 200) : QSize(600, 460));
    }
}
