#pragma once
// Replaces a file in one step: the new content is written to a hidden file beside it, flushed to
// disk and renamed over the old one, so a failure or a crash leaves the old file or the new one,
// never half of one. Each writer holds a lock on its hidden file while it lives; the hidden files
// whose lock is free were left by writers that ended before they could put theirs in place
// (killed, or the machine stopped), and the next writer of the same file removes them.

#include <string>

class TSafeFileWriter {
public:
    // Starts a new content for FileName (which need not exist). Symbolic links are followed
    // (FollowLinks), so the file they lead to is replaced, or made, and the links stay. The hidden
    // files that ended writers of that file left beside it go first; those of writers still at
    // work stay. Fails with EFCreateError "Cannot create file %s: %s" and the system's reason
    // when the folder takes no new file (a folder the user may not write: "Permission denied")
    // or the links lead in a circle or run on too long; its ErrorCode is the system's error
    // number.
    explicit TSafeFileWriter(const std::string& FileName);
    // Without Commit the old file stays untouched and the hidden file is removed.
    ~TSafeFileWriter();
    TSafeFileWriter(const TSafeFileWriter&) = delete;
    TSafeFileWriter& operator=(const TSafeFileWriter&) = delete;

    // Appends bytes; fails with EWriteError "Stream write error" (a full disk, for instance).
    void Write(const std::string& Bytes);
    void Write(const char* Data, size_t Size);
    // Flushes the content and puts it in place of the old file, keeping the old file's access
    // rights; fails with EWriteError, or with EFCreateError naming the file and the system's
    // reason when it cannot be put in place (another user's file in a folder with the sticky
    // bit: "Operation not permitted").
    void Commit();

private:
    std::string FFileName;
    // The file the links lead to, which the new content replaces.
    std::string FTarget;
    std::string FTempName;
    // The hidden file, open and locked while the writer lives.
    int FHandle = -1;
};

// How many links in a row FollowLinks follows, as many as the system follows in a file name.
inline constexpr int MaxLinksFollowed = 40;

// The name of the file that FileName stands for: every symbolic link followed to its target (a
// relative one from the link's folder), through a chain of links, also when the last target does
// not exist yet; FileName itself when it is no link. Writers of one file that is reached by other
// names meet there. Fails with EOSError "Too many levels of symbolic links" (ELOOP) when the links
// lead in a circle or more than MaxLinksFollowed of them follow one another.
std::string FollowLinks(const std::string& FileName);

// Writes the bytes as the whole new content of FileName through a TSafeFileWriter.
void SafeWriteFile(const std::string& FileName, const std::string& Bytes);
