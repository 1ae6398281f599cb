/*
 * Text reuses a cached text only while the file's current stamp equals the stamp the text was read
 * with. Otherwise it drops the entry, with its indexes, and reads the file again, keeping the new
 * text only when it has settled. Index finds a spec's index by linear search, building it once.
 */
#include "texttable/TableCache.h"

std::shared_ptr<const TTableText> TTableCache::Text(const std::string& FileName,
                                                    std::string* Failure) {
    const auto found = FFiles.find(FileName);
    TFileStamp stamp;
    if (found != FFiles.end() && GetFileStamp(FileName, stamp) &&
        stamp == found->second.Text->Stamp()) {
        return found->second.Text;
    }
    if (found != FFiles.end()) {
        FFiles.erase(found);
    }
    std::shared_ptr<const TTableText> text = TTableText::Read(FileName, Failure);
    if (text && text->Settled()) {
        FFiles[FileName].Text = text;
    }
    return text;
}

const TKeyIndex& TTableCache::Index(const std::string& FileName, const TTableText& Text,
                                    const TKeySpec& Spec) {
    // FFiles.at throws std::out_of_range when Text has not cached FileName.
    TFile& file = FFiles.at(FileName);
    for (const auto& [spec, index] : file.Indexes) {
        if (spec == Spec) {
            return *index;
        }
    }
    file.Indexes.emplace_back(Spec, std::make_unique<TKeyIndex>(Text.View(), Spec));
    return *file.Indexes.back().second;
}
