// Entries that are no regular files at the names of the catalogue's tables and pictures: a named
// pipe (which would keep an open waiting for a writer for ever) or a device. Each is refused at
// once with its reason, in the box of an unreadable file, and the run ends or goes on as it does
// for that file.

#include "catalogue/PyloraMain.h"
#include "catalogue/uAntCat.h"
#include "catalogue/uDataMod.h"
#include "catalogue/uFindRecord.h"
#include "tests/catalogue/CatalogueFixture.h"
#include "texttable/uFilterDataSet.h"

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace catalogue_test {
namespace {

enum class TEntry { Pipe, Device };

struct TNotAFile {
    std::string Name; // of the case
    std::string File; // below the program folder ({data}, {images}) or in the shared folder
    TEntry Entry;
    bool Runs;
    std::string Message; // of the one box, without its context
    std::string Context;
};

std::ostream& operator<<(std::ostream& Stream, const TNotAFile& Case) {
    return Stream << Case.Name;
}

const std::string kPipe = ": Is a named pipe, not a regular file";

const TNotAFile kCases[] = {
    {"TowerPipe", "{data}Tower.dat", TEntry::Pipe, true, "Cannot open file {file}" + kPipe,
     "loading Tower Interface data"},
    {"TowerDevice", "{data}Tower.dat", TEntry::Device, true,
     "Cannot open file {file}: Is a device, not a regular file", "loading Tower Interface data"},
    {"WindloadPipe", "{data}Windload.dat", TEntry::Pipe, true, "Cannot open file {file}" + kPipe,
     "loading Windload data"},
    {"IndexPipe", "{data}FileIndx.txt", TEntry::Pipe, true, "Cannot open file {file}" + kPipe,
     " loading RPE data"},
    {"PricingPipe", "{shared}M_LOM.dat", TEntry::Pipe, true, "Cannot open file {file}" + kPipe,
     " loading Pricing data"},
    {"AntennasPipe", "{shared}MWAnts.dat", TEntry::Pipe, true, "Cannot open file {file}" + kPipe,
     "in loading Antenna data"},
    {"BandsPipe", "{data}MWFreq.dat", TEntry::Pipe, false, "Cannot open file {file}" + kPipe, ""},
};

class TNotAFileTest : public TCatalogueTest {
protected:
    // The full name of a case's file.
    std::string FileOf(const std::string& File) const {
        std::string name = File;
        for (const auto& [mark, folder] :
             {std::pair{std::string("{data}"), ProgramFolderOfTests() + "Data/"},
              std::pair{std::string("{images}"), ProgramFolderOfTests() + "Images/"},
              std::pair{std::string("{shared}"), Shared.Path() + "/"}}) {
            if (name.rfind(mark, 0) == 0) {
                name.replace(0, mark.size(), folder);
            }
        }
        return name;
    }
    // Puts the entry in place of the file.
    static void Place(TEntry Entry, const std::string& File) {
        std::filesystem::create_directories(std::filesystem::path(File).parent_path());
        std::filesystem::remove(File);
        if (Entry == TEntry::Pipe) {
            ASSERT_EQ(mkfifo(File.c_str(), 0600), 0);
        } else {
            std::filesystem::create_symlink("/dev/zero", File);
        }
    }
};

class NotAFile : public TNotAFileTest, public ::testing::WithParamInterface<TNotAFile> {};

TEST_P(NotAFile, ShowsOneBoxWithTheReasonAndEndsOrGoesOnAsForAnUnreadableFile) {
    const TNotAFile& c = GetParam();
    Install();
    const std::string file = FileOf(c.File);
    Place(c.Entry, file);

    EXPECT_EQ(CreateCatalogue(), c.Runs);
    EXPECT_EQ(App.Terminated(), !c.Runs);
    std::string message = c.Message;
    message.replace(message.find("{file}"), 6, file);
    ASSERT_EQ(MessageLog().size(), 1u);
    EXPECT_EQ(MessageLog()[0].Kind, mtError);
    EXPECT_EQ(MessageLog()[0].Text, ErrorText(message, c.Context));
    if (c.Runs) {
        EXPECT_NE(frmFindRecord, nullptr) << "every window is made";
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, NotAFile, ::testing::ValuesIn(kCases),
                         [](const auto& Info) { return Info.param.Name; });

class NotAPicture : public TNotAFileTest {};

TEST_F(NotAPicture, APipeAtThePictureNameIsReportedAndTheListGoesOn) {
    Install();
    const std::string picture = FileOf("{images}ant_pl.gif");
    Place(TEntry::Pipe, picture);
    EXPECT_TRUE(CreateCatalogue());
    ASSERT_EQ(MessageLog().size(), 1u);
    EXPECT_EQ(MessageLog()[0].Text, "Cannot open file " + picture + kPipe + ".");
    EXPECT_EQ(DataMod->AntData->RecordCount(), 14);
}

} // namespace
} // namespace catalogue_test
