/*
 * Tests TRegistry against a store file in REGEDIT4 text that the fixture prepares. The tests cover
 * opening keys by relative and absolute paths, reading values by their stored type, writing, a key
 * removed by a second instance, the classes root, names that cannot be stored, and a store that is
 * not a regular file. RegistryError turns each registry failure into its message, so the tests
 * compare exact texts.
 */
#include "platform/registry/Registry.h"
#include "platform/sysutils/Exceptions.h"
#include "tests/platform/registry/RegistryFixture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The message of the registry error that Action raises, or "" when it raises none.
template <class F>
std::string RegistryError(F Action) {
    // Only ERegistryException is caught, so any other exception still reaches the test. A call
    // that returns normally gives "", which lets an expectation of "" assert that nothing was
    // raised.
    try {
        Action();
    } catch (const ERegistryException& e) {
        return e.Message();
    }
    return "";
}

} // namespace

using RegistryTest = RegistryFixture;

TEST_F(RegistryTest, OpeningWithoutCreateFindsOnlyWhatExists) {
    TRegistry reg;
    // With create false a missing key is not made, and the next check shows that the failed open
    // left the store without content.
    EXPECT_FALSE(reg.OpenKey("\\Software\\Varnok\\Common Files", false));
    EXPECT_FALSE(Dir.Read(StoreFile()).size() > 0) << "a failed open wrote the store";
    // No key is open yet, so the path starts at the root. The trailing backslash is dropped, and
    // CurrentPath has no leading separator.
    EXPECT_TRUE(reg.OpenKey("Software\\Varnok\\", true));
    EXPECT_EQ(reg.CurrentPath(), "Software\\Varnok");
    EXPECT_TRUE(reg.KeyExists("\\Software"));
    EXPECT_FALSE(reg.KeyExists("Common Files"));
    EXPECT_TRUE(reg.ValueExists("Path") == false);

    // A relative path starts at the open key, an absolute one at the root.
    EXPECT_TRUE(reg.OpenKey("QLXRPE", true));
    EXPECT_EQ(reg.CurrentPath(), "Software\\Varnok\\QLXRPE");
    EXPECT_TRUE(reg.OpenKey("\\Software", false));
    EXPECT_EQ(reg.CurrentPath(), "Software");
    reg.CloseKey();
    // Key names match whatever their case, so the mixed-case path finds the key made above. "\\"
    // alone opens the root, whose path is empty.
    EXPECT_TRUE(reg.OpenKey("software\\VARNOK\\qlxrpe", false));
    EXPECT_TRUE(reg.OpenKey("\\", false));
    EXPECT_EQ(reg.CurrentPath(), "");
}

TEST_F(RegistryTest, ReadingAStringFollowsTheStoredType) {
    // Each hex(n) line gives raw bytes with a type number, and dword gives a 32-bit value.
    WriteStore("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Varnok\\QLXRPE]\n"
               "\"Path\"=\"/opt/varnok/rpe/\"\n"
               "\"Empty\"=\"\"\n"
               "\"Cut\"=hex(1):61,62,00,63,00\n"
               "\"Expand\"=hex(2):24,48,4f,4d,45,2f,78,00\n"
               "\"Number\"=dword:00000001\n"
               "\"NoBytes\"=hex(4):\n"
               "\"Bytes\"=hex:01,02\n");
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\Software\\Varnok\\QLXRPE", false));
    EXPECT_EQ(reg.ReadString("path"), "/opt/varnok/rpe/");
    EXPECT_EQ(reg.ReadString("Empty"), "");
    EXPECT_EQ(reg.ReadString("Missing"), "");
    // Raw string bytes are read as text, and $HOME stays as written, so ReadString expands
    // nothing. NoBytes holds no bytes at all and reads as empty text instead of failing on its
    // type.
    EXPECT_EQ(reg.ReadString("Cut"), "ab");
    EXPECT_EQ(reg.ReadString("Expand"), "$HOME/x");
    EXPECT_EQ(reg.ReadString("NoBytes"), "");
    EXPECT_EQ(RegistryError([&] { reg.ReadString("Number"); }), "Invalid data type for 'Number'");
    EXPECT_EQ(RegistryError([&] { reg.ReadString("Bytes"); }), "Invalid data type for 'Bytes'");
    EXPECT_EQ(reg.GetDataType("Expand"), TRegDataType::rdExpandString);
    // The size counts the terminator: /opt/varnok/rpe/ has 16 characters, so the size is 17. A
    // missing value gives -1 instead of throwing.
    EXPECT_EQ(reg.GetDataSize("Path"), 17);
    EXPECT_EQ(reg.GetDataSize("Missing"), -1);
}

