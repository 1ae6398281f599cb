#pragma once
// TTableText: the text of a table file, read whole into one block of its own, with the file's
// stamp as it stood when the text was read. A text is shared by the tables whose records read
// from it and by a table cache (TableCache.h) that keeps it between opens. The text ends at its
// first NUL; the scans that walk it stop there (TextScan.h).

#include "texttable/LargeBlocks.h"

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>

// What tells one state of a file from another: device and inode (a file replaced by another of
// the same name), size, and the change and modification times.
struct TFileStamp {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::int64_t Size = 0;
    timespec Changed{};
    timespec Modified{};

    bool operator==(const TFileStamp& Other) const;
};

// The stamp of FileName as it stands; false when the file cannot be looked at or is no regular
// file.
bool GetFileStamp(const std::string& FileName, TFileStamp& Stamp);
// The stamp of whatever stands at Path, a folder or other entry as well as a file; false when
// nothing can be looked at there.
bool GetPathStamp(const std::string& Path, TFileStamp& Stamp);

class TTableText {
public:
    // A text made in memory, with no file behind it: the Size characters of Block, up to the
    // first NUL.
    TTableText(TCharBlock Block, size_t Size);

    // Reads the whole of FileName; nullptr when it cannot be opened or read, or is no regular
    // file (which is never waited on), with the reason in Failure when one is given.
    static std::shared_ptr<const TTableText> Read(const std::string& FileName,
                                                  std::string* Failure = nullptr);

    // The text up to its first NUL.
    std::string_view View() const { return std::string_view(FBlock.get(), FSize); }
    const TFileStamp& Stamp() const { return FStamp; }
    // True when the file had not changed in the second in which it was read, nor in any later
    // one before it: a stamp found equal to this one later then means the same content. (A file
    // written in the very second it was read may change again without its times moving on, so
    // its text is good for this read only.)
    bool Settled() const { return FSettled; }

private:
    TCharBlock FBlock;
    size_t FSize = 0;
    TFileStamp FStamp;
    bool FSettled = false;
};
