// The rebuild of FileIndx.dat from the pattern files' headers.

#include "platform/classes/Streams.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Screen.h"
#include "platform/sysutils/FormatSettings.h"
#include "rpeviewer/IndexFileForm.h"
#include "rpeviewer/IndexRecord.h"
#include "rpeviewer/LeftOutFiles.h"
#include "rpeviewer/MainUnit.h"
#include "rpeviewer/RefreshForm.h"
#include "tests/rpeviewer/ViewerFixture.h"
#include "tests/support/EncodedText.h"
#include "tests/support/WithoutRootAccess.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// The exact notice expected when a folder gives no pattern files.
constexpr const char* SNoDataFiles = "No NSMA data files were found in this directory";

// Resolves a path under VARNOK_SOURCE_DIR, so the sample data is read where it lies in the source
// tree.
std::string SourceFile(const std::string& Relative) {
    return std::string(VARNOK_SOURCE_DIR) + "/" + Relative;
}

class RebuildIndex : public ViewerTest {
protected:
    void SetUp() override { MakeWindows(); }

    // Reads FileIndx.dat from the executable folder with ReadIndexRecord until it returns false,
    // keeping the records in the order they were written.
    std::vector<TIndexRecord> Records() const {
        std::vector<TIndexRecord> records;
        TFileStream stream(ExeDir() + "FileIndx.dat", fmOpenRead);
        TIndexRecord rec;
        while (ReadIndexRecord(stream, rec)) {
            records.push_back(rec);
        }
        return records;
    }
};

// The rebuild of the sample folder must reproduce both index files exactly. It shows the index
// display once, gives no notice and leaves Select->IndexStream null.
TEST_F(RebuildIndex, TheSampleDataFolderGivesTheSampleIndexFilesByteForByte) {
    Settings.SourceDir = SourceFile("sample/qlxrpe/NSMAdata");
    RefreshForm->RebuildIndex();

    EXPECT_EQ(ModalCaptions, std::vector<std::string>{"File Index Display"});
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(IndexBytes(), TempDir::Read(SourceFile("sample/qlxrpe/FileIndx.dat")));
    EXPECT_EQ(TextIndexBytes(), TempDir::Read(SourceFile("sample/pylora/Data/FileIndx.txt")));
    EXPECT_EQ(Select->IndexStream, nullptr) << "the caller opens the new index";
}

