#include "platform/sysutils/FileUtils.h"

#include <QCoreApplication>
#include <QStringList>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The parameters main() handed over, once it has.
std::optional<std::vector<std::string>>& GivenParameters() {
    static std::optional<std::vector<std::string>> parameters;
    return parameters;
}

// The program's name and its parameters: those main() handed over, or else the words of the
// command line as the system started the program, less those that whoever made the Qt
// application object took away before (a test harness its own options). The words keep their
// bytes as the system gave them.
std::vector<std::string> CommandLine() {
    if (GivenParameters()) {
        std::vector<std::string> words{ParamStr0()};
        words.insert(words.end(), GivenParameters()->begin(), GivenParameters()->end());
        return words;
    }
    std::string bytes;
    ReadFileBytes("/proc/self/cmdline", bytes);
    std::vector<std::string> words;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\0', start);
        if (end == std::string::npos) {
            end = bytes.size();
        }
        words.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    if (QCoreApplication::instance() == nullptr || words.empty()) {
        return words;
    }
    const QStringList kept = QCoreApplication::arguments();
    std::vector<std::string> result{words[0]};
    qsizetype next = 1;
    for (size_t i = 1; i < words.size() && next < kept.size(); ++i) {
        if (QString::fromLocal8Bit(words[i].data(), static_cast<qsizetype>(words[i].size())) ==
            kept[next]) {
            result.push_back(words[i]);
            ++next;
        }
    }
    return result;
}

size_t LastSlash(const std::string& name) {
    return name.rfind('/');
}

} // namespace

std::string ParamStr0() {
    std::vector<char> buffer(PATH_MAX + 1);
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), PATH_MAX);
    return length > 0 ? std::string(buffer.data(), static_cast<size_t>(length)) : std::string();
}

std::string ParamStr(int Index) {
    if (Index == 0) {
        return ParamStr0();
    }
    const std::vector<std::string> words = CommandLine();
    return Index > 0 && static_cast<size_t>(Index) < words.size()
               ? words[static_cast<size_t>(Index)]
               : std::string();
}

int ParamCount() {
    const std::vector<std::string> words = CommandLine();
    return words.empty() ? 0 : static_cast<int>(words.size()) - 1;
}

void SetParamStrings(int Count, const char* const* Values) {
    std::vector<std::string> parameters;
    for (int i = 0; i < Count; ++i) {
        parameters.emplace_back(Values[i] != nullptr ? Values[i] : "");
    }
    GivenParameters() = std::move(parameters);
}

std::string ProgramFolder() {
    return ExtractFilePath(ParamStr0());
}

std::string GetCurrentDir() {
    std::vector<char> buffer(PATH_MAX + 1);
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
    return !FileName.empty() && stat(FileName.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool DirectoryExists(const std::string& Directory) {
    struct stat info {};
    return !Directory.empty() && stat(Directory.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string ExtractFilePath(const std::string& FileName) {
    const size_t slash = LastSlash(FileName);
    return slash == std::string::npos ? std::string() : FileName.substr(0, slash + 1);
}

std::string ExtractFileDir(const std::string& FileName) {
    const size_t slash = LastSlash(FileName);
    if (slash == std::string::npos) {
        return std::string();
    }
    return slash == 0 ? "/" : FileName.substr(0, slash);
}

std::string ExtractFileName(const std::string& FileName) {
    const size_t slash = LastSlash(FileName);
    return slash == std::string::npos ? FileName : FileName.substr(slash + 1);
}

std::string ExtractFileExt(const std::string& FileName) {
    const size_t dot = FileName.rfind('.');
    const size_t slash = LastSlash(FileName);
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return std::string();
    }
    return FileName.substr(dot);
}

std::string ChangeFileExt(const std::string& FileName, const std::string& Extension) {
    const std::string ext = ExtractFileExt(FileName);
    return FileName.substr(0, FileName.size() - ext.size()) + Extension;
}

std::string IncludeTrailingPathDelimiter(const std::string& Path) {
    return Path.empty() || Path.back() == '/' ? Path : Path + "/";
}

bool FileAge(const std::string& FileName, TDateTime& FileDateTime) {
    struct stat info {};
    if (FileName.empty() || stat(FileName.c_str(), &info) != 0) {
        return false;
    }
    FileDateTime = UnixToDateTime(info.st_mtime);
    return true;
}

bool ReadFileBytes(const std::string& FileName, std::string& Bytes) {
    const int handle = open(FileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (handle < 0) {
        return false;
    }
    struct stat info {};
    if (fstat(handle, &info) != 0 || S_ISDIR(info.st_mode)) {
        close(handle);
        return false;
    }
    std::string result;
    char buffer[65536];
    bool ok = true;
    for (;;) {
        const ssize_t got = read(handle, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            ok = false;
            break;
        }
        if (got == 0) {
            break;
        }
        result.append(buffer, static_cast<size_t>(got));
    }
    close(handle);
    if (ok) {
        Bytes.swap(result);
    }
    return ok;
}
