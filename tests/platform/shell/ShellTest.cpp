/*
 * Starts copies of the record_args program through ShellExecute, RunAndWait and RunAndWaitFor.
 * Each copy writes a record, and the tests check from it which working folder and arguments each
 * start got. VARNOK_RECORD_ARGS names the record file and VARNOK_RECORD_EXIT sets the program's
 * exit code. A TShellRecorder makes ShellExecute and RunAndWait record their requests instead of
 * starting them, while RunAndWaitFor still runs.
 */
#include "platform/shell/Process.h"
#include "platform/shell/ShellApi.h"
#include "platform/shell/ShellRecorder.h"
#include "platform/sysutils/FileUtils.h"
#include "tests/support/RecordArgs.h"
#include "tests/support/TempDir.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace {

using Items = std::vector<std::string>;

// A copy of record_args under a name of the test's choosing, writing its record into the
// test's folder.
class ShellTest : public ::testing::Test {
protected:
    // Each test points the record at its own folder and clears any exit code an earlier test left
    // set in this process.
    void SetUp() override {
        setenv("VARNOK_RECORD_ARGS", Record().c_str(), 1);
        unsetenv("VARNOK_RECORD_EXIT");
    }
    std::string Record() const { return Dir.File("record.txt"); }
    // Parent folders are made so that names such as Viewer Folder/QLX_RPE work, and copy_file
    // throws if the name already exists.
    std::string InstallProgram(const std::string& name) const {
        const std::string path = Dir.File(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::filesystem::copy_file(RecordArgsProgram(), path);
        return path;
    }
    // The record of a program that was not waited for, once it is complete.
    Items AwaitRecord(size_t lines) const {
        // Polls up to 1000 times, 10 ms apart (about ten seconds), then returns whatever is there
        // so that the failing comparison shows it.
        for (int i = 0; i < 1000; ++i) {
            const Items record = RecordedLines(TempDir::Read(Record()));
            if (record.size() >= lines) {
                return record;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return RecordedLines(TempDir::Read(Record()));
    }

    TempDir Dir;
};

} // namespace

TEST_F(ShellTest, OpenStartsAProgramWithItsParametersAsSeparateArguments) {
    const std::string program = InstallProgram("Viewer Folder/QLX_RPE");
    const std::string folder = Dir.File("Viewer Folder");
    // The parameters become separate arguments with their quotes removed and never pass through a
    // shell. The $(touch pwned) text therefore arrives whole and no pwned file appears. A result
    // above 32 means success.
    const int result =
        ShellExecute("open", program, "QZT10 47 \"$(touch pwned);x\" 'q'", folder, SW_HIDE);
    EXPECT_GT(result, 32);
    EXPECT_EQ(AwaitRecord(5), (Items{folder, "QZT10", "47", "$(touch pwned);x", "'q'"}));
    EXPECT_FALSE(FileExists(folder + "/pwned"));
    EXPECT_FALSE(FileExists(Dir.File("pwned")));
}

TEST_F(ShellTest, OpenWithoutAWorkingFolderKeepsTheCurrentOne) {
    const std::string program = InstallProgram("QLX_PNB");
    // The bare program name is found while the test's folder is current. The old folder is
    // restored before the check, and the record holds the resolved path, hence canonical.
    const std::string saved = GetCurrentDir();
    ASSERT_TRUE(SetCurrentDir(Dir.Path()));
    EXPECT_GT(ShellExecute("open", "QLX_PNB", "", "", SW_HIDE), 32);
    SetCurrentDir(saved);
    EXPECT_EQ(AwaitRecord(1), (Items{std::filesystem::canonical(Dir.Path()).string()}));
}

TEST_F(ShellTest, OpenReportsWhatCannotStart) {
    const std::string plain = Dir.Write("notes.sh", "#!/bin/sh\n");
    const std::string broken = Dir.Write("broken", "not a program");
    std::filesystem::permissions(broken, std::filesystem::perms::owner_all);
    const struct {
        std::string Verb;
        std::string File;
        std::string Folder;
        int Result;
    } cases[] = {
        {"open", Dir.File("QLX_RPE"), "", SE_ERR_FNF},
        {"open", Dir.File("no/QLX_RPE"), "", SE_ERR_PNF},
        {"open", "", "", SE_ERR_FNF},
        {"open", broken, Dir.File("gone"), SE_ERR_PNF},
        {"open", broken, "", ERROR_BAD_FORMAT},
        {"print", plain, "", SE_ERR_NOASSOC},
    };
    // A missing program or an empty name gives the file error, and a missing folder gives the path
    // error. A file that can run but is no program gives ERROR_BAD_FORMAT, and a verb with no
    // handler gives the no-association error.
    for (const auto& c : cases) {
        EXPECT_EQ(ShellExecute(c.Verb, c.File, "", c.Folder, SW_SHOWNORMAL), c.Result) << c.File;
    }
}

TEST_F(ShellTest, RecorderTellsWhatWouldStartWithoutStartingIt) {
    const std::string program = InstallProgram("QLX_RPE");
    const std::string document = Dir.Write("123.pdf", "%PDF");
    TShellRecorder recorder;
    // While the recorder exists, a start is recorded and answered with 42 without anything
    // running. A missing file is still refused, and SetShellResult changes the answer for later
    // starts.
    EXPECT_EQ(ShellExecute("open", program, "QZT10-47 A", Dir.Path(), SW_HIDE), 42);
    EXPECT_EQ(ShellExecute("open", document, "", "", SW_SHOWNORMAL), 42);
    EXPECT_EQ(ShellExecute("open", Dir.File("none"), "x", "", SW_HIDE), SE_ERR_FNF);
    recorder.SetShellResult(SE_ERR_ACCESSDENIED);
    EXPECT_EQ(ShellExecute("open", program, "", "", SW_HIDE), SE_ERR_ACCESSDENIED);
    SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);

    const std::vector<TShellRequest>& requests = recorder.Requests();
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[0].Argv, (Items{program, "QZT10-47", "A"}));
    EXPECT_EQ(requests[0].Folder, Dir.Path());
    EXPECT_EQ(requests[0].ShowCmd, SW_HIDE);
    EXPECT_EQ(requests[0].Parameters, "QZT10-47 A");
    EXPECT_EQ(requests[1].Argv, (Items{"xdg-open", document}));
    EXPECT_TRUE(requests[2].Argv.empty());
    EXPECT_EQ(requests[4].Kind, TShellRequest::TKind::ChangeNotify);
    EXPECT_EQ(requests[4].EventId, SHCNE_ASSOCCHANGED);
    EXPECT_EQ(TempDir::Read(Record()), "") << "a recorded request started a program";
}

