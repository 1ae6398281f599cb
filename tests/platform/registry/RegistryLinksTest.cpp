// The store reached through symbolic links: a write goes where the links lead, also when the file
// there is still missing, and leaves every link a link.

#include "platform/registry/RegIniFile.h"
#include "platform/sysutils/Exceptions.h"
#include "tests/platform/registry/RegistryFixture.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The target a link names; "" when Name is no link.
std::string LinkTarget(const std::string& Name) {
    std::error_code noLink;
    return fs::read_symlink(Name, noLink).string();
}

} // namespace

using RegistryLinks = RegistryFixture;

TEST_F(RegistryLinks, AWriteGoesWhereTheLinksLeadAndTheLinksStay) {
    struct Case {
        const char* Label;
        // Links made in this order inside the case's folder "<n>/links": name and target, with
        // "@" standing for the case's folder.
        std::vector<std::pair<std::string, std::string>> Links;
        bool StoreExists;
    };
    const std::string writtenValue = "\"SourceDir\"=\"/data\"\n";
    const Case cases[] = {
        {"to the store", {{"registry.reg", "@/data/registry.reg"}}, true},
        {"to a missing store", {{"registry.reg", "@/data/registry.reg"}}, false},
        {"relative, to a missing store", {{"registry.reg", "../data/registry.reg"}}, false},
        {"a chain to a missing store",
         {{"last.reg", "../data/registry.reg"}, {"registry.reg", "last.reg"}},
         false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        const std::string folder = Dir.File(std::to_string(++n));
        fs::create_directories(folder + "/links");
        fs::create_directories(folder + "/data");
        if (c.StoreExists) {
            Dir.Write(std::to_string(n) + "/data/registry.reg", "REGEDIT4\n");
        }
        for (const auto& [name, target] : c.Links) {
            const std::string at = target[0] == '@' ? folder + target.substr(1) : target;
            fs::create_symlink(at, folder + "/links/" + name);
        }
        setenv("VARNOK_REGISTRY", (folder + "/links/registry.reg").c_str(), 1);

        TRegIniFile ini("Software\\Varnok\\");
        ini.WriteString("QLXRPE", "SourceDir", "/data");
        EXPECT_EQ(ini.ReadString("QLXRPE", "SourceDir", "none"), "/data");
        const std::string stored = TempDir::Read(folder + "/data/registry.reg");
        EXPECT_NE(stored.find(writtenValue), std::string::npos) << stored;
        // The links are as they were, with nothing beside them; the lock lies beside the data.
        for (const auto& [name, target] : c.Links) {
            const std::string at = target[0] == '@' ? folder + target.substr(1) : target;
            EXPECT_EQ(LinkTarget(folder + "/links/" + name), at) << name;
        }
        EXPECT_EQ(TempDir::Names(folder + "/links").size(), c.Links.size());
        EXPECT_EQ(TempDir::Names(folder + "/data"),
                  (std::vector<std::string>{"registry.reg", "registry.reg.lock"}));
    }
}

// A link into a folder that does not exist (or links in a circle) cannot be written: the write
// fails with a message that says why, and nothing is made or changed.
TEST_F(RegistryLinks, ALinkThatLeadsNowhereFailsAndChangesNothing) {
    struct Case {
        const char* Name;
        const char* Target;
        const char* Reason; // "@" stands for the test's folder
    };
    const Case cases[] = {
        {"into-missing.reg", "@/missing/registry.reg", "the folder @/missing does not exist"},
        {"relative-into-missing.reg", "missing/registry.reg",
         "the folder @/missing does not exist"},
        {"circle.reg", "circle.reg", "Too many levels of symbolic links"},
    };
    const auto expand = [&](std::string text) {
        if (const size_t at = text.find('@'); at != std::string::npos) {
            text.replace(at, 1, Dir.Path());
        }
        return text;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::create_symlink(expand(c.Target), Dir.File(c.Name));
        setenv("VARNOK_REGISTRY", Dir.File(c.Name).c_str(), 1);
        std::string message;
        try {
            TRegIniFile ini("Software\\Varnok\\");
            ini.WriteString("QLXRPE", "SourceDir", "/data");
        } catch (const ERegistryException& e) {
            message = e.Message();
        }
        EXPECT_NE(message.find("The registry file " + Dir.File(c.Name) + " cannot be "),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find(expand(c.Reason)), std::string::npos) << message;
        EXPECT_EQ(LinkTarget(Dir.File(c.Name)), expand(c.Target));
        EXPECT_EQ(TempDir::Names(Dir.Path()), std::vector<std::string>{c.Name});
        fs::remove(Dir.File(c.Name));
    }
}