// Traced through record a: "  qzt10-47 " is trimmed and put in capitals. Its letters before the
// first digit give the series QZT and the digits give the size 10. LOWFRQ 10700 becomes 10.7, and
// the mid frequency is (10.7 + 11.7) / 2 = 11.2, written with three decimals. "MODNUM " with a
// trailing space and the line without a comma change nothing. notes.txt is passed over without a
// notice.
TEST_F(RebuildIndex, ReadsEachHeaderKeywordWithItsConversion) {
    WritePattern(
        "a-lower.zpt",
        With(With(With(With(With(With(TypicalHeader("  qzt10-47 ", "5189"), "DTDATA", "20010101"),
                                 "LOWFRQ", "10700"),
                            "HGHFRQ", "11700"),
                       "MDGAIN", "38.25 dBi"),
                  "MODNUM ", "IGNORED-1"),
             "no comma on this line", RawLine));
    WritePattern("b-short.zpt", With(Without(TypicalHeader("QFX6-59", "51234567"), "DESCR2"),
                                     "DTDATA", "null date"));
    WritePattern("c-a-name-of-twenty.zpt", TypicalHeader("QPL1-144", "1"));
    WritePattern(".hidden.zpt", TypicalHeader("QHIDDEN-1", "2"));
    WritePattern("d-no-points.zpt", Without(TypicalHeader("QNOEND-1", "3"), "NUPOIN"));
    WritePattern("e-month.zpt", With(TypicalHeader("UHX", "4"), "DTDATA", "20011301"));
    Dir.Write("data/notes.txt", "not a pattern file");

    RefreshForm->RebuildIndex();

    EXPECT_EQ(Messages(),
              std::vector<std::string>{"1 pattern file could not be read and was left out of the "
                                       "index:\r\nd-no-points.zpt: the file ends before its "
                                       "NUPOIN line"});
    // Hidden .hidden.zpt is skipped silently; d-no-points.zpt is named in the notice. Each of the
    // four records takes 380 bytes.
    const std::vector<TIndexRecord> records = Records();
    ASSERT_EQ(records.size(), 4u) << "hidden files and files without their points are left out";
    EXPECT_EQ(IndexBytes().size(), 4 * 380u);

    const TIndexRecord& a = records[0];
    EXPECT_EQ(a.FileName.Str(), "a-lower.zpt");
    EXPECT_EQ(a.ModNum.Str(), "QZT10-47");
    EXPECT_EQ(a.Series.Str(), "QZT");
    EXPECT_EQ(a.Size.Str(), "10");
    EXPECT_EQ(a.Polar.Str(), "Single");
    EXPECT_EQ(a.Date.Str(), "01 January 2001");
    EXPECT_EQ(a.RpeNum.Str(), "5189");
    EXPECT_EQ(a.LowFreq, 10.7);
    EXPECT_EQ(a.HighFreq, 11.7);
    EXPECT_EQ(a.FreqRange.Str(), "10.700-11.700");
    EXPECT_EQ(a.MidFreq.Str(), "11.200");
    EXPECT_EQ(a.Gain.Str(), "38.3");
    EXPECT_EQ(a.Feed.Str(), "RIGHT");
    EXPECT_EQ(a.Descr1.Str(), "Rev. A");
    EXPECT_EQ(a.Descr2.Str(), "10 ft (3.0 m) antenna, single polarized");

    const TIndexRecord& b = records[1];
    EXPECT_EQ(b.Polar.Str(), "Dual");
    EXPECT_EQ(b.Date.Str(), "null date");
    // The RPE number keeps only its first five characters, 51234567 becoming 51234, just as the
    // file name of record c is cut to 15 characters.
    EXPECT_EQ(b.RpeNum.Str(), "51234");
    EXPECT_EQ(b.FreqRange.Str(), " 5.925-6.425");
    EXPECT_EQ(b.MidFreq.Str(), "6.175");
    EXPECT_EQ(b.Descr2.Str(), "") << "nothing is left over from the file before";

    EXPECT_EQ(records[2].FileName.Str(), "c-a-name-of-twe");
    EXPECT_EQ(records[2].Size.Str(), "1");

    const TIndexRecord& e = records[3];
    EXPECT_EQ(e.Series.Str(), "UHX") << "a model number without hyphen or digit is all series";
    EXPECT_EQ(e.Size.Str(), "");
    EXPECT_EQ(e.Date.Str(), "20011301") << "a date without a month stays as written";
}

// The last character of the date is é: two bytes in UTF-8 and one in Windows-1252. The year, month
// and day are cut at characters, not bytes, so the day is "1é" in both. The formatted date keeps
// the bytes of its file's encoding.
TEST_F(RebuildIndex, ADateIsTakenApartAtWholeCharactersOfItsEncoding) {
    const QString date = QString::fromUtf8("1998011\u00e9");
    WritePattern("a-utf8.zpt", With(TypicalHeader("QZT10-47", "1"), "DTDATA",
                                    Encoded(date, TTextEncoding::Utf8)));
    WritePattern("b-1252.zpt", With(TypicalHeader("QZT10-47", "2"), "DTDATA",
                                    Encoded(date, TTextEncoding::Windows1252)));
    RefreshForm->RebuildIndex();
    const std::vector<TIndexRecord> records = Records();
    ASSERT_EQ(records.size(), 2u);
    const QString formatted = QString::fromUtf8("1\u00e9 January 1998");
    EXPECT_EQ(records[0].Date.Str(), Encoded(formatted, TTextEncoding::Utf8));
    EXPECT_EQ(records[1].Date.Str(), Encoded(formatted, TTextEncoding::Windows1252));
}

// The scope makes ',' the user's separator for this test. The file's " 5925.5 " is still read with
// a full stop, giving 5.9255. The ranges and gain are written with ',' as 5,926 and 43,2, and the
// mid frequency (5.9255 + 6.425) / 2 is written as 6,175.
TEST_F(RebuildIndex, NumbersAreReadWithAFullStopAndWrittenWithTheUsersSeparator) {
    const TDecimalSeparatorScope comma(',');
    WritePattern("a.zpt", With(TypicalHeader("QZT10-47", "1"), "LOWFRQ", " 5925.5 "));

    RefreshForm->RebuildIndex();

    EXPECT_EQ(FormatSettings.DecimalSeparator, ',');
    const std::vector<TIndexRecord> records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].FreqRange.Str(), " 5,926-6,425");
    EXPECT_EQ(records[0].MidFreq.Str(), "6,175");
    EXPECT_EQ(records[0].Gain.Str(), "43,2");
}

