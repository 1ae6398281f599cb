#include "rpeviewer/ExportTempFolder.h"

#include "platform/sysutils/Consts.h"
#include "platform/sysutils/Exceptions.h"

#include <algorithm>
#include <cstdlib>
#include <unistd.h>

namespace {

// A hidden name; mkdtemp puts six characters of its choice in place of the X's.
constexpr const char* FolderPattern = ".QLX_RPE-XXXXXX";

} // namespace

TExportTempFolder::TExportTempFolder(const std::string& Parent) {
    std::string pattern = Parent + FolderPattern;
    if (mkdtemp(pattern.data()) == nullptr) {
        throw EFCreateError(Format(SFCreateError, (Parent + FolderPattern).c_str()));
    }
    FPath = pattern + "/";
}

TExportTempFolder::~TExportTempFolder() {
    for (const std::string& file : FFiles) {
        if (std::find(FKept.begin(), FKept.end(), file) == FKept.end()) {
            unlink(file.c_str());
        }
    }
    // Stays when it still holds a file that was kept.
    rmdir(FPath.c_str());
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
