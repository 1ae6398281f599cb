/*
 * Checks the section-and-value layer over the registry against the fixture's store file. Opening a
 * path creates its key and the parents above it. Reads fall back to the default only when a
 * section or value is missing. Booleans and integers are written as string values. Settings
 * persist through the file into a later object.
 */
#include "platform/registry/RegIniFile.h"
#include "platform/sysutils/Exceptions.h"
#include "tests/platform/registry/RegistryFixture.h"

#include <gtest/gtest.h>

using RegIniFileTest = RegistryFixture;

TEST_F(RegIniFileTest, OpensItsKeyAndMakesItWhenMissing) {
    TRegIniFile ini("Software\\Varnok\\");
    // The trailing backslash is dropped, and the store gets the parent key before the key itself.
    EXPECT_EQ(ini.CurrentPath(), "Software\\Varnok");
    EXPECT_EQ(StoreText(), "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software]\n\n"
                           "[HKEY_CURRENT_USER\\Software\\Varnok]\n");
}

TEST_F(RegIniFileTest, MissingSectionsAndValuesGiveTheDefaultButEmptyValuesDoNot) {
    WriteStore("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Varnok\\QLXRPE]\n"
               "\"SourceDir\"=\"\"\n\"JPGfiles\"=\"/exports/jpg\"\n\"PenColor\"=dword:1\n");
    TRegIniFile ini("Software\\Varnok\\");
    // An existing empty string comes back as is rather than as the default, and value names match
    // regardless of case.
    EXPECT_EQ(ini.ReadString("QLXRPE", "SourceDir", "/opt/NSMAdata"), "");
    EXPECT_EQ(ini.ReadString("QLXRPE", "jpgfiles", "/opt/JPG"), "/exports/jpg");
    EXPECT_EQ(ini.ReadString("QLXRPE", "GIFfiles", "/opt/GIF"), "/opt/GIF");
    EXPECT_EQ(ini.ReadString("Common Files", "Path", "/opt/"), "/opt/");
    // PenColor is a double word, while ReadBool reads a string, so the type mismatch throws.
    try {
        ini.ReadBool("QLXRPE", "PenColor", false);
        FAIL() << "a double word was read as a string";
    } catch (const ERegistryException& e) {
        EXPECT_EQ(e.Message(), "Invalid data type for 'PenColor'");
    }
}

TEST_F(RegIniFileTest, BooleansAreStoredAsZeroOrOneAndReadAsIntegerText) {
    TRegIniFile ini("Software\\Varnok\\");
    ini.WriteBool("QLXRPE", "Associated", true);
    ini.WriteBool("QLXRPE", "MakeGIF", false);
    ini.WriteInteger("QLXRPE", "Count", -3);
    EXPECT_NE(StoreText().find("[HKEY_CURRENT_USER\\Software\\Varnok\\QLXRPE]\n"
                               "\"Associated\"=\"1\"\n\"MakeGIF\"=\"0\"\n\"Count\"=\"-3\"\n"),
              std::string::npos);
    EXPECT_EQ(ini.ReadInteger("QLXRPE", "Count", 0), -3);

    // Each case writes PrintPause and reads it with both defaults. Text that parses as an integer
    // gives true when it is nonzero; such text includes 2, -1, a $ hex form and a leading space.
    // Text that does not parse gives the default; examples are a trailing space or empty text.
    const struct {
        const char* Stored;  // nullptr: no such value
        bool Expected;       // with the default false; the default true gives the same unless
        bool FollowsDefault; // the text is no integer
    } cases[] = {
        {"1", true, false},  {"0", false, false},    {"2", true, false},   {"$1", true, false},
        {"-1", true, false}, {" 1", true, false},    {"yes", false, true}, {"", false, true},
        {"1 ", false, true}, {nullptr, false, true},
    };
    for (const auto& c : cases) {
        TRegIniFile settings("Software\\Varnok\\");
        if (c.Stored != nullptr) {
            settings.WriteString("QLXRPE", "PrintPause", c.Stored);
        } else {
            // The missing case deletes the value that the earlier cases left behind.
            TRegistry reg;
            reg.OpenKey("Software\\Varnok\\QLXRPE", false);
            reg.DeleteValue("PrintPause");
        }
        const char* label = c.Stored != nullptr ? c.Stored : "(missing)";
        EXPECT_EQ(settings.ReadBool("QLXRPE", "PrintPause", false), c.Expected) << label;
        EXPECT_EQ(settings.ReadBool("QLXRPE", "PrintPause", true),
                  c.FollowsDefault ? true : c.Expected)
            << label;
    }
}

TEST_F(RegIniFileTest, WritingMakesTheSectionAndSettingsReadBackInTheNextRun) {
    {
        TRegIniFile ini("Software\\Varnok\\");
        ini.WriteString("QLXRPE", "SourceDir", "/data/NSMA data");
        ini.WriteBool("QLXRPE", "PrintGraph", true);
    }
    // A new object in a later scope reads from the file, and the path without a trailing backslash
    // names the same key.
    TRegIniFile next("Software\\Varnok");
    EXPECT_EQ(next.ReadString("QLXRPE", "SourceDir", "x"), "/data/NSMA data");
    EXPECT_TRUE(next.ReadBool("QLXRPE", "PrintGraph", false));
    // Opened for reading only, so a write throws.
    TRegIniFile reader("Software\\Varnok", KEY_READ);
    EXPECT_THROW(reader.WriteString("QLXRPE", "SourceDir", "y"), ERegistryException);
}
