#include "rpeviewer/ViewerSettings.h"

#include "platform/registry/RegIniFile.h"

namespace {

// The data folder setting that stands for the program folder's own data folder.
constexpr const char* SDefaultDataFolder = "NSMAData";

} // namespace

TViewerSettings::TViewerSettings() = default;

TViewerSettings::~TViewerSettings() = default;

std::string TViewerSettings::PatternFolder() const {
    if (SourceDir == SDefaultDataFolder) {
        return ExeDir + SDefaultDataFolder;
    }
    return SourceDir;
}

std::string TViewerSettings::IndexFileName() const {
    return ExeDir + "FileIndx.dat";
}
