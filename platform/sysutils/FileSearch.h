#pragma once
// File search as the class library has it: FindFirst with a folder and a mask ("*" and "?"
// wildcards, matched without regard to the case of the letters a to z; "*.*" matches every
// name), FindNext, FindClose. An entry is hidden when its name starts with a full stop; there are
// no system files or volume labels, and "." and ".." are never listed. Entries come in the order
// of their names, compared without regard to case.

#include "platform/sysutils/DateTime.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr int faReadOnly = 0x01;
inline constexpr int faHidden = 0x02;
inline constexpr int faSysFile = 0x04;
inline constexpr int faVolumeID = 0x08;
inline constexpr int faDirectory = 0x10;
inline constexpr int faArchive = 0x20;
inline constexpr int faAnyFile = 0x3F;

// The result codes of FindFirst and FindNext besides 0 (found).
inline constexpr int ERROR_FILE_NOT_FOUND = 2; // the folder holds no matching entry
inline constexpr int ERROR_PATH_NOT_FOUND = 3; // the folder does not exist
inline constexpr int ERROR_NO_MORE_FILES = 18; // FindNext after the last entry

struct TSearchRec {
    std::string Name; // the entry's name, without its folder
    int Attr = 0;     // faDirectory, faHidden, faReadOnly (no write permission), faArchive (files)
    std::int64_t Size = 0;
    TDateTime TimeStamp = 0;
    int ExcludeAttr = 0; // the special attributes the search leaves out

    // The entries still to come; released by FindClose or with the record.
    std::shared_ptr<std::vector<TSearchRec>> FindHandle;
};

// Starts a search of Path (a folder part and a mask) and fills F with the first entry. Entries
// that are hidden or folders are listed only when Attr asks for them (faHidden, faDirectory);
// every other entry is listed always. Returns 0 when an entry was found, otherwise
// ERROR_FILE_NOT_FOUND or ERROR_PATH_NOT_FOUND.
int FindFirst(const std::string& Path, int Attr, TSearchRec& F);
// Fills F with the next entry; 0 or ERROR_NO_MORE_FILES.
int FindNext(TSearchRec& F);
// Ends the search.
void FindClose(TSearchRec& F);

// True when Name matches the mask ("*" any run of characters, "?" one character).
bool MatchesMask(const std::string& Name, const std::string& Mask);
