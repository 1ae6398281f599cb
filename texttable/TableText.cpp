#include "texttable/TableText.h"

#include "platform/sysutils/ReadOnlyFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TFileStamp StampOf(const struct stat& Info) {
    TFileStamp stamp;
    stamp.Device = static_cast<std::uint64_t>(Info.st_dev);
    stamp.Inode = static_cast<std::uint64_t>(Info.st_ino);
    stamp.Size = static_cast<std::int64_t>(Info.st_size);
    stamp.Changed = Info.st_ctim;
    stamp.Modified = Info.st_mtim;
    return stamp;
}

bool SameTime(const timespec& A, const timespec& B) {
    return A.tv_sec == B.tv_sec && A.tv_nsec == B.tv_nsec;
}

} // namespace

bool TFileStamp::operator==(const TFileStamp& Other) const {
    return Device == Other.Device && Inode == Other.Inode && Size == Other.Size &&
           SameTime(Changed, Other.Changed) && SameTime(Modified, Other.Modified);
}

namespace {

// The stamp of what stands at Path, when something does and, with RegularOnly, it is a file.
bool StampAt(const std::string& Path, TFileStamp& Stamp, bool RegularOnly) {
    struct stat info {};
    if (stat(Path.c_str(), &info) != 0 || (RegularOnly && !S_ISREG(info.st_mode))) {
        return false;
    }
    Stamp = StampOf(info);
    return true;
}

} // namespace

bool GetFileStamp(const std::string& FileName, TFileStamp& Stamp) {
    return StampAt(FileName, Stamp, true);
}

bool GetPathStamp(const std::string& Path, TFileStamp& Stamp) {
    return StampAt(Path, Stamp, false);
}

TTableText::TTableText(TCharBlock Block, size_t Size)
    : FBlock(std::move(Block))
    , FSize(Size) {
    if (const void* nul = std::memchr(FBlock.get(), 0, FSize); nul != nullptr) {
        FSize = static_cast<size_t>(static_cast<const char*>(nul) - FBlock.get());
    }
}

// The block is sized to the file as it stands, so that a large table needs its size in memory
// once, not the growth steps of an appended string; a file that grows meanwhile is read to its
// end all the same.
std::shared_ptr<const TTableText> TTableText::Read(const std::string& FileName,
                                                   std::string* Failure) {
    // The file's times are set from the same coarse clock: a change after this moment carries
    // this second or a later one.
    timespec started{};
    clock_gettime(CLOCK_REALTIME_COARSE, &started);
    TReadOnlyFile file(FileName);
    if (!file.IsOpen()) {
        if (Failure != nullptr) {
            *Failure = file.Reason();
        }
        return nullptr;
    }
    const int handle = file.Handle();
    const struct stat& info = file.Info();
    size_t capacity = static_cast<size_t>(info.st_size) + 1;
    TCharBlock block = MakeCharBlock(capacity);
    size_t filled = 0;
    for (;;) {
        if (filled == capacity) {
            capacity *= 2;
            TCharBlock larger = MakeCharBlock(capacity);
            std::memcpy(larger.get(), block.get(), filled);
            block = std::move(larger);
        }
        const ssize_t got = read(handle, block.get() + filled, capacity - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            if (Failure != nullptr) {
                *Failure = std::strerror(errno);
            }
            return nullptr;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<size_t>(got);
    }
    auto text = std::make_shared<TTableText>(std::move(block), filled);
    // The stamp after the read: a change during the read shows in it, and the text read counts
    // as unsettled.
    struct stat after {};
    if (fstat(handle, &after) != 0) {
        if (Failure != nullptr) {
            *Failure = std::strerror(errno);
        }
        return nullptr;
    }
    text->FStamp = StampOf(after);
    text->FSettled = StampOf(info) == text->FStamp &&
                     std::max(after.st_ctim.tv_sec, after.st_mtim.tv_sec) < started.tv_sec;
    return text;
}
