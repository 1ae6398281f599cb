/*
 * Puts each test on a fresh catalogue installation. The constructor installs, writes three
 * one-colour GIF pictures into Images/ below the program folder, moves the working directory into
 * the test's own Work folder and creates the catalogue. The destructor returns to the folder saved
 * first. The static helpers add further pictures, raw image files, copies of the RecordArgsProgram
 * and registry Path entries for tests that need them. PrintOnPaper answers the print dialog by
 * choosing the paper and orientation, runs the given print action and checks the single PDF
 * against that paper.
 */
#include "tests/catalogue/WindowsFixture.h"

#include "catalogue/PyloraMain.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/GIFImage.h"
#include "platform/printers/PrintDialogs.h"
#include "platform/printers/Printers.h"
#include "platform/registry/Registry.h"
#include "platform/sysutils/FileUtils.h"
#include "tests/components/PrintCapture.h"
#include "tests/support/PdfInfo.h"
#include "tests/support/PrintDialogChoices.h"
#include "tests/support/RecordArgs.h"
#include "tests/support/Responder.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace catalogue_test {

namespace {

std::string ImagesFolder() {
    return ProgramFolderOfTests() + "Images/";
}

} // namespace

TWindowsTest::TWindowsTest()
    : FOldDir(GetCurrentDir()) {
    Install();
    WritePicture("ant_pl.gif", 90, 60);
    WritePicture("ant_fp.gif", 120, 80);
    WritePicture("twr_pl_3.gif", 592, 501);
    // The working folder is changed before CreateCatalogue, so the catalogue starts in the test's
    // own folder. A failure is reported but construction goes on.
    EXPECT_TRUE(SetCurrentDir(Work.Path()));
    EXPECT_TRUE(CreateCatalogue());
}

TWindowsTest::~TWindowsTest() {
    SetCurrentDir(FOldDir);
}

std::string TWindowsTest::WritePicture(const std::string& Name, int Width, int Height) {
    TBitmap bitmap;
    bitmap.SetSize(Width, Height);
    bitmap.Canvas()->Brush()->SetColor(clNavy);
    // The whole bitmap is filled with clNavy, so the GIF has a single colour at the requested
    // size.
    bitmap.Canvas()->FillRect(Rect(0, 0, Width, Height));
    TGIFImage picture;
    picture.Assign(bitmap);
    fs::create_directories(ImagesFolder());
    const std::string file = ImagesFolder() + Name;
    picture.SaveToFile(file);
    return file;
}

std::string TWindowsTest::WriteImageFile(const std::string& Name, const std::string& Bytes) {
    fs::create_directories(ImagesFolder());
    const std::string file = ImagesFolder() + Name;
    // Binary mode with truncation writes the bytes exactly and replaces any earlier file of that
    // name.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << Bytes;
    return file;
}

std::string TWindowsTest::InstallProgram(const std::string& Folder, const std::string& Name) {
    fs::create_directories(Folder);
    const std::string file = Folder + "/" + Name;
    // overwrite_existing lets a test install under the same name again. owner_all then gives the
    // owner read, write and execute rights on the copy.
    fs::copy_file(RecordArgsProgram(), file, fs::copy_options::overwrite_existing);
    fs::permissions(file, fs::perms::owner_all);
    return file;
}

void TWindowsTest::SetProgramFolder(const std::string& Section, const std::string& Folder) {
    TRegistry registry;
    // OpenKey with true creates the key when missing. If it fails, the ASSERT returns before
    // anything is written.
    ASSERT_TRUE(registry.OpenKey("\\Software\\Varnok\\" + Section, true));
    registry.WriteString("Path", Folder);
}

std::vector<std::vector<TCanvasRecord>> PrintOnPaper(const TPaperChoice& Choice, int Pages,
                                                     const std::function<void()>& Print) {
    FreePrinter();
    TPrintCapture capture;
    TTestResponder dialog;
    dialog.OnPrintDialog = [&Choice](TPrintDialog& Dialog) {
        ChoosePaper(Dialog.QtDialog(), Choice.Paper, Choice.Orientation);
        return true;
    };
    Print();

    EXPECT_EQ(Printer()->JobFiles().size(), 1u);
    // The PDF is only read when exactly one job exists. The failed EXPECT above already reports
    // any other count.
    if (Printer()->JobFiles().size() == 1) {
        const TPdfInfo info = PdfInfo(Printer()->JobFiles()[0]);
        // The PDF's width and height in points must match the chosen paper in that orientation,
        // within one point.
        const QSizeF paper = PaperPoints(Choice.Paper, Choice.Orientation);
        EXPECT_EQ(info.Pages, Pages);
        EXPECT_NEAR(info.Width, paper.width(), 1);
        EXPECT_NEAR(info.Height, paper.height(), 1);
    }
    return capture.Pages();
}

} // namespace catalogue_test