TEST_F(RebuildIndex, FilesThatCannotBeReadAreLeftOutAndNamedInOneNotice) {
    const TDecimalSeparatorScope comma(',');
    const struct {
        const char* Name;
        std::string Text;
        const char* Reason;
    } bad[] = {
        {"b-gain.zpt", PatternText(With(TypicalHeader("QB-1", "1"), "MDGAIN", "oops")),
         "'oops' is not a valid floating point value"},
        {"c-no-gain.zpt", PatternText(With(TypicalHeader("QC-1", "1"), "MDGAIN", "")),
         "'' is not a valid floating point value"},
        {"d-no-date.zpt", PatternText(With(TypicalHeader("QD-1", "1"), "DTDATA", "")),
         "'' is not a valid integer value"},
        {"e-date.zpt", PatternText(With(TypicalHeader("QE-1", "1"), "DTDATA", "1998xx05")),
         "'xx' is not a valid integer value"},
        {"f-long.zpt", "MODNUM:," + std::string(70000, 'Q') + "\r\nNUPOIN:,0\r\n", "Line too long"},
    };
    // The bad files are listed in name order, b to f, which is the order the notice is expected to
    // name them.
    for (const auto& b : bad) {
        Dir.Write(std::string("data/") + b.Name, b.Text);
    }
    // Good files around the bad ones, one with the line feeds of this platform alone.
    WritePattern("a-first.zpt", TypicalHeader("QA10-1", "1"));
    std::string lf = PatternText(TypicalHeader("QZ10-1", "2"));
    // Removing every carriage return leaves z-last.zpt with bare line feeds; it must still give a
    // full record.
    std::erase(lf, '\r');
    Dir.Write("data/z-last.zpt", lf);
    // Entries that are no regular files are passed over without a word, as hidden files are.
    ASSERT_EQ(mkfifo(Dir.File("data/p-pipe.zpt").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", Dir.File("data/q-zero.zpt"));
    std::filesystem::create_directory(Dir.File("data/r-folder.zpt"));

    RefreshForm->RebuildIndex();

    std::string notice = "5 pattern files could not be read and were left out of the index:";
    for (const auto& b : bad) {
        notice += std::string("\r\n") + b.Name + ": " + b.Reason;
    }
    EXPECT_EQ(Messages(), std::vector<std::string>{notice});
    EXPECT_EQ(ModalCaptions, std::vector<std::string>{"File Index Display"});
    const std::vector<TIndexRecord> records = Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].ModNum.Str(), "QA10-1");
    EXPECT_EQ(records[1].ModNum.Str(), "QZ10-1");
    EXPECT_EQ(records[1].Date.Str(), "05 March 1998");
    EXPECT_EQ(records[1].Gain.Str(), "43,2");
    EXPECT_EQ(records[1].Descr2.Str(), records[0].Descr2.Str());
    EXPECT_EQ(Screen->Cursor(), crDefault);
}

