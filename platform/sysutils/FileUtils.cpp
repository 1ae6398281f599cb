/*
 * Provides path and file helpers over POSIX calls, with '/' as the only delimiter. The path
 * functions work on the text alone, splitting at the last slash. ProgramFolder is the executable's
 * folder unless a TProgramFolderScope is alive, which overrides it through one static string. Each
 * scope saves the value it replaced and restores it when destroyed, so scopes nest correctly only
 * when destroyed in reverse order of creation.
 */
#include "platform/sysutils/FileUtils.h"

#include "platform/sysutils/ReadOnlyFile.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

size_t LastSlash(const std::string& name) {
    return name.rfind('/');
}

// The folder a TProgramFolderScope gives the program; empty while none lives.
std::string& ProgramFolderInScope() {
    static std::string folder;
    return folder;
}

} // namespace

std::string ParamStr0() {
    std::vector<char> buffer(PATH_MAX + 1);
    // readlink writes no terminator, so the returned length bounds the string. A failure or an
    // empty result gives an empty name.
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), PATH_MAX);
    return length > 0 ? std::string(buffer.data(), static_cast<size_t>(length)) : std::string();
}

std::string ProgramFolder() {
    const std::string& inScope = ProgramFolderInScope();
    // Both branches end with '/': the scope adds one, and ExtractFilePath keeps the slash it
    // splits at.
    return inScope.empty() ? ExtractFilePath(ParamStr0()) : inScope;
}

TProgramFolderScope::TProgramFolderScope(const std::string& Folder)
    : FPrevious(ProgramFolderInScope()) {
    ProgramFolderInScope() = IncludeTrailingPathDelimiter(Folder);
}

TProgramFolderScope::~TProgramFolderScope() {
    ProgramFolderInScope() = FPrevious;
}

std::string GetCurrentDir() {
    std::vector<char> buffer(PATH_MAX + 1);
    // An empty string stands for failure, for example when the working folder has been removed.
    if (getcwd(buffer.data(), buffer.size()) == nullptr) {
        return std::string();
    }
    return buffer.data();
}

bool SetCurrentDir(const std::string& Dir) {
    return !Dir.empty() && chdir(Dir.c_str()) == 0;
}

bool FileExists(const std::string& FileName) {
    struct stat info {};
    // Returns true only when something exists under the name and it is not a folder; stat follows
    // links.
    return !FileName.empty() && stat(FileName.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool DirectoryExists(const std::string& Directory) {
    struct stat info {};
    return !Directory.empty() && stat(Directory.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string ExtractFilePath(const std::string& FileName) {
    const size_t slash = LastSlash(FileName);
    // The slash is kept: "a/b.txt" gives "a/", and a name without a slash gives "".
    return slash == std::string::npos ? std::string() : FileName.substr(0, slash + 1);
}

std::string ExtractFileDir(const std::string& FileName) {
    const size_t slash = LastSlash(FileName);
    if (slash == std::string::npos) {
        return std::string();
    }
    // The final slash is dropped: "a/b.txt" gives "a". A file at the root gives "/" so that the
    // result still names a folder.
    return slash == 0 ? "/" : FileName.substr(0, slash);
}

std::string ExtractFileName(const std::string& FileName) {
    const size_t slash = LastSlash(FileName);
    return slash == std::string::npos ? FileName : FileName.substr(slash + 1);
}

std::string ExtractFileExt(const std::string& FileName) {
    const size_t dot = FileName.rfind('.');
    const size_t slash = LastSlash(FileName);
    // A dot before the last slash belongs to a folder name, so "a.d/f" has no extension. The
    // result includes the dot: "b.txt" gives ".txt".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return std::string();
    }
    return FileName.substr(dot);
}

std::string ChangeFileExt(const std::string& FileName, const std::string& Extension) {
    const std::string ext = ExtractFileExt(FileName);
    // The old extension is cut and the new one appended: "b.txt" with ".bak" gives "b.bak", and
    // "b" gives "b.bak".
    return FileName.substr(0, FileName.size() - ext.size()) + Extension;
}

std::string IncludeTrailingPathDelimiter(const std::string& Path) {
    return Path.empty() || Path.back() == '/' ? Path : Path + "/";
}

std::string ExpandFileNameIn(const std::string& Folder, const std::string& FileName) {
    // Folder is joined as it stands, so it is expected to end with '/', as ProgramFolder's does.
    // Absolute and empty names are left unchanged.
    return FileName.empty() || FileName.front() == '/' ? FileName : Folder + FileName;
}

bool FileAge(const std::string& FileName, TDateTime& FileDateTime) {
    struct stat info {};
    if (FileName.empty() || stat(FileName.c_str(), &info) != 0) {
        return false;
    }
    // The stored value is the last modification time as local TDateTime.
    FileDateTime = UnixToDateTime(info.st_mtime);
    return true;
}

bool ReadFileBytes(const std::string& FileName, std::string& Bytes, std::string* Reason) {
    TReadOnlyFile file(FileName);
    if (!file.IsOpen()) {
        if (Reason != nullptr) {
            *Reason = file.Reason();
        }
        return false;
    }
    // Reason is optional. On a read failure it takes the text for errno as ReadAll left it.
    if (!file.ReadAll(Bytes)) {
        if (Reason != nullptr) {
            *Reason = std::strerror(errno);
        }
        return false;
    }
    return true;
}
