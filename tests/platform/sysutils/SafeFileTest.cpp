// The safe writer: a file replaced in one step, the hidden files of writers that were killed
// removed by the next write, and symbolic links followed to the file they lead to.

#include "platform/sysutils/SafeFile.h"
#include "platform/sysutils/Exceptions.h"
#include "tests/support/TempDir.h"
#include "tests/support/WithoutRootAccess.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The names in Folder that start with Prefix.
std::vector<std::string> NamesStartingWith(const std::string& Folder, const std::string& Prefix) {
    std::vector<std::string> names;
    for (const std::string& name : TempDir::Names(Folder)) {
        if (name.starts_with(Prefix)) {
            names.push_back(name);
        }
    }
    return names;
}

// Runs Work in a child process of its own, which ends with Work's result (1 when it throws), never
// running on into the tests.
template <typename Work>
pid_t InChild(Work work) {
    const pid_t child = fork();
    if (child == 0) {
        try {
            _exit(work());
        } catch (...) {
            _exit(1);
        }
    }
    return child;
}

// True when the child ended by itself with 0.
bool EndedWell(pid_t Child) {
    int status = 0;
    return Child > 0 && waitpid(Child, &status, 0) == Child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// A writer of FileName in a child process, which has written part of the new content and waits
// there; 0 when it could not be started.
pid_t WriterAtWork(const std::string& FileName) {
    int ready[2];
    if (pipe(ready) != 0) {
        return 0;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        try {
            TSafeFileWriter writer(FileName);
            writer.Write(std::string(28 * 1024, 'x'));
            const char written = 'w';
            if (write(ready[1], &written, 1) == 1) {
                pause();
            }
        } catch (...) {
        }
        _exit(1);
    }
    close(ready[1]);
    char written = 0;
    const bool working = child > 0 && read(ready[0], &written, 1) == 1;
    close(ready[0]);
    return working ? child : 0;
}

// Kills the child and waits for its end.
void Kill(pid_t Child) {
    kill(Child, SIGKILL);
    int status = 0;
    waitpid(Child, &status, 0);
}

} // namespace

