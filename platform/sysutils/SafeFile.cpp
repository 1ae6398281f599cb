#include "platform/sysutils/SafeFile.h"

#include "platform/sysutils/Consts.h"
#include "platform/sysutils/Exceptions.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <random>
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

} // namespace

TSafeFileWriter::TSafeFileWriter(const std::string& FileName)
    : FFileName(FileName) {
    std::random_device random;
    const std::string target = FollowLinks(FileName);
    const std::string base = FolderOf(target) + "/" + TemporaryPrefix(target);
    for (int attempt = 0; attempt < 100 && FHandle < 0; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, "%08x%08x%s", random(), random(),
                      TemporarySuffix.data());
        FTempName = base + suffix;
        FHandle = open(FTempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (FHandle < 0 && errno != EEXIST) {
            break;
        }
    }
    if (FHandle < 0) {
        FTempName.clear();
        throw EFCreateError(Format(SFCreateError, FileName.c_str()));
    }
}

TSafeFileWriter::~TSafeFileWriter() {
    if (FHandle >= 0) {
        close(FHandle);
    }
    if (!FTempName.empty()) {
        unlink(FTempName.c_str());
    }
}

void TSafeFileWriter::Write(const std::string& Bytes) {
    Write(Bytes.data(), Bytes.size());
}

void TSafeFileWriter::Write(const char* Data, size_t Size) {
    if (FHandle < 0) {
        throw EWriteError(SWriteError);
    }
    while (Size > 0) {
        const ssize_t written = write(FHandle, Data, Size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            throw EWriteError(SWriteError);
        }
        Data += written;
        Size -= static_cast<size_t>(written);
    }
}

void TSafeFileWriter::Commit() {
    if (FHandle < 0) {
        throw EFCreateError(Format(SFCreateError, FFileName.c_str()));
    }
    const std::string target = FollowLinks(FFileName);
    struct stat old {};
    if (stat(target.c_str(), &old) == 0) {
        fchmod(FHandle, old.st_mode & 07777);
    }
    const bool synced = fsync(FHandle) == 0;
    const bool closed = close(FHandle) == 0;
    FHandle = -1;
    if (!synced || !closed) {
        throw EWriteError(SWriteError);
    }
    if (rename(FTempName.c_str(), target.c_str()) != 0) {
        throw EFCreateError(Format(SFCreateError, FFileName.c_str()));
    }
    FTempName.clear();
    SyncFolder(FolderOf(target));
}

std::string FollowLinks(const std::string& FileName) {
    std::string name = FileName;
    for (int followed = 0; followed < MaxLinksFollowed; ++followed) {
        std::error_code noLink;
        const std::filesystem::path target = std::filesystem::read_symlink(name, noLink);
        if (noLink) {
            break;
        }
        // A relative target starts from the link's folder.
        name = target.is_absolute() || name.find('/') == std::string::npos
                   ? target.string()
                   : FolderOf(name) + "/" + target.string();
        while (name.size() > 1 && name.back() == '/') {
            name.pop_back();
        }
    }
    return name;
}

void SafeWriteFile(const std::string& FileName, const std::string& Bytes) {
    TSafeFileWriter writer(FileName);
    writer.Write(Bytes);
    writer.Commit();
}

void RemoveLeftoverTemporaries(const std::string& FileName) {
    const std::string target = FollowLinks(FileName);
    const std::string folder = FolderOf(target);
    const std::string prefix = TemporaryPrefix(target);
    DIR* entries = opendir(folder.c_str());
    if (entries == nullptr) {
        return;
    }
    while (const dirent* entry = readdir(entries)) {
        if (IsTemporaryName(entry->d_name, prefix)) {
            unlinkat(dirfd(entries), entry->d_name, 0);
        }
    }
    closedir(entries);
}