TEST_F(RegistryTest, ReadingAnIntegerNeedsADoubleWord) {
    WriteStore("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Varnok]\n"
               "\"Count\"=dword:fffffffe\n\"One\"=\"1\"\n\"Text\"=\"Software\"\n");
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("Software\\Varnok", false));
    // The double word is read as a signed 32-bit number: fffffffe is 4294967294 unsigned, which
    // wraps to -2. Any nonzero value reads as true.
    EXPECT_EQ(reg.ReadInteger("Count"), -2);
    EXPECT_TRUE(reg.ReadBool("Count"));
    // A string is never converted. One fails on its type, while Text and a missing value fail with
    // the message for data that cannot be fetched.
    EXPECT_EQ(RegistryError([&] { reg.ReadInteger("One"); }), "Invalid data type for 'One'");
    EXPECT_EQ(RegistryError([&] { reg.ReadInteger("Text"); }), "Failed to get data for 'Text'");
    EXPECT_EQ(RegistryError([&] { reg.ReadInteger("None"); }), "Failed to get data for 'None'");
}

TEST_F(RegistryTest, WritingKeepsTypesAndNeedsAnOpenWritableKey) {
    TRegistry reg;
    EXPECT_EQ(RegistryError([&] { reg.WriteString("Path", "x"); }),
              "Failed to set data for 'Path'");
    ASSERT_TRUE(reg.OpenKey("Software\\Varnok", true));
    reg.WriteString("Path", "/opt/x");
    reg.WriteInteger("Count", 3);
    reg.WriteBool("Flag", true);
    EXPECT_EQ(reg.ReadString("Path"), "/opt/x");
    EXPECT_EQ(reg.ReadInteger("Count"), 3);
    // WriteBool stores a double word just as WriteInteger does, and the store lists the values in
    // the order they were written.
    EXPECT_EQ(reg.GetDataType("Flag"), TRegDataType::rdInteger);
    EXPECT_NE(StoreText().find("\"Count\"=dword:00000003\n\"Flag\"=dword:00000001\n"),
              std::string::npos);

    TRegistry reader;
    // A read-only key reads what the other instance wrote but refuses writes. Opening a missing
    // key read-only fails instead of making it.
    ASSERT_TRUE(reader.OpenKeyReadOnly("Software\\Varnok"));
    EXPECT_EQ(reader.ReadString("Path"), "/opt/x");
    EXPECT_EQ(RegistryError([&] { reader.WriteString("Path", "y"); }),
              "Failed to set data for 'Path'");
    EXPECT_FALSE(reader.OpenKeyReadOnly("Software\\Nothing"));
}

TEST_F(RegistryTest, KeyRemovedByAnotherProgramTakesNoMoreValues) {
    TRegistry viewer;
    ASSERT_TRUE(viewer.OpenKey("Software\\Varnok", true));
    TRegistry other;
    // The second instance stands for another program. The key leaves the store at once, and
    // deleting it again reports false.
    EXPECT_TRUE(other.DeleteKey("Software\\Varnok"));
    EXPECT_FALSE(other.DeleteKey("Software\\Varnok"));
    // The first instance still has the key open but finds it gone. Reads give empty text, and
    // neither a write nor a subkey brings the key back, as the last check shows.
    EXPECT_EQ(viewer.ReadString("Path"), "");
    EXPECT_EQ(RegistryError([&] { viewer.WriteString("Path", "x"); }),
              "Failed to set data for 'Path'");
    EXPECT_EQ(RegistryError([&] { viewer.CreateKey("QLXRPE"); }), "Failed to create key QLXRPE");
    EXPECT_FALSE(other.KeyExists("Software\\Varnok"));
}

