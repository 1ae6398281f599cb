// TExecuteApp: where it looks for the program (its folder, the registry, the program's folder),
// the registry's cases and errors, what it starts through the shell recorder, and real starts of
// the record_args stand-in through the shell and with waiting: arguments, working folder and exit
// codes.

#include "components/uExecuteApp.h"
#include "platform/classes/StringList.h"
#include "platform/registry/Registry.h"
#include "platform/shell/ShellApi.h"
#include "platform/shell/ShellRecorder.h"
#include "platform/sysutils/Exceptions.h"
#include "platform/sysutils/FileUtils.h"
#include "tests/support/RecordArgs.h"
#include "tests/support/TempDir.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Checks how TExecuteApp finds its program and starts it. In registry mode it looks first in the
// process's current folder, then in the folder held by the Path value under the configured key and
// section, stores the folder it found in FilePath and hands the file to the shell. In file-path
// mode it puts the program's own folder in front of FilePath once. A shell recorder captures shell
// requests so most tests see what would be started without running anything, while the wait-mode
// and shell-mode tests run a copy of the record_args program, which writes its working folder and
// arguments to the record file.
constexpr char Key[] = "Software\\Varnok";
// Key joined with the Section setting from SetUp: the registry path from which the Path value is
// read.
constexpr char Section[] = "Software\\Varnok\\QLXRPE";

class ExecuteApp : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved so TearDown can restore the process's current folder, which the lookup searches
        // first.
        FOldDir = GetCurrentDir();
        // The process's current folder holds no program unless a case puts one there.
        fs::create_directory(FDir.File("work"));
        ASSERT_TRUE(SetCurrentDir(FDir.File("work")));
        FRecord = FDir.File("record.txt");
        // Points the recording program at the record file; the exit-code variable is cleared so no
        // earlier test's code carries over.
        setenv("VARNOK_RECORD_ARGS", FRecord.c_str(), 1);
        unsetenv("VARNOK_RECORD_EXIT");
        TStringList settings;
        // Lines split on CR LF; the Key, Section and Path entries name the registry key, subkey
        // and value that hold the folder.
        settings.SetText("Key=Software\\Varnok\r\nSection=QLXRPE\r\nPath=Path\r\n");
        FApp.SetRegistrySettings(settings);
        FApp.SetAppName("QLX_RPE");
        FApp.SetExecuteMode(emRegistry);
    }
    void TearDown() override {
        // Restores the folder and clears the variables so later tests in the process see none of
        // this test's state.
        SetCurrentDir(FOldDir);
        unsetenv("VARNOK_RECORD_ARGS");
        unsetenv("VARNOK_RECORD_EXIT");
    }

    // The stand-in program under that name in a folder of the test's (made when missing).
    std::string Install(const std::string& Folder, const std::string& Name = "QLX_RPE") {
        // Copies the recording program under the given name and gives the owner read, write and
        // execute rights so it can be started; an existing copy is overwritten.
        fs::create_directories(Folder);
        const std::string file = Folder + "/" + Name;
        fs::copy_file(RecordArgsProgram(), file, fs::copy_options::overwrite_existing);
        fs::permissions(file, fs::perms::owner_all);
        return file;
    }

    static void WriteFolder(const std::string& Value) {
        TRegistry registry;
        // The second argument lets OpenKey create the section when missing, which cases rely on
        // right after deleting the key.
        ASSERT_TRUE(registry.OpenKey(Section, true));
        registry.WriteString("Path", Value);
    }

    static bool KeyExists(const std::string& Path) {
        TRegistry registry;
        return registry.KeyExists(Path);
    }

    // The record_args lines: working folder, then the arguments.
    std::vector<std::string> Recorded() const { return RecordedLines(TempDir::Read(FRecord)); }

    static std::string Canonical(const std::string& Folder) {
        // Expected working folders are compared in canonical form, with links and dots resolved.
        return fs::canonical(Folder).string();
    }

    TempDir FDir;
    TExecuteApp FApp{nullptr};
    std::string FOldDir;
    std::string FRecord;
};

TEST_F(ExecuteApp, StartsEmpty) {
    // A new object, since SetUp has already filled in the fixture's.
    const TExecuteApp app(nullptr);
    EXPECT_EQ(app.RegistrySettings()->Count(), 0);
    EXPECT_EQ(app.AppName(), "");
    EXPECT_EQ(app.FilePath(), "");
    EXPECT_EQ(app.ExecuteMode(), emFilePath);
    EXPECT_EQ(app.Parameters(), "");
    EXPECT_EQ(app.ExecuteInstance(), eiShell);
}

