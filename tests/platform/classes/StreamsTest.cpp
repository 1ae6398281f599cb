/*
 * Checks TFileStream on files of fixed 380-byte records. Three records are written and read back
 * twice after seeking to the start. Read returns how many bytes it got and 0 at the end, while
 * ReadBuffer throws when it cannot fill the buffer. The tests also cover a short final record,
 * fmCreate emptying an existing file, and open and create failures whose messages name the file
 * and the reason, with a named pipe or a folder refused.
 */
#include "platform/classes/Streams.h"
#include "platform/sysutils/Exceptions.h"
#include "tests/support/TempDir.h"

#include <array>
#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(FileStream, FixedRecordsWrittenAreReadBackUntilAReadReturnsNothing) {
    TempDir dir;
    const std::string file = dir.File("FileIndx.dat");
    std::array<char, 380> record{};
    {
        TFileStream out(file, fmCreate);
        for (char tag : {'A', 'B', 'C'}) {
            record.fill(tag);
            out.WriteBuffer(record.data(), 380);
        }
        // Three records of 380 bytes make 1140.
        EXPECT_EQ(out.Size(), 1140);
    }
    TFileStream in(file, fmOpenRead | fmShareDenyWrite);
    std::string tags;
    for (int pass = 0; pass < 2; ++pass) {
        in.Seek(0, TSeekOrigin::soBeginning);
        // Read's count of 0 ends the loop. Each record's last byte carries its tag, so two passes
        // give ABCABC.
        while (in.Read(record.data(), 380) > 0) {
            tags += record[379];
        }
    }
    EXPECT_EQ(tags, "ABCABC");
    EXPECT_EQ(in.Read(record.data(), 380), 0);
    // ReadBuffer, unlike Read, throws when it cannot fill even one byte.
    EXPECT_THROW(in.ReadBuffer(record.data(), 1), EReadError);
}

TEST(FileStream, ShortLastRecordGivesWhatThereIs) {
    TempDir dir;
    const std::string file = dir.Write("short.dat", std::string(500, 'x'));
    TFileStream in(file, fmOpenRead);
    std::array<char, 380> record{};
    EXPECT_EQ(in.Read(record.data(), 380), 380);
    // A 500-byte file gives one full record and then the remaining 120 bytes.
    EXPECT_EQ(in.Read(record.data(), 380), 120);
    in.SetPosition(100);
    EXPECT_EQ(in.Position(), 100);
}

TEST(FileStream, CreatingEmptiesAnExistingFile) {
    TempDir dir;
    const std::string file = dir.Write("FileIndx.dat", "old records");
    { TFileStream out(file, fmCreate); }
    EXPECT_EQ(TempDir::Read(file), "");
}

TEST(FileStream, FailuresNameTheFile) {
    TempDir dir;
    try {
        TFileStream in(dir.File("none.dat"), fmOpenRead);
        FAIL();
    } catch (const EFOpenError& e) {
        EXPECT_EQ(e.Message(),
                  "Cannot open file " + dir.File("none.dat") + ": No such file or directory");
    }
    // A pipe would keep the open waiting for a writer: it is refused at once.
    ASSERT_EQ(mkfifo(dir.File("pipe.dat").c_str(), 0600), 0);
    try {
        TFileStream in(dir.File("pipe.dat"), fmOpenRead);
        FAIL();
    } catch (const EFOpenError& e) {
        EXPECT_EQ(e.Message(), "Cannot open file " + dir.File("pipe.dat") +
                                   ": Is a named pipe, not a regular file");
    }
    try {
        TFileStream out(dir.File("no/folder.dat"), fmCreate);
        FAIL();
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(), "Cannot create file " + dir.File("no/folder.dat") +
                                   ": No such file or directory");
    }
    // A folder opened for reading fails with the same error type as a missing file.
    EXPECT_THROW(TFileStream(dir.Path(), fmOpenRead), EFOpenError);
}
