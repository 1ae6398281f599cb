// The store as programs share it: several writing at once, also by other names that lead to it,
// writers killed half-way, and the hidden files that killed writers leave beside the store.

#include "platform/registry/RegIniFile.h"
#include "platform/registry/RegistryStore.h"
#include "tests/platform/registry/RegistryFixture.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

// Starts registry_writer, which writes Count values Prefix + n = n into section "Stress" of
// Software\Varnok, one change at a time, through StoreName when given (else the test's store);
// 0 when it cannot be started.
pid_t StartWriter(const std::string& Prefix, int Count, const std::string& StoreName = "") {
    const std::string count = std::to_string(Count);
    const char* argv[] = {VARNOK_REGISTRY_WRITER, Prefix.c_str(), count.c_str(),
                          StoreName.empty() ? nullptr : StoreName.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, VARNOK_REGISTRY_WRITER, nullptr, nullptr, const_cast<char**>(argv),
                    environ) != 0) {
        return 0;
    }
    return pid;
}

// How many values Prefix + 0, Prefix + 1, ... the section holds, each with its own number, one
// after the other from 0; -1 when a value stands out of that order or holds another text.
int WrittenInOrder(const TRegistryData& Data, const std::string& Prefix) {
    const TRegKey* key = Data.FindKey("HKEY_CURRENT_USER\\Software\\Varnok\\Stress");
    if (key == nullptr) {
        return 0;
    }
    int count = 0;
    for (const TRegValue& value : key->Values) {
        if (value.Name.rfind(Prefix, 0) != 0) {
            continue;
        }
        if (value.Name != Prefix + std::to_string(count) ||
            value.Data != std::to_string(count) + '\0') {
            return -1;
        }
        ++count;
    }
    return count;
}

} // namespace

class RegistryWriters : public RegistryFixture {
protected:
    // The hidden files beside the store that writers make while they write.
    std::vector<std::string> Temporaries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Dir.Path())) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(".registry.reg.", 0) == 0) {
                names.push_back(name);
            }
        }
        return names;
    }
};

TEST_F(RegistryWriters, TwoProgramsWritingAtOnceLoseNoValue) {
    constexpr int kValues = 1000;
    const pid_t writers[] = {StartWriter("A", kValues), StartWriter("B", kValues)};
    ASSERT_NE(writers[0], 0);
    ASSERT_NE(writers[1], 0);
    // Meanwhile every read finds a whole file.
    int reads = 0;
    int running = 2;
    bool ended[2] = {false, false};
    while (running > 0) {
        EXPECT_NO_THROW(RegistryStore::Current());
        ++reads;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        for (int w = 0; w < 2; ++w) {
            int status = 0;
            if (!ended[w] && waitpid(writers[w], &status, WNOHANG) == writers[w]) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
                ended[w] = true;
                --running;
            }
        }
    }
    EXPECT_GT(reads, 0);
    const TRegistryData data = RegistryStore::Read();
    EXPECT_EQ(WrittenInOrder(data, "A"), kValues);
    EXPECT_EQ(WrittenInOrder(data, "B"), kValues);
    EXPECT_TRUE(Temporaries().empty());
}

