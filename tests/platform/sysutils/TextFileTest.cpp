/*
 * Reads pattern files line by line through TTextFileReader and checks how it splits lines, where
 * it stops, the longest line it takes and how opening fails. ReadAll drives a reader to its end by
 * ReadLn or by ReadLnView and compares both with the same expected lines. Each test writes its
 * files into a fresh TempDir. The line bound is 65536 characters: 65536 still reads, 65537 raises
 * "Line too long". Names that are no regular file fail at opening, unless they are opened as
 * Listed, when they read at once to an end or to the bound.
 */
#include "platform/sysutils/TextFile.h"
#include "platform/sysutils/Exceptions.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vector>

namespace {

// The lines a reader gives until Eof, then one more read past the end; as strings or as views.
std::vector<std::string> ReadAll(const std::string& file, bool asViews = false) {
    TTextFileReader reader(file);
    // ReadLnView's view is copied into a string at once, so both ways of reading give the same
    // kind of list to compare.
    const auto next = [&] { return asViews ? std::string(reader.ReadLnView()) : reader.ReadLn(); };
    std::vector<std::string> lines;
    while (!reader.Eof()) {
        lines.push_back(next());
    }
    // The read past the end is wrapped in angle brackets, so an empty result shows as "<>" and
    // cannot be mistaken for an empty last line.
    lines.push_back("<" + next() + ">");
    return lines;
}

} // namespace

// CR, LF and CRLF each end a line, LF then CR is two ends, and a 0x1A byte ends the file even with
// more text after it.
TEST(TextFile, PatternFileLineRules) {
    TempDir dir;
    const struct {
        std::string Bytes;
        std::vector<std::string> Lines;
    } cases[] = {
        {"MODNUM:,QZT10-47\r\nNUPOIN:,2\r\n", {"MODNUM:,QZT10-47", "NUPOIN:,2", "<>"}},
        {"a\rb\r\n", {"a", "b", "<>"}},
        {"a\nb\r\nc", {"a", "b", "c", "<>"}},
        {"a\n\rb\n", {"a", "", "b", "<>"}},
        {"a\r\n\r\nb", {"a", "", "b", "<>"}},
        {"a\r\n\x1A"
         "b\r\n",
         {"a", "<>"}},
        {"a\x1A"
         "b",
         {"a", "<>"}},
        {"\r\n\n", {"", "", "<>"}},
        {"a\r\nbb\rccc\nd\r\r\ne\x1A\r\n", {"a", "bb", "ccc", "d", "", "e", "<>"}},
        {"", {"<>"}},
        // A carriage return at the end of one block, its line feed at the start of the next.
        {std::string(4095, 'x') + "\r\ny", {std::string(4095, 'x'), "y", "<>"}},
        {std::string(4094, 'x') + "\r\n" + std::string(65535, 'y') + "\r\nz",
         {std::string(4094, 'x'), std::string(65535, 'y'), "z", "<>"}},
        {std::string(65535, 'x') + "\r\ny", {std::string(65535, 'x'), "y", "<>"}},
        {std::string(65536, 'x') + "\ny", {std::string(65536, 'x'), "y", "<>"}},
        {std::string(65536, 'x') + "\r\n\x1A\r\n", {std::string(65536, 'x'), "<>"}},
    };
    for (const auto& c : cases) {
        const std::string file = dir.Write("p.zpt", c.Bytes);
        // Only the first 20 bytes go into the failure message, so the cases of 65536 characters
        // stay readable.
        EXPECT_EQ(ReadAll(file), c.Lines) << c.Bytes.substr(0, 20);
        EXPECT_EQ(ReadAll(file, true), c.Lines) << "as views: " << c.Bytes.substr(0, 20);
    }
}

TEST(TextFile, ALineBeyondTheBoundFailsInsteadOfGrowing) {
    TempDir dir;
    // 65537 characters is one past the longest line the rules test reads whole.
    TTextFileReader reader(dir.Write("long.zpt", "a\r\n" + std::string(65537, 'x') + "\r\n"));
    EXPECT_EQ(reader.ReadLn(), "a");
    try {
        reader.ReadLn();
        ADD_FAILURE() << "the long line was read";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.Message(), "Line too long");
    }
}

TEST(TextFile, OpeningFailuresAreInputOutputErrors) {
    TempDir dir;
    // A named pipe with no writer; opening it must fail at once and not block the test.
    ASSERT_EQ(mkfifo(dir.File("pipe.zpt").c_str(), 0600), 0);
    const struct {
        std::string Name;
        const char* Message;
        int Code;
    } cases[] = {
        {dir.File("none.zpt"), "File not found", 2},
        {dir.File("none/a.zpt"), "File not found", 2},
        {dir.Write("plain", "x") + "/a.zpt", "Invalid filename", 3},
        {dir.Path(), "File access denied", 5},
        // A pipe is refused at once instead of waiting for a writer; a device is no file.
        {dir.File("pipe.zpt"), "File access denied", 5},
        {"/dev/zero", "File access denied", 5},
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

TEST(TextFile, AListedNameThatCameToBeAPipeOrADeviceIsReadWithoutWaitingOrGrowing) {
    TempDir dir;
    ASSERT_EQ(mkfifo(dir.File("pipe.zpt").c_str(), 0600), 0);
    // Opened as Listed, a pipe without a writer gives one empty line and is then at its end.
    TTextFileReader pipe(dir.File("pipe.zpt"), TFileCheck::Listed);
    EXPECT_EQ(pipe.ReadLn(), "");
    EXPECT_TRUE(pipe.Eof());

    // /dev/zero never ends a line, so the reader must fail at the bound rather than keep reading.
    TTextFileReader zeros("/dev/zero", TFileCheck::Listed);
    try {
        zeros.ReadLn();
        ADD_FAILURE() << "a line of zeros without end was read";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.Message(), "Line too long");
    }
}