TEST_F(RebuildIndex, TheNoticeSaysWhatTheHeaderScanSawAsItWasWritten) {
    // Keywords in lower case, as some writers give them: the points line is not read as one.
    THeader lower = TypicalHeader("QL10-1", "1");
    // Only the keywords are put in lower case. The cast to unsigned char keeps std::tolower
    // defined for bytes above 127.
    for (auto& [keyword, value] : lower) {
        for (char& c : keyword) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    WritePattern("a-lower.zpt", lower);
    WritePattern("b-blank.zpt",
                 Without(With(TypicalHeader("QB10-1", "2"), "NUPOIN ", "2"), "NUPOIN"));
    WritePattern("c-none.zpt", Without(TypicalHeader("QC10-1", "3"), "NUPOIN"));
    // A value written in UTF-8, shown as the characters it is.
    WritePattern("d-utf8.zpt", With(TypicalHeader("QD10-1", "4"), "MDGAIN",
                                    "\xe2\x80\x90"
                                    "150"));

    RefreshForm->RebuildIndex();

    ASSERT_EQ(Messages().size(), 1u);
    // MessageBoxText gives the text the message box shows, with lines separated by \n. The bytes
    // E2 80 90 are the UTF-8 form of U+2010 and must appear as that one character. The two NUPOIN
    // notices quote the near-miss keyword the scan found.
    EXPECT_EQ(MessageBoxText(Messages()[0]).toStdString(),
              "4 pattern files could not be read and were left out of the index:\n"
              "a-lower.zpt: the file has no NUPOIN line, only \"nupoin\": header keywords must "
              "be written exactly, in capitals\n"
              "b-blank.zpt: the file has no NUPOIN line, only \"NUPOIN \": header keywords must "
              "be written exactly, in capitals\n"
              "c-none.zpt: the file ends before its NUPOIN line\n"
              "d-utf8.zpt: '\u2010150' is not a valid floating point value");
}

TEST_F(RebuildIndex, AFolderWithoutPatternFilesIsReportedAndLeavesAnEmptyIndex) {
    struct TCase {
        const char* Name;
        std::string Folder;
    };
    // A folder named x.zpt, a hidden .x.zpt and a FIFO named x.zpt must all count as no pattern
    // files.
    std::filesystem::create_directories(Dir.File("empty"));
    std::filesystem::create_directories(Dir.File("folder/x.zpt"));
    Dir.Write("other/readme.txt", "no patterns here");
    Dir.Write("hidden/.x.zpt", PatternText(TypicalHeader("QZT10-47", "1")));
    std::filesystem::create_directories(Dir.File("pipe"));
    ASSERT_EQ(mkfifo(Dir.File("pipe/x.zpt").c_str(), 0600), 0);
    const TCase cases[] = {
        {"empty folder", Dir.File("empty")},
        {"only other files", Dir.File("other")},
        {"a folder named like a pattern file", Dir.File("folder")},
        {"a hidden pattern file", Dir.File("hidden")},
        {"a pipe named like a pattern file", Dir.File("pipe")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearMessageLog();
        // A 380-byte dummy index is written before each case, so an empty FileIndx.dat afterwards
        // shows it was replaced and not merely left alone.
        Dir.Write("exe/FileIndx.dat", std::string(380, 'x'));
        Settings.SourceDir = c.Folder;
        RefreshForm->RebuildIndex();
        EXPECT_EQ(Messages(), std::vector<std::string>{SNoDataFiles});
        EXPECT_EQ(IndexBytes(), "");
        EXPECT_TRUE(std::filesystem::exists(ExeDir() + "FileIndx.dat"));
        EXPECT_EQ(Screen->Cursor(), crDefault);
    }
    // No case may open the index display.
    EXPECT_EQ(ModalCaptions, std::vector<std::string>{});
}

// First a one-record index is built so that a failed rebuild can be shown to leave both files byte
// for byte. The locked folder gets mode 0, which root ignores, so the test runs only where
// TWithoutRootAccess is active. The reason in each notice is the system's error text for that
// folder.
TEST_F(RebuildIndex, AFolderThatCannotBeReadIsReportedWithItsReasonAndKeepsTheIndex) {
    WritePattern("a.zpt", TypicalHeader("QZT10-47", "1"));
    RefreshForm->RebuildIndex();
    const std::string index = IndexBytes();
    const std::string text = TextIndexBytes();
    ASSERT_EQ(index.size(), 380u);
    Dir.Write("locked/b.zpt", PatternText(TypicalHeader("QZT10-47", "2")));
    ASSERT_EQ(chmod(Dir.File("locked").c_str(), 0), 0);
    const TWithoutRootAccess user;
    if (!user.Active()) {
        GTEST_SKIP() << "file modes cannot bind this test";
    }
    struct TCase {
        std::string Folder;
        const char* Reason;
    };
    const TCase cases[] = {{Dir.File("locked"), "Permission denied"},
                           {Dir.File("vanished"), "No such file or directory"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Folder);
        ClearMessageLog();
        ModalCaptions.clear();
        Settings.SourceDir = c.Folder;
        RefreshForm->RebuildIndex();
        EXPECT_EQ(Messages(), std::vector<std::string>{"Cannot read the folder " + c.Folder + ": " +
                                                       c.Reason + "."});
        EXPECT_EQ(IndexBytes(), index);
        EXPECT_EQ(TextIndexBytes(), text);
        EXPECT_EQ(ModalCaptions, std::vector<std::string>{});
        EXPECT_EQ(Screen->Cursor(), crDefault);
    }
    // The folder's mode is given back so the temporary tree can be removed.
    chmod(Dir.File("locked").c_str(), 0755);
}

TEST_F(RebuildIndex, TheNewIndexReplacesTheOldOneWhole) {
    // A second name for the old index sees it unchanged: the new one was written beside it and
    // put in its place, never written into it.
    const std::string old(2 * 380, 'o');
    // The hard link names the same file as the old index. If the new index were written into that
    // file, old.dat would show the new bytes. Unchanged, it shows the new file was put in its
    // place.
    Dir.Write("exe/FileIndx.dat", old);
    std::filesystem::create_hard_link(ExeDir() + "FileIndx.dat", Dir.File("old.dat"));
    WritePattern("a.zpt", TypicalHeader("QZT10-47", "1"));
    RefreshForm->RebuildIndex();
    EXPECT_EQ(IndexBytes().size(), 380u);
    EXPECT_EQ(TempDir::Read(Dir.File("old.dat")), old);
    EXPECT_EQ(ModalCaptions, std::vector<std::string>{"File Index Display"});

    // An index that cannot be written is reported as it is, not as an empty folder.
    ClearMessageLog();
    // ExeDir now names a folder that does not exist, so the index file cannot be created.
    // ModalCaptions is not cleared, so its single entry is from the first rebuild and the failed
    // one opened no display.
    Settings.ExeDir = Dir.File("missing/");
    RefreshForm->RebuildIndex();
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Cannot create file " + Dir.File("missing/FileIndx.dat") +
                                       ": No such file or directory."});
    EXPECT_EQ(ModalCaptions.size(), 1u);
    EXPECT_EQ(Screen->Cursor(), crDefault);
}