TEST(SafeFile, UnfinishedWriteLeavesTheOldFileAndNoTrace) {
    TempDir dir;
    const std::string file = dir.Write("registry.reg", "old");
    chmod(file.c_str(), 0640);
    {
        TSafeFileWriter writer(file);
        writer.Write("half of a new fi");
    }
    EXPECT_EQ(TempDir::Read(file), "old");
    EXPECT_EQ(TempDir::Names(dir.Path()), std::vector<std::string>{"registry.reg"});

    SafeWriteFile(file, "new");
    EXPECT_EQ(TempDir::Read(file), "new");
    struct stat info {};
    stat(file.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// Writers killed half-way leave their hidden files; the next write of the file, by any name that
// leads to it, removes them. The hidden file of a writer still at work stays, and so does every
// name of another making.
TEST(SafeFile, AWriteRemovesTheHiddenFilesOfKilledWritersButNoLiveWritersFile) {
    TempDir dir;
    const std::string file = dir.Write("FileIndx.txt", "old");
    fs::create_symlink("FileIndx.txt", dir.File("beside.txt"));
    const pid_t killed[] = {WriterAtWork(file), WriterAtWork(dir.File("beside.txt"))};
    for (const pid_t child : killed) {
        if (child > 0) {
            Kill(child);
        }
    }
    ASSERT_TRUE(killed[0] > 0 && killed[1] > 0);
    dir.Write(".FileIndx.txt.0123456789abcdef.tmp", "half a file");
    ASSERT_EQ(NamesStartingWith(dir.Path(), ".FileIndx.txt.").size(), 3u);

    std::vector<std::string> others = {
        ".FileIndx.txt.0123456789ABCDEF.tmp", ".FileIndx.txt.0123456789abcde.tmp",
        ".FileIndx.txt.0123456789abcdef.tmp~", ".other.txt.0123456789abcdef.tmp",
        "FileIndx.txt.0123456789abcdef.tmp"};
    for (const std::string& other : others) {
        dir.Write(other, "not ours");
    }
    // Of our naming, but no file a writer makes: a link (to a file that stays) and a folder.
    const std::string victim = dir.Write("victim.txt", "keep me");
    fs::create_symlink(victim, dir.File(".FileIndx.txt.1111111111111111.tmp"));
    fs::create_directory(dir.File(".FileIndx.txt.2222222222222222.tmp"));
    others.insert(others.end(),
                  {".FileIndx.txt.1111111111111111.tmp", ".FileIndx.txt.2222222222222222.tmp"});

    const std::vector<std::string> before = TempDir::Names(dir.Path());
    TSafeFileWriter live(file);
    live.Write("live");
    const std::vector<std::string> after = TempDir::Names(dir.Path());
    std::vector<std::string> liveFile;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::back_inserter(liveFile));
    ASSERT_EQ(liveFile.size(), 1u);

    SafeWriteFile(dir.File("beside.txt"), "new");
    EXPECT_EQ(TempDir::Read(file), "new");
    std::vector<std::string> expected = others;
    expected.insert(expected.end(), {"FileIndx.txt", "beside.txt", liveFile[0], "victim.txt"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(TempDir::Names(dir.Path()), expected);
    EXPECT_EQ(TempDir::Read(victim), "keep me");

    live.Commit();
    EXPECT_EQ(TempDir::Read(file), "live");
    EXPECT_FALSE(fs::exists(dir.File(liveFile[0])));
}

// Two programs writing one file at once: neither takes the other's hidden file for a killed
// writer's, so every write succeeds and the file is always one of them whole.
TEST(SafeFile, WritersOfOneFileAtOnceNeverFailEachOther) {
    TempDir dir;
    const std::string file = dir.File("FileIndx.txt");
    const auto writer = [&file](char Fill) {
        return [&file, Fill] {
            for (int i = 0; i < 200; ++i) {
                try {
                    SafeWriteFile(file, std::string(1000, Fill));
                } catch (const Exception&) {
                    return 1;
                }
            }
            return 0;
        };
    };
    const pid_t writers[] = {InChild(writer('a')), InChild(writer('b'))};
    for (const pid_t child : writers) {
        EXPECT_TRUE(EndedWell(child));
    }
    const std::string content = TempDir::Read(file);
    EXPECT_TRUE(content == std::string(1000, 'a') || content == std::string(1000, 'b'));
    EXPECT_EQ(TempDir::Names(dir.Path()), std::vector<std::string>{"FileIndx.txt"});
}

// The message of a write the system refuses, or empty when it was not refused.
std::string RefusedWrite(const std::string& FileName) {
    try {
        SafeWriteFile(FileName, "new");
    } catch (const EFCreateError& e) {
        return e.Message();
    }
    return std::string();
}

// A write the system refuses says why, after the file's name: a folder the user may not write,
// and another user's file in a folder with the sticky bit (where only the owner may replace it).
TEST(SafeFile, ARefusedWriteNamesTheFileAndTheSystemsReason) {
    TempDir dir;
    const std::string locked = dir.File("locked");
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    {
        const TWithoutRootAccess user;
        ASSERT_TRUE(user.Active());
        EXPECT_EQ(RefusedWrite(locked + "/file.txt"),
                  "Cannot create file " + locked + "/file.txt: Permission denied");
    }
    fs::permissions(locked, fs::perms::owner_all);

    // Another user's folder with the sticky bit, open to everyone, and that user's file in it.
    const std::string shared = dir.File("shared");
    fs::create_directory(shared);
    const std::string file = dir.Write("shared/theirs.txt", "old");
    const uid_t other = geteuid() == 0 ? 65534 : geteuid();
    if (geteuid() != 0 || chown(shared.c_str(), other, other) != 0 ||
        chown(file.c_str(), other, other) != 0) {
        GTEST_SKIP() << "making another user's file needs root; the sticky folder is not tried";
    }
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    {
        const TWithoutRootAccess user;
        ASSERT_TRUE(user.Active());
        EXPECT_EQ(RefusedWrite(file), "Cannot create file " + file + ": Operation not permitted");
    }
    EXPECT_EQ(TempDir::Read(file), "old");
    EXPECT_EQ(TempDir::Names(shared), std::vector<std::string>{"theirs.txt"});
}

TEST(SafeFile, ALinkIsFollowedToTheFileItNames) {
    TempDir dir;
    const std::string real = dir.Write("real.txt", "old");
    std::filesystem::create_symlink(real, dir.File("link.txt"));
    SafeWriteFile(dir.File("link.txt"), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.txt")));
    EXPECT_EQ(TempDir::Read(real), "new");
}

TEST(SafeFile, ALinkToAFileNotYetThereMakesThatFileAndStaysALink) {
    TempDir dir;
    std::filesystem::create_directory(dir.File("data"));
    struct {
        const char* Link;
        std::string Target;
        std::string Made;
    } const cases[] = {
        {"absolute.txt", dir.File("data/a.txt"), dir.File("data/a.txt")},
        {"relative.txt", "data/r.txt", dir.File("data/r.txt")},
    };
    for (const auto& c : cases) {
        std::filesystem::create_symlink(c.Target, dir.File(c.Link));
        SafeWriteFile(dir.File(c.Link), "new");
        EXPECT_TRUE(std::filesystem::is_symlink(dir.File(c.Link))) << c.Link;
        EXPECT_EQ(TempDir::Read(c.Made), "new") << c.Link;
    }
}

// Links that lead in a circle, or more of them in a row than the system follows in a name, lead
// to no file: the write fails with the system's reason and every link stays as it was.
TEST(SafeFile, LinksInACircleOrInTooLongAChainFailAndStayAsTheyWere) {
    TempDir dir;
    struct Case {
        const char* Label;
        // Links made in the case's folder: name and target.
        std::vector<std::pair<std::string, std::string>> Links;
        bool Written;
    };
    // A chain of Count links, l1 to lCount, the last leading to real.txt.
    const auto chain = [](int Count) {
        std::vector<std::pair<std::string, std::string>> links;
        for (int i = 1; i <= Count; ++i) {
            links.emplace_back("l" + std::to_string(i),
                               i == Count ? "real.txt" : "l" + std::to_string(i + 1));
        }
        return links;
    };
    const Case cases[] = {
        {"a link to itself", {{"l1", "l1"}}, false},
        {"two links in a circle", {{"l1", "l2"}, {"l2", "l1"}}, false},
        {"a circle further on", {{"l1", "l2"}, {"l2", "l3"}, {"l3", "l2"}}, false},
        {"a chain of 41 links", chain(MaxLinksFollowed + 1), false},
        {"a chain of 40 links", chain(MaxLinksFollowed), true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        const std::string folder = dir.File(std::to_string(++n));
        fs::create_directory(folder);
        const std::string real = dir.Write(std::to_string(n) + "/real.txt", "old");
        for (const auto& [name, target] : c.Links) {
            fs::create_symlink(target, folder + "/" + name);
        }
        const std::vector<std::string> names = TempDir::Names(folder);
        const std::string file = folder + "/l1";

        if (c.Written) {
            SafeWriteFile(file, "new");
        } else {
            try {
                SafeWriteFile(file, "new");
                ADD_FAILURE() << "written";
            } catch (const EFCreateError& e) {
                EXPECT_EQ(e.Message(),
                          "Cannot create file " + file + ": Too many levels of symbolic links");
                EXPECT_EQ(e.ErrorCode(), ELOOP);
            }
        }
        EXPECT_EQ(TempDir::Read(real), c.Written ? "new" : "old");
        EXPECT_EQ(TempDir::Names(folder), names);
        for (const auto& [name, target] : c.Links) {
            std::error_code noLink;
            EXPECT_EQ(fs::read_symlink(folder + "/" + name, noLink).string(), target) << name;
        }
    }
}
