#include "platform/shell/FileOps.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

TEST(FileOps, CopyReplacesTheTargetUnlessAskedNotTo) {
    TempDir dir;
    const std::string source = dir.Write("123.pdf", "%PDF-new");
    const std::string target = dir.Write("out/chosen.pdf", "%PDF-old");
    EXPECT_FALSE(CopyFile(source, target, true));
    EXPECT_EQ(TempDir::Read(target), "%PDF-old");
    EXPECT_TRUE(CopyFile(source, target, false));
    EXPECT_EQ(TempDir::Read(target), "%PDF-new");
    EXPECT_TRUE(CopyFile(source, dir.File("out/fresh.pdf"), true));
    EXPECT_EQ(TempDir::Read(source), "%PDF-new");
}

TEST(FileOps, FailedCopyLeavesTheTargetAsItWas) {
    TempDir dir;
    const std::string target = dir.Write("chosen.pdf", "old");
    EXPECT_FALSE(CopyFile(dir.File("missing.pdf"), target, false));
    EXPECT_FALSE(CopyFile(dir.Path(), target, false));
    EXPECT_EQ(TempDir::Read(target), "old");
    EXPECT_FALSE(CopyFile(target, dir.File("no folder/x.pdf"), false));
}

TEST(FileOps, DeleteRemovesFilesOnly) {
    TempDir dir;
    const std::string file = dir.Write("123.gif", "GIF89a");
    std::filesystem::create_directory(dir.File("folder"));
    EXPECT_TRUE(DeleteFile(file));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(DeleteFile(file));
    EXPECT_FALSE(DeleteFile(dir.File("folder")));
    EXPECT_TRUE(std::filesystem::exists(dir.File("folder")));
}
