/*
 * Checks the parsing and writing of registry editor export text, the store file that registry
 * calls read, and where that file lives. Parse takes the text and a file name that appears in its
 * error messages, and builds keys whose values keep a type and raw bytes. Serialize writes text
 * that parses back to the same text. RegistryStore::Current hands back the parsed store and reuses
 * it while the file's path and bytes stay the same. A write updates both the file and that parsed
 * store.
 */
#include "platform/registry/RegistryData.h"
#include "platform/registry/RegIniFile.h"
#include "platform/registry/RegistryStore.h"
#include "platform/sysutils/Exceptions.h"
#include "tests/platform/registry/RegistryFixture.h"

#include <gtest/gtest.h>

namespace {

// Covers a comment line, escaped quotes and backslashes, and a hex list continued onto the next
// line by a trailing backslash. It also covers an expandable string as hex(2), the default value
// written as @, and a second root key.
const char* const kExport = "REGEDIT4\n"
                            "\n"
                            "; written by hand\n"
                            "[HKEY_CURRENT_USER\\Software\\Varnok\\Common Files]\n"
                            "\"Path\"=\"/opt/varnok/common/\"\n"
                            "\n"
                            "[HKEY_CURRENT_USER\\Software\\Varnok\\QLXRPE]\n"
                            "\"Associated\"=\"1\"\n"
                            "\"Count\"=dword:00000003\n"
                            "\"Quote\"=\"say \\\"hi\\\" C:\\\\dir\"\n"
                            "\"Bytes\"=hex:01,ff,\\\n"
                            "  10\n"
                            "\"Where\"=hex(2):25,48,4f,4d,45,25,00\n"
                            "@=\"default\"\n"
                            "\n"
                            "[HKEY_CLASSES_ROOT\\.zpt]\n"
                            "@=\"Varnok.File\"\n";

} // namespace

TEST(RegistryData, ReadsTheRegistryEditorsExportFormat) {
    const TRegistryData data = TRegistryData::Parse(kExport, "registry.reg");
    // Key paths, including the root, match regardless of case.
    const TRegKey* key = data.FindKey("hkey_current_user\\SOFTWARE\\varnok\\qlxrpe");
    ASSERT_NE(key, nullptr);
    // String data keeps its terminating zero byte, so the text 1 is two bytes.
    EXPECT_EQ(key->FindValue("associated")->Data, std::string("1\0", 2));
    EXPECT_EQ(key->FindValue("Count")->Type, REG_DWORD);
    // A dword is four bytes with the lowest byte first: 3 becomes 03 00 00 00.
    EXPECT_EQ(key->FindValue("Count")->Data, std::string("\x03\0\0\0", 4));
    // The escaped quotes and the doubled backslash are decoded and the zero byte is added, 16
    // bytes in all.
    EXPECT_EQ(key->FindValue("Quote")->Data, std::string("say \"hi\" C:\\dir\0", 16));
    // The byte on the continuation line joins the ones before it.
    EXPECT_EQ(key->FindValue("Bytes")->Data, "\x01\xff\x10");
    EXPECT_EQ(key->FindValue("Where")->Type, REG_EXPAND_SZ);
    // The empty name finds the default value written as @.
    EXPECT_EQ(key->FindValue("")->Data, std::string("default\0", 8));
    // A parent key absent from the text exists because a key below it was read.
    EXPECT_NE(data.FindKey("HKEY_CURRENT_USER\\Software"), nullptr);
    // Subkey names come back in the spelling of the text.
    EXPECT_EQ(data.SubKeyNames("HKEY_CURRENT_USER\\Software\\Varnok"),
              (std::vector<std::string>{"Common Files", "QLXRPE"}));
}

