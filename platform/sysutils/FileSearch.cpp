/*
 * Lists a folder in the way FindFirst and FindNext expect. FindFirst reads the whole folder at
 * once, filters it by mask and attributes, sorts it, and stores the result in the record's shared
 * FindHandle. FindFirst and FindNext then pop one entry at a time into the record's own fields.
 * FindNext on a record without a handle, or after FindClose, reports no more files.
 */
#include "platform/sysutils/FileSearch.h"

#include "platform/sysutils/FileUtils.h"
#include "platform/sysutils/StrUtils.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace {

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Recursive match: a run of '*' is collapsed, then the rest of the mask is tried at each later
// position in the name. Letters compare through Upper, so only a to z fold.
bool Match(const char* name, const char* mask) {
    while (*mask != 0) {
        if (*mask == '*') {
            while (*mask == '*') {
                ++mask;
            }
            if (*mask == 0) {
                return true;
            }
            for (const char* rest = name; *rest != 0; ++rest) {
                if (Match(rest, mask)) {
                    return true;
                }
            }
            return false;
        }
        // '?' consumes exactly one character and cannot match past the end of the name.
        if (*name == 0 || (*mask != '?' && Upper(*mask) != Upper(*name))) {
            return false;
        }
        ++mask;
        ++name;
    }
    // The mask is used up, so the name must be used up too.
    return *name == 0;
}

int Take(TSearchRec& F) {
    if (!F.FindHandle || F.FindHandle->empty()) {
        return -1;
    }
    // The vector is sorted in descending order, so its back holds the next name.
    TSearchRec next = std::move(F.FindHandle->back());
    F.FindHandle->pop_back();
    F.Name = std::move(next.Name);
    F.Attr = next.Attr;
    F.Size = next.Size;
    F.TimeStamp = next.TimeStamp;
    return 0;
}

} // namespace

bool MatchesMask(const std::string& Name, const std::string& Mask) {
    // Without this special case, Match would demand a dot, and names without one would fail.
    if (Mask == "*.*") {
        return true;
    }
    return Match(Name.c_str(), Mask.c_str());
}

int FindFirst(const std::string& Path, int Attr, TSearchRec& F) {
    FindClose(F);
    // Only the four special bits can be excluded. Attr faAnyFile excludes nothing, while Attr 0
    // excludes hidden entries and folders. Read-only files and archives always pass.
    F.ExcludeAttr = ~Attr & (faHidden | faSysFile | faVolumeID | faDirectory);
    const std::string folder = ExtractFilePath(Path);
    const std::string mask = ExtractFileName(Path);
    // ExtractFilePath keeps its trailing '/', so folder + name is a valid path. An empty folder
    // means the current one, and stat then resolves the bare name there.
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) {
        return ERROR_PATH_NOT_FOUND;
    }
    auto entries = std::make_shared<std::vector<TSearchRec>>();
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == ".." || !MatchesMask(name, mask)) {
            continue;
        }
        struct stat info {};
        // stat follows links, so a link is listed with the attributes, size and time of its
        // target.
        if (stat((folder + name).c_str(), &info) != 0) {
            continue; // a link that leads nowhere
        }
        TSearchRec rec;
        rec.Name = name;
        if (S_ISDIR(info.st_mode)) {
            rec.Attr |= faDirectory;
        } else {
            rec.Attr |= faArchive;
        }
        if (name[0] == '.') {
            rec.Attr |= faHidden;
        }
        if ((info.st_mode & S_IWUSR) == 0) {
            rec.Attr |= faReadOnly;
        }
        if ((rec.Attr & F.ExcludeAttr) != 0) {
            continue;
        }
        rec.Size = static_cast<std::int64_t>(info.st_size);
        rec.TimeStamp = UnixToDateTime(info.st_mtime);
        entries->push_back(std::move(rec));
    }
    closedir(dir);
    // Kept in reverse, so that the next entry is taken from the back.
    std::sort(entries->begin(), entries->end(), [](const TSearchRec& a, const TSearchRec& b) {
        const int byText = CompareText(a.Name, b.Name);
        // Case-insensitive order decides first, and case-sensitive order only breaks ties, so "a"
        // and "A" still come in a fixed order.
        return byText != 0 ? byText > 0 : CompareStr(a.Name, b.Name) > 0;
    });
    F.FindHandle = std::move(entries);
    if (Take(F) != 0) {
        // Releasing the handle on an empty result leaves F as if no search had started.
        FindClose(F);
        return ERROR_FILE_NOT_FOUND;
    }
    return 0;
}

int FindNext(TSearchRec& F) {
    return Take(F) == 0 ? 0 : ERROR_NO_MORE_FILES;
}

void FindClose(TSearchRec& F) {
    F.FindHandle.reset();
}