TEST_F(ShellTest, RunAndWaitGivesTheExitCode) {
    const std::string program = InstallProgram("Part Builder/QLX_PNB");
    for (const char* code : {"0", "1", "3", "255"}) {
        setenv("VARNOK_RECORD_EXIT", code, 1);
        EXPECT_EQ(RunAndWait("\"" + program + "\" QZT10 47", Dir.Path()), std::atoi(code)) << code;
    }
    // Four runs of three lines each, the working folder and two arguments, give 12 lines.
    EXPECT_EQ(RecordedLines(TempDir::Read(Record())).size(), 12u);
    std::filesystem::remove(Record());
    unsetenv("VARNOK_RECORD_EXIT");
    EXPECT_EQ(RunAndWait(Items{program, "a b", "$(x)"}, ""), 0);
    EXPECT_EQ(RecordedLines(TempDir::Read(Record())), (Items{GetCurrentDir(), "a b", "$(x)"}));
    // A program ended by a signal gives 128 plus its number, here 128 + 9 = 137.
    EXPECT_EQ(RunAndWait(Items{"/bin/sh", "-c", "kill -9 $$"}, ""), 128 + 9);
}

TEST_F(ShellTest, RunAndWaitGivesMinusOneWhenNothingStarts) {
    const std::string program = InstallProgram("QLX_PNB");
    const std::string plain = Dir.Write("plain.txt", "text");
    // Nothing starts for a missing program, a missing working folder, a plain text file or an
    // empty line, and none of them writes a record.
    EXPECT_EQ(RunAndWait("\"" + Dir.File("none") + "\" x", ""), -1);
    EXPECT_EQ(RunAndWait("\"" + program + "\"", Dir.File("no folder")), -1);
    EXPECT_EQ(RunAndWait("\"" + plain + "\"", ""), -1);
    EXPECT_EQ(RunAndWait("", ""), -1);
    EXPECT_EQ(TempDir::Read(Record()), "");

    TShellRecorder recorder;
    // Under the recorder the set exit code is returned without starting anything. A missing
    // program still gives -1 and is recorded with no arguments.
    recorder.SetExitCode(7);
    EXPECT_EQ(RunAndWait("\"" + program + "\" QZT10-47", Dir.Path()), 7);
    EXPECT_EQ(RunAndWait("\"" + Dir.File("none") + "\"", ""), -1);
    ASSERT_EQ(recorder.Requests().size(), 2u);
    EXPECT_EQ(recorder.Requests()[0].Argv, (Items{program, "QZT10-47"}));
    EXPECT_EQ(recorder.Requests()[0].Kind, TShellRequest::TKind::RunAndWait);
    EXPECT_TRUE(recorder.Requests()[1].Argv.empty());
}

