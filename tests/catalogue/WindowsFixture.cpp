#include "tests/catalogue/WindowsFixture.h"

#include "catalogue/PyloraMain.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/GIFImage.h"
#include "platform/registry/Registry.h"
#include "platform/sysutils/FileUtils.h"
#include "tests/support/RecordArgs.h"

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
    std::ofstream(file, std::ios::binary | std::ios::trunc) << Bytes;
    return file;
}

std::string TWindowsTest::InstallProgram(const std::string& Folder, const std::string& Name) {
    fs::create_directories(Folder);
    const std::string file = Folder + "/" + Name;
    fs::copy_file(RecordArgsProgram(), file, fs::copy_options::overwrite_existing);
    fs::permissions(file, fs::perms::owner_all);
    return file;
}

void TWindowsTest::SetProgramFolder(const std::string& Section, const std::string& Folder) {
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("\\Software\\Varnok\\" + Section, true));
    registry.WriteString("Path", Folder);
}

} // namespace catalogue_test
