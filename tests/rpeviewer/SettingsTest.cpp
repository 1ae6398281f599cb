// Start-up of the selection window: the folders, the settings of section QLXRPE, the .zpt
// association, the hint.

#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/registry/RegistryData.h"
#include "platform/registry/RegistryStore.h"
#include "platform/shell/ShellApi.h"
#include "platform/shell/ShellRecorder.h"
#include "platform/sysutils/DateTime.h"
#include "platform/sysutils/FileUtils.h"
#include "rpeviewer/GraphUnit.h"
#include "rpeviewer/MainUnit.h"
#include "tests/rpeviewer/ViewerFixture.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QStatusBar>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Checks how the selection window starts and closes against a registry held in the test folder's
// registry.reg. It covers which folders start-up derives from the program folder, which values it
// reads from the section named here, when it writes the .zpt association and notifies the shell,
// and what the close writes back. Values have to be stored before MakeWindows, since start-up
// reads them as it makes the windows. ForgetRegistry deletes the file so that each pass of a loop
// starts from an empty registry.
constexpr const char* SViewerSection = "HKEY_CURRENT_USER\\Software\\Varnok\\QLXRPE";

class Settings : public ViewerTest {
protected:
    // Stores a value before the windows are made.
    static void Store(const std::string& Key, const std::string& Name, std::uint32_t Type,
                      const std::string& Data) {
        // The lambda creates the key when needed and sets the one value inside the registry that
        // Modify hands it.
        RegistryStore::Modify([&](TRegistryData& Registry) {
            Registry.CreateKey(Key).SetValue(Name, Type, Data);
            return true;
        });
    }
    static void StoreString(const std::string& Key, const std::string& Name,
                            const std::string& Text) {
        // String data is stored with its terminating null, and Stored cuts the text at the first
        // null.
        Store(Key, Name, REG_SZ, Text + '\0');
    }
    // A string value as stored, or "(none)".
    static std::string Stored(const std::string& Key, const std::string& Name) {
        const TRegistryData registry = RegistryStore::Read();
        const TRegKey* key = registry.FindKey(Key);
        const TRegValue* value = key != nullptr ? key->FindValue(Name) : nullptr;
        if (value == nullptr) {
            return "(none)";
        }
        // Every value read this way must be a string; a wrong type fails the test but the text is
        // still returned.
        EXPECT_EQ(value->Type, REG_SZ) << Name;
        return value->Data.substr(0, value->Data.find('\0'));
    }
    static bool AssociationWritten() {
        return RegistryStore::Read().FindKey("HKEY_CLASSES_ROOT\\.zpt") != nullptr;
    }
    void ForgetRegistry() { std::filesystem::remove(Dir.File("registry.reg")); }
};

TEST_F(Settings, AFirstStartRegistersTheAssociationAndTheFirstCloseWritesAllTwelveValues) {
    // The recorder captures the shell requests made while it lives, so the count below covers only
    // this start-up.
    TShellRecorder shell;
    MakeWindows(false);

    const std::string program = ParamStr0();
    const std::string folder = ProgramFolder();
    EXPECT_EQ(ViewerTest::Settings.ExeDir, folder);
    EXPECT_EQ(ViewerTest::Settings.SourceDir, folder + "NSMAdata");
    EXPECT_EQ(ViewerTest::Settings.JPGfiles, folder + "JPG");
    EXPECT_EQ(ViewerTest::Settings.GIFfiles, folder + "GIF");
    EXPECT_EQ(ViewerTest::Settings.PDFfiles, folder + "PDF");
    EXPECT_EQ(ViewerTest::Settings.CommonFilesPath, folder + "/");
    EXPECT_TRUE(Select->Associated);
    ASSERT_NE(ViewerTest::Settings.RegIni, nullptr);
    EXPECT_EQ(Messages(), std::vector<std::string>{});

    const TRegistryData registry = RegistryStore::Read();
    // Start-up makes the parent key but leaves it empty, and writes nothing into the section until
    // the close.
    const TRegKey* varnok = registry.FindKey("HKEY_CURRENT_USER\\Software\\Varnok");
    ASSERT_NE(varnok, nullptr) << "the key is made at start-up";
    EXPECT_TRUE(varnok->Values.empty());
    EXPECT_EQ(registry.FindKey(SViewerSection), nullptr) << "nothing is written before the close";
    // The association points .zpt at a file type whose open command hands the file to the program
    // as %1, and whose icon entry names the program.
    EXPECT_EQ(Stored("HKEY_CLASSES_ROOT\\.zpt", ""), "Varnok.File");
    EXPECT_EQ(Stored("HKEY_CLASSES_ROOT\\Varnok.File", ""), "Varnok File Type");
    EXPECT_EQ(Stored("HKEY_CLASSES_ROOT\\Varnok.File\\Shell\\open\\command", ""), program + " %1");
    EXPECT_EQ(Stored("HKEY_CLASSES_ROOT\\Varnok.File\\DefaultIcon", ""), program + ",1");
    // Exactly one change notification follows the association being written.
    ASSERT_EQ(shell.Requests().size(), 1u);
    EXPECT_EQ(shell.Requests()[0].Kind, TShellRequest::TKind::ChangeNotify);
    EXPECT_EQ(shell.Requests()[0].EventId, SHCNE_ASSOCCHANGED);

    // Color1 and Data1 are checked so that PenColor and PrintData are saved as 1; PrintGraph reads
    // 1 without being touched.
    GraphForm->Color1->setChecked(true);
    GraphForm->Data1->setChecked(true);
    Select->Close();

    const TRegistryData saved = RegistryStore::Read();
    const TRegKey* section = saved.FindKey(SViewerSection);
    ASSERT_NE(section, nullptr);
    std::vector<std::string> names;
    std::vector<std::string> values;
    for (const TRegValue& value : section->Values) {
        EXPECT_EQ(value.Type, REG_SZ) << value.Name;
        names.push_back(value.Name);
        values.push_back(value.Data.substr(0, value.Data.find('\0')));
    }
    // All twelve values are strings written in this order. Associated is 1 because start-up wrote
    // the association.
    EXPECT_EQ(names, (std::vector<std::string>{"Associated", "SourceDir", "PenColor", "MakeGIF",
                                               "MakeJPG", "MakePDF", "PrintGraph", "PrintData",
                                               "PrintPause", "JPGfiles", "GIFfiles", "PDFfiles"}));
    EXPECT_EQ(values,
              (std::vector<std::string>{"1", folder + "NSMAdata", "1", "0", "0", "0", "1", "1", "0",
                                        folder + "JPG", folder + "GIF", folder + "PDF"}));
}

