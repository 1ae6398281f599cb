/*
 * Records the files an index rebuild left out. Add keeps the name and reason of only the first
 * NamedFiles files but counts all of them, and Notice words them.
 */
#include "rpeviewer/LeftOutFiles.h"

#include "platform/sysutils/Exceptions.h"
#include "rpeviewer/ViewerConsts.h"

void TLeftOutFiles::Add(const std::string& FileName, const std::string& Reason) {
    if (FCount < NamedFiles) {
        FNamed.emplace_back(FileName, Reason);
    }
    ++FCount;
}

std::string TLeftOutFiles::Notice() const {
    std::string text = FCount == 1 ? std::string(SOneFileLeftOut) : Format(SFilesLeftOut, FCount);
    for (const auto& [name, reason] : FNamed) {
        text += "\r\n" + name + ": " + reason;
    }
    // With 13 files added, 10 are named and these 3 are only counted.
    const int unnamed = FCount - static_cast<int>(FNamed.size());
    if (unnamed > 0) {
        text += "\r\n" + Format(SMoreFilesLeftOut, unnamed);
    }
    return text;
}