// Programs that reach the store by other names - a link beside it, a link from another folder, a
// relative link, a chain of links - share its lock and its hidden files: neither loses a value nor
// fails because of the other's hidden file, and every link stays a link with nothing beside it.
TEST_F(RegistryWriters, ProgramsReachingTheStoreByOtherNamesLoseNoValue) {
    namespace fs = std::filesystem;
    fs::create_directory(Dir.File("links"));
    fs::create_symlink(StoreFile(), Dir.File("links/absolute.reg"));
    fs::create_symlink("../registry.reg", Dir.File("links/relative.reg"));
    fs::create_symlink("relative.reg", Dir.File("links/chain.reg"));
    fs::create_symlink("registry.reg", Dir.File("beside.reg"));
    const std::pair<const char*, const char*> names[] = {
        {"registry.reg", "links/absolute.reg"}, // the first writes while the store is missing
        {"beside.reg", "registry.reg"},
        {"links/relative.reg", "links/chain.reg"}};
    constexpr int kValues = 150;
    for (const auto& [first, second] : names) {
        SCOPED_TRACE(std::string(first) + " and " + second);
        const std::string prefixes[] = {std::string(first) + ":", std::string(second) + ":"};
        const pid_t writers[] = {StartWriter(prefixes[0], kValues, Dir.File(first)),
                                 StartWriter(prefixes[1], kValues, Dir.File(second))};
        for (const pid_t writer : writers) {
            ASSERT_NE(writer, 0);
            int status = 0;
            ASSERT_EQ(waitpid(writer, &status, 0), writer);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        const TRegistryData data = RegistryStore::Read();
        EXPECT_EQ(WrittenInOrder(data, prefixes[0]), kValues);
        EXPECT_EQ(WrittenInOrder(data, prefixes[1]), kValues);
    }
    EXPECT_TRUE(Temporaries().empty());
    EXPECT_FALSE(fs::exists(Dir.File("beside.reg.lock")));
    EXPECT_TRUE(fs::is_symlink(Dir.File("beside.reg")));
    int besideLinks = 0;
    for (const auto& entry : fs::directory_iterator(Dir.File("links"))) {
        EXPECT_TRUE(entry.is_symlink()) << entry.path();
        ++besideLinks;
    }
    EXPECT_EQ(besideLinks, 3);
}

// A writer killed at any moment leaves the file as it was before its change or after it: whole,
// readable, every earlier value kept. The hidden file it may leave goes at the next write.
TEST_F(RegistryWriters, KilledWriterLeavesTheOldFileOrTheNew) {
    TRegIniFile ini("Software\\Varnok\\");
    ini.WriteString("Stress", "Kept", "yes");
    std::mt19937 random(20240501);
    std::uniform_int_distribution<int> delay(0, 40);
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string prefix = "R" + std::to_string(round) + "-";
        const pid_t writer = StartWriter(prefix, 1000);
        ASSERT_NE(writer, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
        kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        TRegistryData data;
        ASSERT_NO_THROW(data = RegistryStore::Read());
        EXPECT_GE(WrittenInOrder(data, prefix), 0);
        EXPECT_EQ(ini.ReadString("Stress", "Kept", "lost"), "yes");
    }
    ini.WriteString("Stress", "Kept", "still");
    EXPECT_TRUE(Temporaries().empty());
}

// Only the hidden files of the store's own writers go, and only when the store is written.
TEST_F(RegistryWriters, StaleTemporariesGoWhenTheStoreIsNextWritten) {
    TRegIniFile ini("Software\\Varnok\\");
    ini.WriteString("QLXRPE", "SourceDir", "/data");
    const std::vector<std::string> stale = {".registry.reg.0123456789abcdef.tmp",
                                            ".registry.reg.ffffffff00000000.tmp"};
    const std::vector<std::string> others = {
        ".registry.reg.0123456789ABCDEF.tmp", ".registry.reg.0123456789abcde.tmp",
        ".registry.reg.0123456789abcdef.tmp~", ".other.reg.0123456789abcdef.tmp",
        "registry.reg.0123456789abcdef.tmp"};
    for (const std::string& name : stale) {
        Dir.Write(name, "half a file");
    }
    for (const std::string& name : others) {
        Dir.Write(name, "not ours");
    }
    EXPECT_EQ(ini.ReadString("QLXRPE", "SourceDir", "none"), "/data");
    ini.WriteString("QLXRPE", "SourceDir", "/data"); // unchanged: nothing is written
    for (const std::string& name : stale) {
        EXPECT_TRUE(std::filesystem::exists(Dir.File(name))) << name;
    }
    ini.WriteString("QLXRPE", "SourceDir", "/data/NSMA");
    for (const std::string& name : stale) {
        EXPECT_FALSE(std::filesystem::exists(Dir.File(name))) << name;
    }
    for (const std::string& name : others) {
        EXPECT_TRUE(std::filesystem::exists(Dir.File(name))) << name;
    }
}
