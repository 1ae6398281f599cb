#pragma once
// The whole catalogue started on the test installation, as the program starts it: the data
// module and every window, with the antenna pictures and the tower drawings the tables name in
// Images/ below the program folder, and the process working in a folder of the test's own, so
// that no companion program lies in the current folder unless a test puts it there.

#include "platform/graphics/CanvasRecorder.h"
#include "tests/catalogue/CatalogueFixture.h"

#include <QPageLayout>
#include <QPageSize>
#include <functional>
#include <string>
#include <vector>

namespace catalogue_test {

class TWindowsTest : public TCatalogueTest {
public:
    TWindowsTest();
    ~TWindowsTest() override;

    // Writes a GIF picture of that size (filled with one colour) under that name into Images/
    // below the program folder and returns its full name.
    static std::string WritePicture(const std::string& Name, int Width, int Height);
    // Writes the bytes under that name into Images/ below the program folder.
    static std::string WriteImageFile(const std::string& Name, const std::string& Bytes);
    // The record_args stand-in installed as Name in Folder (made when missing); returns its path.
    static std::string InstallProgram(const std::string& Folder, const std::string& Name);
    // The registry value Path of the section below "Software\Varnok" that names a companion
    // program's folder.
    static void SetProgramFolder(const std::string& Section, const std::string& Folder);

    TempDir Work;

private:
    std::string FOldDir;
};

// A paper and orientation a person chooses in the print dialog, named for the test's trace.
struct TPaperChoice {
    const char* Name;
    QPageSize::PageSizeId Paper;
    QPageLayout::Orientation Orientation;
};

// Runs Print (what opens the print dialog and prints), choosing the paper in the real dialog as a
// person would, and checks that it made one PDF file of Pages pages of that paper. Returns the
// pages as drawn on the printer's canvas, in device units.
std::vector<std::vector<TCanvasRecord>> PrintOnPaper(const TPaperChoice& Choice, int Pages,
                                                     const std::function<void()>& Print);

} // namespace catalogue_test
