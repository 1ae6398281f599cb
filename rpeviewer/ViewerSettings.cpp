/*
 * Resolves the viewer's file names against ExeDir. A relative pattern folder goes through
 * ExpandFileNameIn. The two index names are plain concatenations, which depend on ExeDir ending in
 * "/".
 */
#include "rpeviewer/ViewerSettings.h"

#include "platform/registry/RegIniFile.h"
#include "platform/sysutils/FileUtils.h"

TViewerSettings::TViewerSettings() = default;

TViewerSettings::~TViewerSettings() = default;

std::string TViewerSettings::InProgramFolder(const std::string& Path) const {
    return ExpandFileNameIn(ExeDir, Path);
}

std::string TViewerSettings::PatternFolder() const {
    return InProgramFolder(SourceDir);
}

std::string TViewerSettings::IndexFileName() const {
    return ExeDir + "FileIndx.dat";
}

std::string TViewerSettings::TextIndexFileName() const {
    return ExeDir + "FileIndx.txt";
}
