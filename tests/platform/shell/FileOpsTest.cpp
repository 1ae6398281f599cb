/*
 * Tests CopyFile and DeleteFile in a temporary folder: when a copy may replace its target, which
 * errno a failed copy leaves, that a failed copy leaves the target unchanged, and that delete
 * removes files only.
 */
#include "platform/shell/FileOps.h"
#include "tests/support/TempDir.h"
#include "tests/support/WithoutRootAccess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(FileOps, CopyReplacesTheTargetUnlessAskedNotTo) {
    TempDir dir;
    const std::string source = dir.Write("123.pdf", "%PDF-new");
    const std::string target = dir.Write("out/chosen.pdf", "%PDF-old");
    // FailIfExists true refuses an existing target, false replaces it, and a new target is made
    // either way. The source is never changed.
    EXPECT_FALSE(CopyFile(source, target, true));
    EXPECT_EQ(TempDir::Read(target), "%PDF-old");
    EXPECT_TRUE(CopyFile(source, target, false));
    EXPECT_EQ(TempDir::Read(target), "%PDF-new");
    EXPECT_TRUE(CopyFile(source, dir.File("out/fresh.pdf"), true));
    EXPECT_EQ(TempDir::Read(source), "%PDF-new");
}

// A copy that fails leaves the target as it was and the system's reason in errno.
TEST(FileOps, FailedCopyLeavesTheTargetAsItWasAndSaysWhy) {
    TempDir dir;
    const std::string source = dir.Write("123.pdf", std::string(4096, '%'));
    const std::string target = dir.Write("chosen.pdf", "old");
    const std::string locked = dir.File("locked");
    std::filesystem::create_directory(locked);
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_exec);
    struct {
        const char* Label;
        std::string From;
        std::string To;
        bool FailIfExists;
        int Error;
    } const cases[] = {
        {"no source", dir.File("missing.pdf"), target, false, ENOENT},
        {"a folder for a source", dir.Path(), target, false, EISDIR},
        {"a target kept", source, target, true, EEXIST},
        {"no folder for the target", source, dir.File("no folder/x.pdf"), false, ENOENT},
        {"a folder the user cannot write", source, locked + "/x.pdf", false, EACCES},
    };
    // The EACCES case needs a user whose writes the folder's modes can refuse, and Active tells
    // whether that holds.
    const TWithoutRootAccess user;
    for (const auto& c : cases) {
        if (c.Error == EACCES && !user.Active()) {
            continue; // file modes cannot bind this case
        }
        // Reset so that a value left by an earlier call cannot pass the check.
        errno = 0;
        EXPECT_FALSE(CopyFile(c.From, c.To, c.FailIfExists)) << c.Label;
        EXPECT_EQ(errno, c.Error) << c.Label << ": " << std::strerror(errno);
    }
    EXPECT_EQ(TempDir::Read(target), "old");
    EXPECT_TRUE(std::filesystem::is_empty(locked));

    // A write the system refuses half-way: files may not grow past 1 KB in this process.
    const pid_t child = fork();
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit small = {1024, 1024};
        setrlimit(RLIMIT_FSIZE, &small);
        const bool copied = CopyFile(source, target, false);
        _exit(!copied && errno == EFBIG && TempDir::Read(target) == "old" ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(FileOps, DeleteRemovesFilesOnly) {
    TempDir dir;
    const std::string file = dir.Write("123.gif", "GIF89a");
    std::filesystem::create_directory(dir.File("folder"));
    // Deleting the same file twice fails the second time, and a folder is neither removed nor
    // reported as deleted.
    EXPECT_TRUE(DeleteFile(file));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(DeleteFile(file));
    EXPECT_FALSE(DeleteFile(dir.File("folder")));
    EXPECT_TRUE(std::filesystem::exists(dir.File("folder")));
}
