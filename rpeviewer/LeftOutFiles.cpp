#include "rpeviewer/LeftOutFiles.h"

void TLeftOutFiles::Add(const std::string& FileName, const std::string& Reason) {
    if (FCount < NamedFiles) {
        FNamed.emplace_back(FileName, Reason);
    }
    ++FCount;
}

std::string TLeftOutFiles::Notice() const {
    std::string text = FCount == 1
                           ? "1 pattern file could not be read and was left out of the index:"
                           : std::to_string(FCount) +
                                 " pattern files could not be read and were left out of the index:";
    for (const auto& [name, reason] : FNamed) {
        text += "\r\n" + name + ": " + reason;
    }
    const int unnamed = FCount - static_cast<int>(FNamed.size());
    if (unnamed > 0) {
        text += "\r\n... and " + std::to_string(unnamed) + " more.";
    }
    return text;
}
