#include "rpeviewer/ExportTempFolder.h"

#include "platform/sysutils/Consts.h"
#include "platform/sysutils/Exceptions.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A hidden name; mkdtemp puts six letters or digits of its choice in place of the X's.
constexpr std::string_view FolderPrefix = ".QLX_RPE-";
constexpr std::string_view FolderPattern = ".QLX_RPE-XXXXXX";
constexpr size_t FolderNameLength = FolderPattern.size();

// Tries so many fresh names when a sweep takes a folder away between its making and its lock.
constexpr int MakeAttempts = 10;

// The folder's name is of our naming: the prefix and six letters or digits.
bool IsExportFolderName(std::string_view Name) {
    return Name.size() == FolderNameLength && Name.starts_with(FolderPrefix) &&
           std::all_of(Name.begin() + FolderPrefix.size(), Name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Opens a folder itself, never a link to one.
int OpenFolder(int Parent, const char* Name) {
    return openat(Parent, Name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// The same folder as the handle: the name still names what the handle holds.
bool SameFolder(int Handle, const std::string& Path) {
    struct stat held {};
    struct stat named {};
    return fstat(Handle, &held) == 0 && lstat(Path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// Makes a fresh folder of our naming inside Parent and locks it; the folder's path, ending in
// "/", or "" when Parent takes no new folder. A folder that a sweep took away before it was locked
// is given up for another name. Where the file system takes no lock, the folder stays unlocked;
// a sweep cannot lock it either, so it leaves it alone.
std::string MakeLockedFolder(const std::string& Parent, int& Lock) {
    for (int attempt = 0; attempt < MakeAttempts; ++attempt) {
        std::string path = Parent + std::string(FolderPattern);
        if (mkdtemp(path.data()) == nullptr) {
            return {};
        }
        const int handle = OpenFolder(AT_FDCWD, path.c_str());
        if (handle < 0) {
            rmdir(path.c_str()); // still empty, when a sweep has not taken it already
            continue;
        }
        if (flock(handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(handle); // a sweep holds it and removes it
            continue;
        }
        if (!SameFolder(handle, path)) {
            close(handle);
            continue;
        }
        Lock = handle;
        return path + "/";
    }
    return {};
}

// The names in a folder that a sweep may remove with it: regular files, none of them a PDF. Only
// names; false when the folder holds anything else or cannot be read.
bool TemporaryPagesOnly(int Folder, std::vector<std::string>& Names) {
    const int listing = dup(Folder);
    if (listing < 0) {
        return false;
    }
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(fdopendir(listing), closedir);
    if (!entries) {
        close(listing);
        return false;
    }
    while (const dirent* entry = readdir(entries.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        struct stat info {};
        if (fstatat(Folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) || name.ends_with(".pdf")) {
            return false;
        }
        Names.emplace_back(name);
    }
    return true;
}

// Removes the leftover export folders inside Parent.
void RemoveLeftoversIn(const std::string& Parent) {
    const std::unique_ptr<DIR, int (*)(DIR*)> parent(opendir(Parent.c_str()), closedir);
    if (!parent) {
        return;
    }
    const int parentHandle = dirfd(parent.get());
    while (const dirent* entry = readdir(parent.get())) {
        if (!IsExportFolderName(entry->d_name)) {
            continue;
        }
        const int folder = OpenFolder(parentHandle, entry->d_name);
        if (folder < 0) {
            continue;
        }
        struct stat info {};
        std::vector<std::string> names;
        // Held by no running export: its lock is free.
        if (fstat(folder, &info) == 0 && info.st_uid == geteuid() &&
            flock(folder, LOCK_EX | LOCK_NB) == 0 && TemporaryPagesOnly(folder, names)) {
            for (const std::string& name : names) {
                unlinkat(folder, name.c_str(), 0);
            }
            unlinkat(parentHandle, entry->d_name, AT_REMOVEDIR);
        }
        close(folder);
    }
}

} // namespace

std::string TemporaryFolder() {
    const char* folder = std::getenv("TMPDIR");
    std::string path = folder != nullptr && folder[0] != '\0' ? folder : "/tmp";
    if (path.back() != '/') {
        path += '/';
    }
    return path;
}

void RemoveLeftoverExportFolders(const std::string& ProgramFolder) {
    RemoveLeftoversIn(ProgramFolder);
    RemoveLeftoversIn(TemporaryFolder());
}

TExportTempFolder::TExportTempFolder(const std::string& ProgramFolder) {
    FPath = MakeLockedFolder(ProgramFolder, FLock);
    if (FPath.empty()) {
        const std::string temporary = TemporaryFolder();
        FPath = MakeLockedFolder(temporary, FLock);
        if (FPath.empty()) {
            throw EFCreateError(
                Format(SFCreateError, (temporary + std::string(FolderPattern)).c_str()));
        }
    }
}

TExportTempFolder::~TExportTempFolder() {
    for (const std::string& file : FFiles) {
        if (std::find(FKept.begin(), FKept.end(), file) == FKept.end()) {
            unlink(file.c_str());
        }
    }
    // Stays when it still holds a file that was kept. The lock goes only after the folder, so
    // that no sweep meets it half removed.
    rmdir(FPath.c_str());
    if (FLock >= 0) {
        close(FLock);
    }
}

std::string TExportTempFolder::File(const std::string& Name) {
    std::string file = FPath + Name;
    if (std::find(FFiles.begin(), FFiles.end(), file) == FFiles.end()) {
        FFiles.push_back(file);
    }
    return file;
}

void TExportTempFolder::Keep(const std::string& FileName) {
    FKept.push_back(FileName);
}