TEST_F(Settings, AssociatedReadsAsAnIntegerAndOnlyFalseWritesTheAssociationAgain) {
    struct TCase {
        const char* Stored;
        bool Associated;
    };
    // Values that read as integers other than zero count as associated, here "2" and "$1" as well
    // as "1". "yes" does not read as an integer, and "0" is zero, so both count as false.
    const TCase cases[] = {{"1", true}, {"2", true}, {"$1", true}, {"yes", false}, {"0", false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Stored);
        ForgetRegistry();
        StoreString(SViewerSection, "Associated", c.Stored);
        TShellRecorder shell;
        MakeWindows(false);
        // Associated ends true either way: a false value makes start-up write the association and
        // notify the shell once.
        EXPECT_TRUE(Select->Associated);
        EXPECT_EQ(AssociationWritten(), !c.Associated);
        EXPECT_EQ(shell.Requests().size(), c.Associated ? 0u : 1u);
    }
}

TEST_F(Settings, StoredFoldersAreTakenAsTheyStandEvenWhenEmpty) {
    // An empty stored folder is kept empty, not replaced; only folders with no stored value fall
    // back to the program folder.
    StoreString(SViewerSection, "SourceDir", "");
    StoreString(SViewerSection, "JPGfiles", "/exports/jpg");
    MakeWindows(false);
    EXPECT_EQ(ViewerTest::Settings.SourceDir, "");
    EXPECT_EQ(ViewerTest::Settings.JPGfiles, "/exports/jpg");
    EXPECT_EQ(ViewerTest::Settings.GIFfiles, ProgramFolder() + "GIF");
}

TEST_F(Settings, StartedFromAnotherFolderTheViewerKeepsItsFilesInTheProgramFolder) {
    // Puts the program folder at ExeDir, apart from the working folder the test runs in.
    const TProgramFolderScope program(ExeDir());
    // The default data folder, and a data folder stored as a name relative to the program.
    const char* const dataFolders[] = {"", "patterns"};
    for (const char* data : dataFolders) {
        SCOPED_TRACE(data);
        ForgetRegistry();
        std::filesystem::remove(ExeDir() + "FileIndx.dat");
        std::filesystem::remove(ExeDir() + "FileIndx.txt");
        ModalCaptions.clear();
        // An empty entry stands for the default data folder name; otherwise the stored relative
        // name is used.
        const std::string folder = *data != '\0' ? data : "NSMAdata";
        if (*data != '\0') {
            StoreString(SViewerSection, "SourceDir", data);
        }
        Dir.Write("exe/" + folder + "/QFP6-59.zpt", PatternText(TypicalHeader("QFP6-59", "5126")));
        MakeWindows(false);
        // Guards the premise that the current folder differs from the program folder, so relative
        // names would resolve differently.
        ASSERT_NE(GetCurrentDir() + "/", ExeDir());

        Select->LoadIndex();
        EXPECT_EQ(ModalCaptions, std::vector<std::string>{"File Index Display"});
        EXPECT_EQ(Messages(), std::vector<std::string>{});
        // One pattern file gives one record.
        EXPECT_EQ(IndexBytes().size(), 380u);
        EXPECT_NE(TextIndexBytes().find("QFP6-59"), std::string::npos);
        EXPECT_TRUE(std::filesystem::is_empty(WorkDir())) << "nothing lands in the current folder";
        // A relative stored folder is resolved against the program folder, not the current one.
        EXPECT_EQ(ViewerTest::Settings.PatternFolder(), ExeDir() + folder);
    }
}

