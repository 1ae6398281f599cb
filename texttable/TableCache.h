#pragma once
// TTableCache: the texts of the files that a set of tables opens again and again (the
// catalogue's companion tables, narrowed to the current antenna at every move), each read once
// and read again only when its file's stamp changes (size, change time, inode); and their key
// indexes, so that a table narrowed by key finds its lines without walking the text. Tables over
// the same file share its text and indexes. The owner keeps the cache for as long as the tables
// that use it.

#include "texttable/KeyIndex.h"
#include "texttable/TableText.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TTableCache {
public:
    // The text of FileName as it stands: the one read before while the file is unchanged and
    // that text settled, else the file read anew; nullptr when it cannot be read, with the
    // reason in Failure when one is given.
    std::shared_ptr<const TTableText> Text(const std::string& FileName,
                                           std::string* Failure = nullptr);
    // The index of Text, a settled text this cache gave for FileName, made at the first call.
    const TKeyIndex& Index(const std::string& FileName, const TTableText& Text,
                           const TKeySpec& Spec);

private:
    struct TFile {
        std::shared_ptr<const TTableText> Text;
        std::vector<std::pair<TKeySpec, std::unique_ptr<TKeyIndex>>> Indexes;
    };
    std::map<std::string, TFile> FFiles;
};
