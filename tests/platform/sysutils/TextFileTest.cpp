#include "platform/sysutils/TextFile.h"
#include "platform/sysutils/Exceptions.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The lines a reader gives until Eof, then one more read past the end.
std::vector<std::string> ReadAll(const std::string& file) {
    TTextFileReader reader(file);
    std::vector<std::string> lines;
    while (!reader.Eof()) {
        lines.push_back(reader.ReadLn());
    }
    lines.push_back("<" + reader.ReadLn() + ">");
    return lines;
}

} // namespace

TEST(TextFile, PatternFileLineRules) {
    TempDir dir;
    const struct {
        std::string Bytes;
        std::vector<std::string> Lines;
    } cases[] = {
        {"MODNUM:,QZT10-47\r\nNUPOIN:,2\r\n", {"MODNUM:,QZT10-47", "NUPOIN:,2", "<>"}},
        {"a\rb\r\n", {"a", "b", "<>"}},
        {"a\nb\r\nc", {"a\nb", "c", "<>"}},
        {"a\r\n\r\nb", {"a", "", "b", "<>"}},
        {"a\r\n\x1A"
         "b\r\n",
         {"a", "<>"}},
        {"a\x1A"
         "b",
         {"a", "<>"}},
        {"\r\n\n", {"", "\n", "<>"}},
        {"", {"<>"}},
        {std::string(70000, 'x') + "\r\ny", {std::string(70000, 'x'), "y", "<>"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadAll(dir.Write("p.zpt", c.Bytes)), c.Lines) << c.Bytes.substr(0, 20);
    }
}

TEST(TextFile, OpeningFailuresAreInputOutputErrors) {
    TempDir dir;
    const struct {
        std::string Name;
        const char* Message;
        int Code;
    } cases[] = {
        {dir.File("none.zpt"), "File not found", 2},
        {dir.File("none/a.zpt"), "File not found", 2},
        {dir.Write("plain", "x") + "/a.zpt", "Invalid filename", 3},
        {dir.Path(), "File access denied", 5},
        {"", "File not found", 2},
    };
    for (const auto& c : cases) {
        try {
            TTextFileReader reader(c.Name);
            ADD_FAILURE() << c.Name;
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.Message(), c.Message) << c.Name;
            EXPECT_EQ(e.ErrorCode(), c.Code) << c.Name;
        }
    }
}