TEST_F(Settings, TheSharedFolderComesFromCommonFilesWithASlashAppended) {
    struct TCase {
        const char* Name;
        bool Key;
        bool Value;
        std::string Path;
        std::string Expected;
    };
    // A missing key or value falls back to the program folder, an empty value gives a lone slash,
    // and a relative name is joined to the program folder.
    const TCase cases[] = {
        {"no key", false, false, "", ProgramFolder() + "/"},
        {"no value", true, false, "", ProgramFolder() + "/"},
        {"empty value", true, true, "", "/"},
        {"a folder", true, true, "/opt/varnok/common", "/opt/varnok/common/"},
        // The tests run in a working folder of their own, apart from the program folder.
        {"a folder named relative to the program", true, true, "common",
         ProgramFolder() + "common/"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ForgetRegistry();
        if (c.Key) {
            RegistryStore::Modify([](TRegistryData& Registry) {
                Registry.CreateKey("HKEY_CURRENT_USER\\Software\\Varnok\\Common Files");
                return true;
            });
        }
        if (c.Value) {
            StoreString("HKEY_CURRENT_USER\\Software\\Varnok\\Common Files", "Path", c.Path);
        }
        MakeWindows(false);
        EXPECT_EQ(ViewerTest::Settings.CommonFilesPath, c.Expected);
    }
}

TEST_F(Settings, AValueOfTheWrongTypeIsReportedAndTheWindowStillWorks) {
    // A four-byte DWORD where a string is expected.
    Store(SViewerSection, "Associated", REG_DWORD, std::string("\x01\0\0\0", 4));
    MakeWindows(false);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Invalid data type for 'Associated'"});
    ASSERT_NE(Select, nullptr);
    // The failed read is reported and Associated stays false, yet SourceDir still gets its default
    // and all three lists exist.
    EXPECT_FALSE(Select->Associated);
    EXPECT_FALSE(AssociationWritten()) << "the rest of the start-up is skipped";
    EXPECT_EQ(ViewerTest::Settings.SourceDir, ProgramFolder() + "NSMAdata");
    ASSERT_NE(Select->ModelList, nullptr);
    ASSERT_NE(Select->RangeList, nullptr);
    ASSERT_NE(Select->TypeList, nullptr);

    Select->Close();
    EXPECT_EQ(Stored(SViewerSection, "Associated"), "0") << "the next start tries again";
}

TEST_F(Settings, SettingsThatCannotBeSavedAreReportedAndTheProgramStillEnds) {
    MakeWindows(false);
    // Overwriting the file after start-up makes the save on close fail.
    Dir.Write("registry.reg", "this is no registry file\n");
    Select->Close();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("registry.reg"), std::string::npos) << Messages()[0];
    // The program still terminates, and the unreadable file is left exactly as it was.
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(TempDir::Read(Dir.File("registry.reg")), "this is no registry file\n");
}

TEST_F(Settings, EndingTheProgramFromTheGraphWindowSavesNothing) {
    WritePattern("QFP6-59.zpt", TypicalHeader("QFP6-59", "5126"));
    MakeWindows();
    Select->LoadIndex();
    GraphForm->Color1->setChecked(true);
    Responder.OnModalForm = [](TForm& Form) {
        EXPECT_EQ(&Form, GraphForm);
        return mrCancel; // the graph window's close box
    };
    Select->OpenParameter("QFP6-59");
    // Closing the graph window this way ends the program without the selection window's close, so
    // PenColor is never written.
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(Stored(SViewerSection, "PenColor"), "(none)");
}

TEST_F(Settings, TheHintShowsTheProgramFilesTimeOfDayAndEveryHintLandsInTheStatusBar) {
    MakeWindows(false);
    TDateTime age = 0;
    ASSERT_TRUE(FileAge(ParamStr0(), age));
    // The hint carries the program file's modification time, formatted as a time of day.
    EXPECT_EQ(Select->Hint(), "QLX RPE Viewer Created: " + TimeToStr(age));

    auto* panel = Select->FindControl<QLabel>("StatusPanel1");
    // The panel is at least 200 pixels wide, and every application hint is written into it.
    EXPECT_EQ(panel->minimumWidth(), 200);
    Application->SetHint("Select Antenna Model");
    EXPECT_EQ(panel->text().toStdString(), "Select Antenna Model");

    // The one panel reaches to the right edge, so the window's own hint shows whole.
    Application->SetHint(Select->Hint());
    QStatusBar* bar = Select->MainWindow()->statusBar();
    // Widening the bar to 530 pixels must widen the panel past 400 and at least to its size hint.
    bar->resize(530, bar->sizeHint().height());
    bar->layout()->activate();
    EXPECT_GT(panel->width(), 400);
    EXPECT_GE(panel->width(), panel->sizeHint().width());
}

} // namespace