TEST_F(ExecuteApp, LooksInItsFolderFirstAndThenInTheRegistrysFolder) {
    const std::string rpe = FDir.File("rpe");
    struct TCase {
        std::string Name;
        std::function<void()> Arrange;
        std::string FilePath;
        bool Result;
        std::string Started; // the file the shell was given; "" when nothing started
        std::string Folder;  // the working folder the shell was given
    };
    // The current-folder case starts the bare name with no folder; a registry folder with or
    // without a trailing slash starts the joined path with a folder ending in a slash; each
    // failure, from a missing key to a folder without the program, returns false and sends no
    // request.
    const TCase cases[] = {
        {"in the current folder, the registry untouched", [&] { Install(FDir.File("work")); }, "",
         true, "QLX_RPE", ""},
        {"registry folder ending in /",
         [&] {
             Install(rpe);
             WriteFolder(rpe + "/");
         },
         "", true, rpe + "/QLX_RPE", rpe + "/"},
        {"registry folder without /",
         [&] {
             Install(rpe);
             WriteFolder(rpe);
         },
         "", true, rpe + "/QLX_RPE", rpe + "/"},
        {"FilePath in place", [&] { Install(rpe); }, rpe + "/", true, rpe + "/QLX_RPE", rpe + "/"},
        // Folder and name are joined as they stand: "rpeQLX_RPE" is no file.
        {"FilePath without /", [&] { Install(rpe); }, rpe, false, "", ""},
        {"key missing", [] {}, "", false, "", ""},
        {"section missing",
         [] {
             TRegistry registry;
             registry.CreateKey(Key);
         },
         "", false, "", ""},
        {"value missing",
         [] {
             TRegistry registry;
             registry.CreateKey(Section);
         },
         "", false, "", ""},
        {"value empty", [] { WriteFolder(""); }, "", false, "", ""},
        {"program not in the registry's folder",
         [&] {
             fs::create_directories(rpe);
             WriteFolder(rpe);
         },
         "", false, "", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // FApp and the registry persist across cases, so each starts from no key, no rpe folder
        // and no copy in the work folder.
        TRegistry().DeleteKey(Key);
        fs::remove_all(rpe);
        fs::remove(FDir.File("work/QLX_RPE"));
        c.Arrange();
        // A fresh recorder per case, so Requests holds only this case's shell call.
        TShellRecorder recorder;
        // Set every time because a successful lookup stores the folder it found in FilePath.
        FApp.SetFilePath(c.FilePath);
        FApp.SetParameters("VHP2-060");
        EXPECT_EQ(FApp.Execute(), c.Result);
        if (c.Started.empty()) {
            EXPECT_TRUE(recorder.Requests().empty());
        } else {
            ASSERT_EQ(recorder.Requests().size(), 1u);
            const TShellRequest& request = recorder.Requests()[0];
            // Each start uses the open verb, passes the parameters unchanged and gives the working
            // folder listed in the case.
            EXPECT_EQ(request.Verb, "open");
            EXPECT_EQ(request.FileName, c.Started);
            EXPECT_EQ(request.Parameters, "VHP2-060");
            EXPECT_EQ(request.Folder, c.Folder);
            EXPECT_EQ(request.ShowCmd, 0);
            EXPECT_EQ(request.Argv.size(), 2u);
        }
    }
}

TEST_F(ExecuteApp, MakesTheKeyButNeverTheSectionWhenLookingUp) {
    // With no section the lookup fails, yet the key path is left created while the section is not.
    EXPECT_FALSE(FApp.Execute());
    EXPECT_TRUE(KeyExists(Key));
    EXPECT_FALSE(KeyExists(Section));
}

TEST_F(ExecuteApp, KeepsTheFolderItFoundForTheNextRun) {
    const std::string rpe = FDir.File("rpe");
    Install(rpe);
    WriteFolder(rpe);
    TShellRecorder recorder;
    ASSERT_TRUE(FApp.Execute());
    // The found folder is stored with a trailing slash, and FullName joins it with the program
    // name.
    EXPECT_EQ(FApp.FilePath(), rpe + "/");
    EXPECT_EQ(FApp.FullName(), rpe + "/QLX_RPE");

    // The registry is not read while the program stays where it was found.
    TRegistry().DeleteKey(Key);
    EXPECT_TRUE(FApp.Execute());
    // The key is still missing, which shows the second run skipped the registry, yet it made a
    // second shell request.
    EXPECT_FALSE(KeyExists(Key));
    EXPECT_EQ(recorder.Requests().size(), 2u);

    // Gone from there, it is looked for again; the registry names no folder now.
    fs::remove_all(rpe);
    EXPECT_FALSE(FApp.Execute());
    // A failed lookup clears FilePath and makes no request.
    EXPECT_EQ(FApp.FilePath(), "");
    EXPECT_EQ(recorder.Requests().size(), 2u);
}

TEST_F(ExecuteApp, ARegistryValueThatIsNoStringFailsAndLeavesFilePath) {
    {
        TRegistry registry;
        ASSERT_TRUE(registry.OpenKey(Section, true));
        registry.WriteInteger("Path", 3);
    }
    TShellRecorder recorder;
    FApp.SetFilePath("old/");
    try {
        FApp.Execute();
        FAIL() << "no error";
    } catch (const ERegistryException& e) {
        EXPECT_EQ(e.Message(), "Invalid data type for 'Path'");
    }
    // The exception leaves FilePath as it was and no request is made.
    EXPECT_EQ(FApp.FilePath(), "old/");
    EXPECT_TRUE(recorder.Requests().empty());
}

TEST_F(ExecuteApp, ReportsAShellFailureAndAFileThatCannotRun) {
    const std::string program = Install(FDir.File("work"));
    TShellRecorder recorder;
    // The shell reports access denied: Execute returns false although the request was made.
    recorder.SetShellResult(SE_ERR_ACCESSDENIED);
    EXPECT_FALSE(FApp.Execute());
    EXPECT_EQ(recorder.Requests().size(), 1u);

    // Not handed to the desktop's opener as a document.
    recorder.SetShellResult(42);
    // Without the execute bit the file is rejected before the shell is asked, so the count stays
    // at 1 whatever result the recorder is set to return.
    fs::permissions(program, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(FApp.Execute());
    EXPECT_EQ(recorder.Requests().size(), 1u);
}

TEST_F(ExecuteApp, FilePathModeLooksBelowTheProgramsFolderOnce) {
    const std::string tools = FDir.File("tools");
    fs::create_directories(tools);
    // A folder relative to the program's folder, ending in a slash because FilePath and the name
    // are joined as they stand.
    const std::string relative = fs::relative(tools, ProgramFolder()).string() + "/";
    const std::string found = ProgramFolder() + relative;
    FApp.SetExecuteMode(emFilePath);
    FApp.SetFilePath(relative);
    TShellRecorder recorder;

    EXPECT_FALSE(FApp.Execute());
    // A failing run still stores the joined folder in FilePath.
    EXPECT_EQ(FApp.FilePath(), found);
    // A failing run does not put the program's folder in front once more.
    EXPECT_FALSE(FApp.Execute());
    EXPECT_EQ(FApp.FilePath(), found);

    Install(tools);
    EXPECT_TRUE(FApp.Execute());
    ASSERT_EQ(recorder.Requests().size(), 1u);
    EXPECT_EQ(recorder.Requests()[0].FileName, found + "QLX_RPE");
    // Found below the program's folder with no registry access: in this mode the key is never
    // created.
    EXPECT_FALSE(KeyExists(Key));
}

TEST_F(ExecuteApp, WaitModeStartsTheProgramWithItsArgumentsInItsFolder) {
    const std::string rpe = FDir.File("rpe");
    Install(rpe);
    WriteFolder(rpe);
    FApp.SetExecuteInstance(eiWait);
    // Quoted words stay one argument, and the dollar, brackets and semicolon reach the program as
    // they stand, with no shell expansion.
    FApp.SetParameters("VHP2 060 \"two words\" $(true);x");
    EXPECT_TRUE(FApp.Execute());
    // The first recorded line shows the program ran in its own folder, not in the process's
    // current one.
    EXPECT_EQ(Recorded(),
              (std::vector<std::string>{Canonical(rpe), "VHP2", "060", "two words", "$(true);x"}));
}

TEST_F(ExecuteApp, WaitModeFollowsTheExitCode) {
    Install(FDir.File("work"));
    FApp.SetExecuteInstance(eiWait);
    struct TCase {
        const char* Exit;
        bool Result;
    };
    // exit(-1) ends a program with 255 here.
    const TCase cases[] = {{"0", true}, {"1", true}, {"2", true}, {"-1", false}, {"255", false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Exit);
        setenv("VARNOK_RECORD_EXIT", c.Exit, 1);
        // 0, 1 and 2 count as success; of these codes only 255 fails.
        EXPECT_EQ(FApp.Execute(), c.Result);
    }
    // Each run wrote its working folder.
    EXPECT_EQ(Recorded().size(), 5u);

    // A file that cannot be started.
    unsetenv("VARNOK_RECORD_EXIT");
    // Without the execute bit wait mode also returns false.
    fs::permissions(FDir.File("work/QLX_RPE"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(FApp.Execute());
}

TEST_F(ExecuteApp, LongCommandLinesAndFoldersReachTheProgramWhole) {
    std::string folder = FDir.File("long");
    // Grows the path past 400 characters in fixed segments.
    while (folder.size() < 400) {
        folder += "/folder-name-of-some-length";
    }
    Install(folder);
    WriteFolder(folder);
    // A single argument of 2000 characters.
    const std::string parameter(2000, 'p');
    FApp.SetExecuteInstance(eiWait);
    FApp.SetParameters(parameter);
    EXPECT_TRUE(FApp.Execute());
    EXPECT_EQ(Recorded(), (std::vector<std::string>{Canonical(folder), parameter}));
}

TEST_F(ExecuteApp, ShellModeStartsTheProgramAndReturnsAtOnce) {
    const std::string rpe = FDir.File("rpe");
    Install(rpe);
    WriteFolder(rpe);
    FApp.SetParameters("VHP2-060");
    ASSERT_TRUE(FApp.Execute());
    // Shell mode does not wait, so the test polls every 20 ms, for up to 20 seconds, until the
    // program has written its folder and its one argument.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Recorded().size() < 2 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(Recorded(), (std::vector<std::string>{Canonical(rpe), "VHP2-060"}));
}

} // namespace