// Rebuilds killed midway leave the hidden files of both indexes; the next rebuild removes them.
TEST_F(RebuildIndex, SweepsTheNewIndexesOfRebuildsKilledMidway) {
    // A stale name is a hidden ".FileIndx.dat" or ".FileIndx.txt", a dot, 16 lower-case hex digits
    // and ".tmp". The names kept differ each in one point: a non-hex g, 17 digits, no digits, no
    // leading dot, or the base name FileIndx.bak.
    const std::vector<std::string> stale = {".FileIndx.dat.0123456789abcdef.tmp",
                                            ".FileIndx.txt.0123456789abcdef.tmp",
                                            ".FileIndx.txt.fedcba9876543210.tmp"};
    // Hidden files of other names stay: another file's, or not of the index writer's naming.
    const std::vector<std::string> others = {
        ".FileIndx.dat.0123456789abcdeg.tmp", ".FileIndx.dat.0123456789abcdef0.tmp",
        ".FileIndx.dat.tmp", "FileIndx.dat.0123456789abcdef.tmp",
        ".FileIndx.bak.0123456789abcdef.tmp"};
    for (const std::string& name : stale) {
        Dir.Write("exe/" + name, std::string(28 * 1024, 'h'));
    }
    for (const std::string& other : others) {
        Dir.Write("exe/" + other, "not ours");
    }
    WritePattern("a.zpt", TypicalHeader("QZT10-47", "1"));

    RefreshForm->RebuildIndex();

    EXPECT_EQ(IndexBytes().size(), 380u);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(ExeDir())) {
        const std::string name = entry.path().filename().string();
        // Apart from the two indexes, exactly the foreign names must remain. This also shows that
        // the rebuild leaves no temporary file of its own.
        if (name != "FileIndx.dat" && name != "FileIndx.txt") {
            left.push_back(name);
        }
    }
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected = others;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
}

TEST_F(RebuildIndex, ShowsTheHourglassUntilTheIndexDisplayCloses) {
    WritePattern("a.zpt", TypicalHeader("QZT10-47", "1"));
    TCursor during = crDefault;
    // The callback runs while the index display is modal, so it sees the cursor during the
    // rebuild, before it is restored.
    Responder.OnModalForm = [&](TForm& Form) {
        during = Screen->Cursor();
        return AnswerModal(Form);
    };
    RefreshForm->RebuildIndex();
    EXPECT_EQ(during, crHourGlass);
    EXPECT_EQ(Screen->Cursor(), crDefault);
}

// One left-out file takes the singular wording. With twelve, Count is 12 and the notice lists f0
// to f9, ten in all, then "... and 2 more."; f10 is not named.
TEST(LeftOutFiles, TheNoticeNamesTheFirstFilesAndCountsTheRest) {
    TLeftOutFiles one;
    one.Add("a.zpt", "Line too long");
    EXPECT_EQ(one.Notice(), "1 pattern file could not be read and was left out of the index:\r\n"
                            "a.zpt: Line too long");

    TLeftOutFiles many;
    for (int i = 0; i < 12; ++i) {
        many.Add("f" + std::to_string(i) + ".zpt", "File access denied");
    }
    EXPECT_EQ(many.Count(), 12);
    const std::string notice = many.Notice();
    EXPECT_EQ(notice.substr(0, notice.find('\r')),
              "12 pattern files could not be read and were left out of the index:");
    EXPECT_NE(notice.find("\r\nf9.zpt: File access denied\r\n... and 2 more."), std::string::npos)
        << notice;
    EXPECT_EQ(notice.find("f10.zpt"), std::string::npos);
}

} // namespace