TEST(RegistryData, WritesWhatItReadsBack) {
    TRegistryData data = TRegistryData::Parse(kExport, "registry.reg");
    TRegKey& key = data.CreateKey("HKEY_CURRENT_USER\\Software\\Varnok\\Odd");
    // A string holding a carriage return and line feed is written as hex(1) bytes, as checked
    // below, rather than as quoted text.
    key.SetValue("Lines", REG_SZ, std::string("a\r\nb\0", 5));
    key.SetValue("Long", REG_BINARY, std::string(100, '\x5a'));
    // An empty REG_SZ has no zero byte, and it must come back with both its type and its empty
    // data.
    key.SetValue("Empty", REG_SZ, "");
    const std::string text = data.Serialize();
    EXPECT_NE(text.find("[HKEY_CLASSES_ROOT\\.zpt]\n@=\"Varnok.File\"\n"), std::string::npos);
    EXPECT_NE(text.find("\"Count\"=dword:00000003\n"), std::string::npos);
    EXPECT_NE(text.find("\"Quote\"=\"say \\\"hi\\\" C:\\\\dir\"\n"), std::string::npos);
    EXPECT_NE(text.find("\"Lines\"=hex(1):61,0d,0a,62,00\n"), std::string::npos);
    // rfind from position 0 can only match at the start, so this checks that the text begins with
    // the header.
    EXPECT_EQ(text.rfind("REGEDIT4\n", 0), 0u);

    const TRegistryData back = TRegistryData::Parse(text, "registry.reg");
    // Serializing the parsed text again must give identical text.
    EXPECT_EQ(back.Serialize(), text);
    const TRegKey* odd = back.FindKey("HKEY_CURRENT_USER\\Software\\Varnok\\Odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->FindValue("Lines")->Data, std::string("a\r\nb\0", 5));
    EXPECT_EQ(odd->FindValue("Long")->Data, std::string(100, '\x5a'));
    EXPECT_EQ(odd->FindValue("Empty")->Type, REG_SZ);
    EXPECT_EQ(odd->FindValue("Empty")->Data, "");
}

// A key keeps the spelling it was first given, and the keys below it take that spelling, so that
// a save puts every key after its parent and the text it writes reads back into the same text.
TEST(RegistryData, KeysKeepTheSpellingTheyWereFirstGiven) {
    const struct {
        const char* Read;
        const char* Written;
    } cases[] = {
        {"REGEDIT4\n[HKEY_CURRENT_USER\\software\\a]\n[HKEY_CURRENT_USER\\Software\\b]\n",
         "REGEDIT4\n\n[HKEY_CURRENT_USER\\software]\n\n[HKEY_CURRENT_USER\\software\\a]\n\n"
         "[HKEY_CURRENT_USER\\software\\b]\n"},
        {"REGEDIT4\n[hkey_current_user\\Software\\B\\c]\n\"X\"=\"0\"\n"
         "[HKEY_CURRENT_USER\\SOFTWARE\\a]\n[HKEY_CURRENT_USER\\software\\b\\C]\n\"x\"=\"1\"\n",
         "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software]\n\n[HKEY_CURRENT_USER\\Software\\a]\n\n"
         "[HKEY_CURRENT_USER\\Software\\B]\n\n[HKEY_CURRENT_USER\\Software\\B\\c]\n\"X\"=\"1\"\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Read);
        // In the second case the root is written in capitals. The later spellings SOFTWARE,
        // software\b\C and x give way to the first ones. The value 1 replaces 0 under the name X.
        // Keys are ordered ignoring case, so a comes before B.
        const std::string saved = TRegistryData::Parse(c.Read, "r").Serialize();
        EXPECT_EQ(saved, c.Written);
        EXPECT_EQ(TRegistryData::Parse(saved, "r").Serialize(), saved);
    }
    TRegistryData data;
    data.CreateKey("HKEY_CURRENT_USER\\Software\\Varnok");
    EXPECT_EQ(data.CreateKey("hkey_current_user\\SOFTWARE\\varnok\\QLXRPE").Path,
              "HKEY_CURRENT_USER\\Software\\Varnok\\QLXRPE");
    // A path without a root key is refused.
    EXPECT_THROW(data.CreateKey("Software\\Varnok"), ERegistryException);
}

TEST(RegistryData, DamagedFilesAreReportedWithTheirLine) {
    // Rejected in turn: a different header, an unclosed key, a key with no root, a key deletion,
    // an unclosed name, a missing equals sign, a dword over eight hex digits, a bad hex digit, a
    // hex list continued past the end, a value deletion and an unquoted name.
    const struct {
        const char* Text;
        int Line;
    } cases[] = {
        {"Windows Registry Editor Version 5.00\n", 1},
        {"\n\nREGEDIT4\n\"Path\"=\"x\"\n", 4},
        {"REGEDIT4\n[HKEY_CURRENT_USER\\Software\n", 2},
        {"REGEDIT4\n[Software\\Varnok]\n", 2},
        {"REGEDIT4\n[-HKEY_CURRENT_USER\\Software]\n", 2},
        {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"Path\"=\"unclosed\n", 3},
        {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"Path\"\"x\"\n", 3},
        {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"N\"=dword:123456789\n", 3},
        {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"N\"=hex:1g\n", 3},
        {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"N\"=hex:01,\\\n", 3},
        {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"N\"=-\n", 3},
        {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\nPath=x\n", 3},
    };
    // Each message must start with the file name and the faulty line. Blank lines count, so a
    // value before any key in the fourth line is reported at 4. A continued hex list at the end of
    // the text is reported at the value's own line.
    for (const auto& c : cases) {
        try {
            TRegistryData::Parse(c.Text, "/home/u/registry.reg");
            ADD_FAILURE() << c.Text;
        } catch (const ERegistryException& e) {
            EXPECT_EQ(
                e.Message().rfind("The registry file /home/u/registry.reg is damaged at line " +
                                      std::to_string(c.Line) + ": ",
                                  0),
                0u)
                << e.Message();
        }
    }
    // Empty or whitespace-only text parses without error, as does text with a UTF-8 byte order
    // mark and CRLF line ends.
    EXPECT_NO_THROW(TRegistryData::Parse("", "r"));
    EXPECT_NO_THROW(TRegistryData::Parse(" \r\n\n", "r"));
    EXPECT_NO_THROW(TRegistryData::Parse("\xEF\xBB\xBFREGEDIT4\r\n\r\n[HKEY_USERS\\x]\r\n", "r"));
}

using RegistryStoreTest = RegistryFixture;

TEST_F(RegistryStoreTest, LivesWhereTheEnvironmentSays) {
    EXPECT_EQ(RegistryStore::FileName(), StoreFile());
    // The fixture's VARNOK_REGISTRY wins; without it XDG_CONFIG_HOME is used. An empty
    // XDG_CONFIG_HOME counts as unset, which leaves HOME/.config.
    unsetenv("VARNOK_REGISTRY");
    setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(RegistryStore::FileName(), "/cfg/varnok/registry.reg");
    setenv("XDG_CONFIG_HOME", "", 1);
    setenv("HOME", "/home/u", 1);
    EXPECT_EQ(RegistryStore::FileName(), "/home/u/.config/varnok/registry.reg");
}

TEST_F(RegistryStoreTest, FirstChangeMakesTheFolderAndTheFile) {
    // The first write makes the missing folders on the way to the store and also writes the parent
    // keys.
    setenv("VARNOK_REGISTRY", Dir.File("deep/er/registry.reg").c_str(), 1);
    TRegIniFile ini("Software\\Varnok\\");
    ini.WriteString("QLXRPE", "SourceDir", "/data");
    EXPECT_EQ(TempDir::Read(Dir.File("deep/er/registry.reg")),
              "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software]\n\n"
              "[HKEY_CURRENT_USER\\Software\\Varnok]\n\n"
              "[HKEY_CURRENT_USER\\Software\\Varnok\\QLXRPE]\n\"SourceDir\"=\"/data\"\n");
}

TEST_F(RegistryStoreTest, DamagedFileIsReportedAndNeverOverwritten) {
    const std::string damaged = "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Varnok\n\"Path\"=\"x\"\n";
    WriteStore(damaged);
    TRegistry reg;
    // Opening fails with the parser's message, and the later calls below fail the same way. The
    // file keeps its damaged bytes.
    try {
        reg.OpenKey("Software\\Varnok", true);
        FAIL() << "a damaged store was accepted";
    } catch (const ERegistryException& e) {
        EXPECT_EQ(e.Message(), "The registry file " + StoreFile() +
                                   " is damaged at line 2: a key line must be a key path in "
                                   "square brackets");
    }
    EXPECT_THROW(reg.KeyExists("Software"), ERegistryException);
    EXPECT_THROW(TRegIniFile("Software\\Varnok\\"), ERegistryException);
    EXPECT_EQ(StoreText(), damaged);
}

// Every registry call reads the store; the file is parsed again only when its bytes changed, or
// when the store is another file.
TEST_F(RegistryStoreTest, FileReadUnchangedIsNotParsedAgain) {
    const std::string text = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software]\n\"Path\"=\"/a\"\n";
    WriteStore(text);
    // Equal results mean the same parsed store was handed back without a new parse.
    const auto first = RegistryStore::Current();
    EXPECT_EQ(RegistryStore::Current(), first);
    const std::string other = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software]\n\"Path\"=\"/b\"\n";
    WriteStore(other);
    const auto changed = RegistryStore::Current();
    EXPECT_NE(changed, first);
    EXPECT_EQ(changed->FindKey("HKEY_CURRENT_USER\\Software")->FindValue("Path")->Data,
              std::string("/b\0", 3));
    // The earlier result still holds the earlier data after the store changed.
    EXPECT_EQ(first->FindKey("HKEY_CURRENT_USER\\Software")->FindValue("Path")->Data,
              std::string("/a\0", 3));

    // Another file of the same bytes, and a damaged one there, are each read for themselves.
    setenv("VARNOK_REGISTRY", Dir.Write("other.reg", other).c_str(), 1);
    // The same bytes in another file still give a new object.
    EXPECT_NE(RegistryStore::Current(), changed);
    Dir.Write("damaged.reg", "REGEDIT4\n[HKEY_CURRENT_USER\\Software\n");
    setenv("VARNOK_REGISTRY", Dir.File("damaged.reg").c_str(), 1);
    EXPECT_THROW(RegistryStore::Current(), ERegistryException);

    // What a change writes is what the next read finds, without reading it anew.
    setenv("VARNOK_REGISTRY", StoreFile().c_str(), 1);
    TRegIniFile ini("Software\\");
    ini.WriteString("QLXRPE", "Path", "/c");
    // After a write, Current returns the written store twice without parsing it again, and it
    // serializes to exactly the file's text.
    const auto written = RegistryStore::Current();
    EXPECT_EQ(RegistryStore::Current(), written);
    EXPECT_EQ(ini.ReadString("QLXRPE", "Path", ""), "/c");
    EXPECT_EQ(written->Serialize(), StoreText());
}

TEST_F(RegistryStoreTest, StoreThatIsAFolderIsReported) {
    // Writing a file inside registry.reg makes registry.reg a folder, so both reading and creating
    // keys fail.
    Dir.Write("registry.reg/inside", "");
    TRegistry reg;
    EXPECT_THROW(reg.KeyExists("Software"), ERegistryException);
    EXPECT_THROW(reg.CreateKey("Software"), ERegistryException);
}