TEST_F(ShellTest, RunAndWaitForGivesHowTheProgramEndedWithinItsTimeLimit) {
    const std::string program = InstallProgram("Tools/htmldoc");
    const std::string plain = Dir.Write("plain.txt", "text");
    // The program always runs: a recorder hears nothing of it.
    TShellRecorder recorder;
    setenv("VARNOK_RECORD_EXIT", "3", 1);
    TProcessResult result = RunAndWaitFor(Items{program, "--webpage", "a b"}, Dir.Path(), 60000);
    EXPECT_EQ(result.End, TProcessEnd::Ended);
    EXPECT_EQ(result.ExitCode, 3);
    EXPECT_EQ(RecordedLines(TempDir::Read(Record())), (Items{Dir.Path(), "--webpage", "a b"}));
    EXPECT_TRUE(recorder.Requests().empty());

    result = RunAndWaitFor(Items{"/bin/sh", "-c", "kill -9 $$"}, "", INFINITE);
    EXPECT_EQ(result.End, TProcessEnd::Ended);
    EXPECT_EQ(result.ExitCode, 128 + 9);

    const struct {
        Items Argv;
        std::string Folder;
    } unstartable[] = {
        {{Dir.File("none")}, ""},
        {{program}, Dir.File("no folder")},
        {{plain}, ""},
        {{}, ""},
    };
    // Each case must fail before any waiting, with a finite limit as with INFINITE.
    for (const auto& c : unstartable) {
        for (unsigned limit : {1000u, INFINITE}) {
            result = RunAndWaitFor(c.Argv, c.Folder, limit);
            EXPECT_EQ(result.End, TProcessEnd::NotStarted) << c.Folder << " " << limit;
            EXPECT_EQ(result.ExitCode, -1);
        }
    }
}

TEST_F(ShellTest, RunAndWaitForStopsAProgramAndWhatItStartedWhenTheTimeIsUp) {
    // The shell starts a second program and waits for it; both outlive the time allowed.
    const std::string started = Dir.File("started.pid");
    // With sh -c the argument after the script becomes $0, so the shell writes the background
    // program's pid into started.pid. After one second both programs must be stopped.
    const TProcessResult result = RunAndWaitFor(
        Items{"/bin/sh", "-c", "sleep 60 & echo $! > \"$0\"; wait", started}, "", 1000);
    EXPECT_EQ(result.End, TProcessEnd::TimedOut);
    EXPECT_EQ(result.ExitCode, -1);

    const std::string pid = TempDir::Read(started);
    ASSERT_FALSE(pid.empty()) << "the shell did not start its program in time";
    const std::string stat = "/proc/" + std::to_string(std::atoi(pid.c_str())) + "/stat";
    // Stopped: gone, or a zombie waiting for whoever adopted it.
    bool stopped = false;
    for (int i = 0; i < 500 && !stopped; ++i) {
        const std::string state = TempDir::Read(stat);
        // The state letter follows the last ')' of the name and a blank, so it sits two characters
        // after it. An empty read means the entry is gone.
        const size_t close = state.rfind(')');
        stopped =
            state.empty() || (close != std::string::npos && state.substr(close + 2, 1) == "Z");
        if (!stopped) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    EXPECT_TRUE(stopped) << "the program the shell started still runs";
}
