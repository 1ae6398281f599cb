#include "platform/sysutils/SafeFile.h"

#include "platform/sysutils/Consts.h"
#include "platform/sysutils/Exceptions.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The hidden file a writer writes beside the file it replaces: Prefix ("." and the file's name
// and "."), sixteen hexadecimal digits, ".tmp".
constexpr size_t TemporaryDigits = 16;
constexpr std::string_view TemporarySuffix = ".tmp";

std::string TemporaryPrefix(const std::string& target) {
    return "." + NameOf(target) + ".";
}

bool IsTemporaryName(std::string_view name, const std::string& prefix) {
    if (name.size() != prefix.size() + TemporaryDigits + TemporarySuffix.size() ||
        !name.starts_with(prefix) || !name.ends_with(TemporarySuffix)) {
        return false;
    }
    const std::string_view digits = name.substr(prefix.size(), TemporaryDigits);
    return std::all_of(digits.begin(), digits.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

void SyncFolder(const std::string& folder) {
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        fsync(handle);
        close(handle);
    }
}

// The open file Handle is the one that Name in Folder names.
bool Names(int Handle, int Folder, const char* Name) {
    struct stat held {};
    struct stat named {};
    return fstat(Handle, &held) == 0 && fstatat(Folder, Name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// Locks a writer's hidden file, just made, for the writer's life; false when a sweep took it
// between its making and its lock (the writer then makes another). Where the file system takes
// no lock it stays unlocked: no sweep can lock it either, so none removes it.
bool LockTemporary(int Handle, const std::string& Name) {
    if (flock(Handle, LOCK_EX | LOCK_NB) != 0) {
        return errno != EWOULDBLOCK;
    }
    return Names(Handle, AT_FDCWD, Name.c_str());
}

// Removes the hidden files of our naming beside Target that no writer holds: their writers ended
// before they could put them in place. Only regular files, never through a link.
void RemoveLeftoverTemporaries(const std::string& Target) {
    const std::string prefix = TemporaryPrefix(Target);
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(opendir(FolderOf(Target).c_str()), closedir);
    if (!entries) {
        return;
    }
    const int folder = dirfd(entries.get());
    while (const dirent* entry = readdir(entries.get())) {
        if (!IsTemporaryName(entry->d_name, prefix)) {
            continue;
        }
        const int handle =
            openat(folder, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (handle < 0) {
            continue;
        }
        struct stat info {};
        // Still the file of that name once locked: no writer put it in place meanwhile.
        if (fstat(handle, &info) == 0 && S_ISREG(info.st_mode) &&
            flock(handle, LOCK_EX | LOCK_NB) == 0 && Names(handle, folder, entry->d_name)) {
            unlinkat(folder, entry->d_name, 0);
        }
        close(handle);
    }
}

// The file cannot be made or put in place: the message names it and the system's reason.
EFCreateError CreateError(const std::string& FileName, int Error) {
    return EFCreateError(Format(SFCreateErrorReason, FileName.c_str(), std::strerror(Error)),
                         Error);
}

} // namespace

TSafeFileWriter::TSafeFileWriter(const std::string& FileName)
    : FFileName(FileName) {
    try {
        FTarget = FollowLinks(FileName);
    } catch (const EOSError& e) {
        throw CreateError(FileName, e.ErrorCode());
    }
    RemoveLeftoverTemporaries(FTarget);
    std::random_device random;
    const std::string base = FolderOf(FTarget) + "/" + TemporaryPrefix(FTarget);
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && FHandle < 0; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, "%08x%08x%s", random(), random(),
                      TemporarySuffix.data());
        FTempName = base + suffix;
        const int handle = open(FTempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (handle < 0) {
            error = errno;
            if (error != EEXIST) {
                break;
            }
            continue;
        }
        if (!LockTemporary(handle, FTempName)) {
            // A sweep took it. It removes it too, unless the folder lets only its owner remove it
            // (a shared folder with the sticky bit) and the sweep is another user's.
            if (Names(handle, AT_FDCWD, FTempName.c_str())) {
                unlink(FTempName.c_str());
            }
            close(handle);
            continue;
        }
        FHandle = handle;
    }
    if (FHandle < 0) {
        FTempName.clear();
        throw CreateError(FileName, error);
    }
}

TSafeFileWriter::~TSafeFileWriter() {
    // Removed while still locked, so that no sweep meets it half gone.
    if (!FTempName.empty()) {
        unlink(FTempName.c_str());
    }
    if (FHandle >= 0) {
        close(FHandle);
    }
}

void TSafeFileWriter::Write(const std::string& Bytes) {
    Write(Bytes.data(), Bytes.size());
}

void TSafeFileWriter::Write(const char* Data, size_t Size) {
    if (FHandle < 0) {
        throw EWriteError(SWriteError, EBADF);
    }
    while (Size > 0) {
        const ssize_t written = write(FHandle, Data, Size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            throw EWriteError(SWriteError, written < 0 ? errno : ENOSPC);
        }
        Data += written;
        Size -= static_cast<size_t>(written);
    }
}

void TSafeFileWriter::Commit() {
    if (FHandle < 0) {
        throw EFCreateError(Format(SFCreateError, FFileName.c_str()), EBADF);
    }
    struct stat old {};
    if (stat(FTarget.c_str(), &old) == 0) {
        fchmod(FHandle, old.st_mode & 07777);
    }
    if (fsync(FHandle) != 0) {
        throw EWriteError(SWriteError, errno);
    }
    // Put in place while its lock is held, so that no sweep takes it first.
    if (rename(FTempName.c_str(), FTarget.c_str()) != 0) {
        throw CreateError(FFileName, errno);
    }
    FTempName.clear();
    // The content is on the disk already; closing only gives up the handle and its lock.
    close(FHandle);
    FHandle = -1;
    SyncFolder(FolderOf(FTarget));
}

std::string FollowLinks(const std::string& FileName) {
    std::string name = FileName;
    for (int followed = 0;; ++followed) {
        std::error_code noLink;
        const std::filesystem::path target = std::filesystem::read_symlink(name, noLink);
        if (noLink) {
            return name;
        }
        if (followed == MaxLinksFollowed) {
            throw EOSError(std::strerror(ELOOP), ELOOP);
        }
        // A relative target starts from the link's folder.
        name = target.is_absolute() || name.find('/') == std::string::npos
                   ? target.string()
                   : FolderOf(name) + "/" + target.string();
        while (name.size() > 1 && name.back() == '/') {
            name.pop_back();
        }
    }
}

void SafeWriteFile(const std::string& FileName, const std::string& Bytes) {
    TSafeFileWriter writer(FileName);
    writer.Write(Bytes);
    writer.Commit();
}
