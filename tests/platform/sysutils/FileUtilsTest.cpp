/*
 * Checks the file-name, file-system and command-line helpers: splitting a name at its last slash
 * and last full stop, telling files from folders, the current folder, the program's path and
 * parameters, modification times as TDateTime, and the FindFirst/FindNext/FindClose listing. Each
 * test that touches the disk works in its own TempDir. The current folder and the long time format
 * are shared by the whole process, so the tests that change them save them and put them back.
 */
#include "platform/sysutils/FileUtils.h"
#include "platform/shell/Process.h"
#include "platform/sysutils/Exceptions.h"
#include "platform/sysutils/FileSearch.h"
#include "platform/sysutils/FormatSettings.h"
#include "tests/support/TempDir.h"

#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vector>

// ExtractFilePath keeps the trailing slash and ExtractFileDir drops it, except for the root "/".
// The extension is searched for only in the name after the last slash, so "/data/my.folder/report"
// has none. "x.tar.gz" loses only ".gz".
TEST(FileNames, PartsFollowTheLastSlashAndTheLastFullStop) {
    const struct {
        const char* Name;
        const char* Path;
        const char* Dir;
        const char* File;
        const char* Ext;
        const char* NoExt;
    } cases[] = {
        {"/opt/varnok/QLX_RPE", "/opt/varnok/", "/opt/varnok", "QLX_RPE", "",
         "/opt/varnok/QLX_RPE"},
        {"/data/my.folder/A10.zpt", "/data/my.folder/", "/data/my.folder", "A10.zpt", ".zpt",
         "/data/my.folder/A10"},
        {"/data/my.folder/report", "/data/my.folder/", "/data/my.folder", "report", "",
         "/data/my.folder/report"},
        {"x.tar.gz", "", "", "x.tar.gz", ".gz", "x.tar"},
        {"/top.zpt", "/", "/", "top.zpt", ".zpt", "/top"},
        {"Data/", "Data/", "Data", "", "", "Data/"},
        {"", "", "", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtractFilePath(c.Name), c.Path) << c.Name;
        EXPECT_EQ(ExtractFileDir(c.Name), c.Dir) << c.Name;
        EXPECT_EQ(ExtractFileName(c.Name), c.File) << c.Name;
        EXPECT_EQ(ExtractFileExt(c.Name), c.Ext) << c.Name;
        EXPECT_EQ(ChangeFileExt(c.Name, ""), c.NoExt) << c.Name;
    }
    EXPECT_EQ(ChangeFileExt("/pdf/123.jpg", ".pdf"), "/pdf/123.pdf");
    EXPECT_EQ(IncludeTrailingPathDelimiter("/opt"), "/opt/");
    EXPECT_EQ(IncludeTrailingPathDelimiter("/opt/"), "/opt/");
    // An empty name stays empty rather than becoming "/", which would name the root.
    EXPECT_EQ(IncludeTrailingPathDelimiter(""), "");
}

// FileExists is true only for a file: a folder, a missing name and the empty name all give false.
TEST(Files, ExistenceTellsFilesFromFolders) {
    TempDir dir;
    const std::string file = dir.Write("MWAnts.dat", "PartNum\n");
    EXPECT_TRUE(FileExists(file));
    EXPECT_FALSE(FileExists(dir.Path()));
    EXPECT_FALSE(FileExists(dir.File("M_LOM.dat")));
    EXPECT_FALSE(FileExists(""));
    EXPECT_TRUE(DirectoryExists(dir.Path()));
    EXPECT_FALSE(DirectoryExists(file));
}

// GetCurrentDir is expected to equal the canonical form of the folder, not simply the text passed
// to SetCurrentDir.
TEST(Files, CurrentFolderResolvesRelativeNames) {
    TempDir dir;
    dir.Write("Data/MWFreq.dat", "Freq\n");
    const std::string saved = GetCurrentDir();
    ASSERT_TRUE(SetCurrentDir(dir.Path()));
    EXPECT_EQ(GetCurrentDir(), std::filesystem::canonical(dir.Path()).string());
    EXPECT_TRUE(FileExists("Data/MWFreq.dat"));
    EXPECT_FALSE(SetCurrentDir(dir.File("nowhere")));
    // This puts the saved folder back so that later tests resolve relative names as before.
    ASSERT_TRUE(SetCurrentDir(saved));
}

// ParamStr(0) is the program's resolved path. An index past ParamCount, or below 0, gives an empty
// string instead of failing.
TEST(Files, ProgramFileAndCommandLine) {
    const std::string program = ParamStr(0);
    EXPECT_EQ(program, std::filesystem::canonical("/proc/self/exe").string());
    EXPECT_EQ(ProgramFolder(), ExtractFilePath(program));
    EXPECT_EQ(ProgramFolder().back(), '/');
    EXPECT_EQ(ParamStr(ParamCount() + 1), "");
    EXPECT_EQ(ParamStr(-1), "");
}