TEST_F(RegistryTest, FileAssociationGoesBelowTheClassesRoot) {
    TRegistry reg;
    // The chosen root names the store's sections. CreateKey makes each missing level, which is why
    // Shell and open appear as empty sections, and an empty value name is stored as @.
    reg.SetRootKey(HKEY_CLASSES_ROOT);
    reg.CreateKey(".zpt");
    ASSERT_TRUE(reg.OpenKey(".zpt", false));
    reg.WriteString("", "Varnok.File");
    reg.CloseKey();
    reg.CreateKey("Varnok.File\\Shell\\open\\command");
    ASSERT_TRUE(reg.OpenKey("Varnok.File", false));
    reg.WriteString("", "Varnok File Type");
    reg.CloseKey();
    ASSERT_TRUE(reg.OpenKey("Varnok.File\\Shell\\open\\command", false));
    reg.WriteString("", "/opt/varnok/rpe/QLX_RPE %1");
    EXPECT_EQ(StoreText(), "REGEDIT4\n\n"
                           "[HKEY_CLASSES_ROOT\\.zpt]\n@=\"Varnok.File\"\n\n"
                           "[HKEY_CLASSES_ROOT\\Varnok.File]\n@=\"Varnok File Type\"\n\n"
                           "[HKEY_CLASSES_ROOT\\Varnok.File\\Shell]\n\n"
                           "[HKEY_CLASSES_ROOT\\Varnok.File\\Shell\\open]\n\n"
                           "[HKEY_CLASSES_ROOT\\Varnok.File\\Shell\\open\\command]\n"
                           "@=\"/opt/varnok/rpe/QLX_RPE %1\"\n");
    // A fresh instance starts at the current-user root and sees nothing of the classes root.
    TRegistry user;
    EXPECT_FALSE(user.KeyExists(".zpt"));
}

TEST_F(RegistryTest, KeyNamesThatCannotBeStoredAreRefused) {
    TRegistry reg;
    // Key and value names holding a line break or carriage return are refused, so the store keeps
    // only the Software section.
    EXPECT_FALSE(reg.OpenKey("Software\nInjected]", true));
    EXPECT_EQ(RegistryError([&] { reg.CreateKey("a\rb"); }), "Failed to create key a\rb");
    ASSERT_TRUE(reg.OpenKey("Software", true));
    EXPECT_EQ(RegistryError([&] { reg.WriteString("two\nlines", "x"); }),
              "Failed to set data for 'two\nlines'");
    EXPECT_EQ(StoreText(), "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software]\n");
}

TEST_F(RegistryTest, AStoreThatIsNoFileIsRefusedAtOnceAndLeftAsItIs) {
    // A pipe would keep the read waiting for a writer for ever.
    ASSERT_EQ(mkfifo(StoreFile().c_str(), 0600), 0);
    TRegistry reg;
    // The open fails at once, with or without create, and names the file type. lstat then shows
    // the pipe was not replaced by a regular file.
    EXPECT_EQ(RegistryError([&] { reg.OpenKey("Software\\Varnok", false); }),
              "The registry file " + StoreFile() +
                  " cannot be read: Is a named pipe, not a regular file");
    EXPECT_EQ(RegistryError([&] { reg.OpenKey("Software\\Varnok", true); }),
              "The registry file " + StoreFile() +
                  " cannot be read: Is a named pipe, not a regular file");
    struct stat info {};
    ASSERT_EQ(lstat(StoreFile().c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}
