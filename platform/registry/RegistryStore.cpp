#include "platform/registry/RegistryStore.h"

#include "platform/sysutils/Consts.h"
#include "platform/sysutils/Exceptions.h"
#include "platform/sysutils/FileUtils.h"
#include "platform/sysutils/SafeFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Makes every missing folder of a path.
void MakeFolders(const std::string& folder) {
    if (folder.empty() || DirectoryExists(folder)) {
        return;
    }
    MakeFolders(ExtractFileDir(folder));
    mkdir(folder.c_str(), 0700);
}

// The exclusive lock of the store, held while the object lives. The lock lies on a file beside
// the file that holds the data, since that file itself is replaced by each change; a message names
// the store as the program knows it.
class TStoreLock {
public:
    TStoreLock(const std::string& dataName, const std::string& fileName) {
        const std::string lockName = dataName + ".lock";
        FHandle = open(lockName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (FHandle < 0) {
            const int error = errno;
            throw ERegistryException(
                Format(SRegFileNotSaved, fileName.c_str(), std::strerror(error)));
        }
        while (flock(FHandle, LOCK_EX) != 0) {
            if (errno != EINTR) {
                const int error = errno;
                close(FHandle);
                throw ERegistryException(
                    Format(SRegFileNotSaved, fileName.c_str(), std::strerror(error)));
            }
        }
    }
    ~TStoreLock() { close(FHandle); } // closing releases the lock
    TStoreLock(const TStoreLock&) = delete;
    TStoreLock& operator=(const TStoreLock&) = delete;

private:
    int FHandle = -1;
};

// Why a store reached through a link cannot be saved when the link leads into no folder.
constexpr const char* SRegFolderMissing = "the folder %s does not exist";

// The name of the file that holds the data of the store named FileName (FollowLinks), so that
// every name of one store locks, writes and sweeps in one place. Fails with ERegistryException
// when links lead in a circle or into a folder that does not exist.
std::string DataFileName(const std::string& fileName) {
    std::string name;
    try {
        name = FollowLinks(fileName);
    } catch (const EOSError& e) {
        throw ERegistryException(Format(SRegFileNotSaved, fileName.c_str(), e.Message().c_str()));
    }
    if (name == fileName) {
        return fileName;
    }
    const std::string folder = ExtractFileDir(name);
    struct stat info {};
    if (stat(folder.empty() ? "." : folder.c_str(), &info) != 0) {
        const int error = errno;
        const std::string reason = error == ENOENT ? Format(SRegFolderMissing, folder.c_str())
                                                   : std::string(std::strerror(error));
        throw ERegistryException(Format(SRegFileNotSaved, fileName.c_str(), reason.c_str()));
    }
    return name;
}

// The content the process last read or wrote, with the file's name and bytes, so that a file
// read again unchanged is not parsed again. Tests and programs may point the store at another
// file at any time, hence the name.
class TParseCache {
public:
    std::shared_ptr<const TRegistryData> Find(const std::string& fileName,
                                              const std::string& text) {
        const std::lock_guard<std::mutex> guard(FLock);
        return FFileName == fileName && FText == text ? FData : nullptr;
    }
    void Keep(const std::string& fileName, std::string text,
              std::shared_ptr<const TRegistryData> data) {
        const std::lock_guard<std::mutex> guard(FLock);
        FFileName = fileName;
        FText = std::move(text);
        FData = std::move(data);
    }

private:
    std::mutex FLock;
    std::string FFileName;
    std::string FText;
    std::shared_ptr<const TRegistryData> FData;
};

TParseCache& ParseCache() {
    static TParseCache cache;
    return cache;
}

std::shared_ptr<const TRegistryData> ReadFile(const std::string& fileName) {
    struct stat info {};
    if (stat(fileName.c_str(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR)) {
        return std::make_shared<const TRegistryData>();
    }
    std::string text;
    std::string reason;
    if (!ReadFileBytes(fileName, text, &reason)) {
        throw ERegistryException(Format(SRegFileUnreadable, fileName.c_str(), reason.c_str()));
    }
    if (auto known = ParseCache().Find(fileName, text)) {
        return known;
    }
    auto data = std::make_shared<const TRegistryData>(TRegistryData::Parse(text, fileName));
    ParseCache().Keep(fileName, std::move(text), data);
    return data;
}

} // namespace

namespace RegistryStore {

std::string FileName() {
    const std::string chosen = FromEnvironment("VARNOK_REGISTRY");
    if (!chosen.empty()) {
        return chosen;
    }
    std::string config = FromEnvironment("XDG_CONFIG_HOME");
    if (config.empty() || config[0] != '/') {
        config = FromEnvironment("HOME") + "/.config";
    }
    return config + "/varnok/registry.reg";
}

TRegistryData Read() {
    return *ReadFile(FileName());
}

std::shared_ptr<const TRegistryData> Current() {
    return ReadFile(FileName());
}

void Modify(const std::function<bool(TRegistryData&)>& Change) {
    const std::string fileName = FileName();
    MakeFolders(ExtractFileDir(fileName));
    const std::string dataName = DataFileName(fileName);
    TStoreLock lock(dataName, fileName);
    TRegistryData data = *ReadFile(fileName);
    if (!Change(data)) {
        return;
    }
    std::string text = data.Serialize();
    try {
        SafeWriteFile(dataName, text);
    } catch (const Exception& e) {
        throw ERegistryException(Format(SRegFileNotSaved, fileName.c_str(), e.Message().c_str()));
    }
    // What was written reads back as this content.
    ParseCache().Keep(fileName, std::move(text),
                      std::make_shared<const TRegistryData>(std::move(data)));
}

} // namespace RegistryStore