// A parameter that Qt would take for one of its options is the program's like any other, and Qt
// acts on none of them: with "-platform nowhere" taken, the program could not start at all.
TEST(Files, EveryParameterIsTheProgramsOwnAndQtTakesNone) {
    TempDir dir;
    // The echo program finds its output file through this variable, which the child process
    // inherits.
    setenv("PARAM_ECHO_FILE", dir.File("params.txt").c_str(), 1);
    const std::vector<std::string> parameters = {"QZT10 47",    "-platform",
                                                 "nowhere",     "-platformpluginpath",
                                                 dir.Path(),    "/data/\xE9t\xE9.zpt",
                                                 "-style",      "fusion",
                                                 "-stylesheet", "x.qss",
                                                 "-reverse",    ""};
    std::vector<std::string> command{VARNOK_PARAM_ECHO};
    command.insert(command.end(), parameters.begin(), parameters.end());
    ASSERT_EQ(RunAndWait(command, ""), 0);
    // The expected text is the count, then ParamStr(0), then each parameter on a line of its own.
    // The empty last parameter counts toward the 12 and shows as an empty line.
    std::string expected = std::to_string(parameters.size()) + "\n" + VARNOK_PARAM_ECHO + "\n";
    for (const std::string& parameter : parameters) {
        expected += parameter + "\n";
    }
    EXPECT_EQ(TempDir::Read(dir.File("params.txt")), expected);
}

// With TZ set to UTC, local time equals UTC. The modification time is set to 13:05:09 on the first
// day of 1970, and the access time is left alone with UTIME_OMIT. The whole-day part 25569 is that
// date's day number in TDateTime.
TEST(Files, FileAgeGivesTheLocalModificationTimeOfDay) {
    TempDir dir;
    const std::string file = dir.Write("QLX_RPE", "");
    setenv("TZ", "UTC", 1);
    tzset();
    const struct timespec times[2] = {{0, UTIME_OMIT}, {13 * 3600 + 5 * 60 + 9, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    TDateTime age = 0;
    ASSERT_TRUE(FileAge(file, age));
    EXPECT_EQ(std::floor(age), 25569.0);
    EXPECT_EQ(TimeToStr(age), "13:05:09");
    const std::string saved = FormatSettings.LongTimeFormat;
    // "h" drops the leading zero and AM/PM switches to 12-hour time. In the next format, quoted
    // text and the '.' are copied as they stand.
    FormatSettings.LongTimeFormat = "h:nn:ss AM/PM";
    EXPECT_EQ(TimeToStr(age), "1:05:09 PM");
    FormatSettings.LongTimeFormat = "'at' hh.nn";
    EXPECT_EQ(TimeToStr(age), "at 13.05");
    FormatSettings.LongTimeFormat = saved;
    // A missing file makes FileAge return false.
    EXPECT_FALSE(FileAge(dir.File("none"), age));
}

TEST(FileSearch, ListsMatchingEntriesByNameAndLeavesOutHiddenOnes) {
    TempDir dir;
    for (const char* name : {"b10-47.zpt", "A6-23.ZPT", ".hidden.zpt", "notes.txt", "c.zpt.bak"}) {
        dir.Write(name, "x");
    }
    std::filesystem::create_directory(dir.File("old.zpt"));
    // The lambda collects names in the order FindNext returns them and marks folders with "/". It
    // expects ERROR_FILE_NOT_FOUND when nothing matched and ERROR_NO_MORE_FILES after at least one
    // match.
    const auto search = [&](const std::string& mask, int attr) {
        std::vector<std::string> names;
        TSearchRec rec;
        int result = FindFirst(dir.Path() + "/" + mask, attr, rec);
        while (result == 0) {
            names.push_back(rec.Name + ((rec.Attr & faDirectory) != 0 ? "/" : ""));
            result = FindNext(rec);
        }
        EXPECT_EQ(result, names.empty() ? ERROR_FILE_NOT_FOUND : ERROR_NO_MORE_FILES);
        FindClose(rec);
        return names;
    };
    // The masks match without regard to case, and the whole name must match, so "c.zpt.bak" is
    // left out. The lists are in byte order. With attr 0, names starting with a dot and folders
    // are left out.
    EXPECT_EQ(search("*.zpt", faAnyFile),
              (std::vector<std::string>{".hidden.zpt", "A6-23.ZPT", "b10-47.zpt", "old.zpt/"}));
    EXPECT_EQ(search("*.zpt", 0), (std::vector<std::string>{"A6-23.ZPT", "b10-47.zpt"}));
    EXPECT_EQ(search("?6*", 0), (std::vector<std::string>{"A6-23.ZPT"}));
    // The four are the two .zpt files, notes.txt and c.zpt.bak.
    EXPECT_EQ(search("*.*", 0).size(), 4u);
    EXPECT_EQ(search("*.gif", faAnyFile), std::vector<std::string>{});

    TSearchRec rec;
    // A missing folder gives ERROR_PATH_NOT_FOUND, which is kept apart from a folder with no
    // matching names.
    EXPECT_EQ(FindFirst(dir.File("missing/*.zpt"), faAnyFile, rec), ERROR_PATH_NOT_FOUND);
}
