#pragma once
// Replaces a file in one step: the new content is written to a hidden file beside it, flushed to
// disk and renamed over the old one, so a failure or a crash leaves the old file or the new one,
// never half of one.

#include <string>

class TSafeFileWriter {
public:
    // Starts a new content for FileName (which need not exist). Symbolic links are followed
    // (FollowLinks), so the file they lead to is replaced, or made, and the links stay. Fails with
    // EFCreateError "Cannot create file %s" when the folder takes no new file.
    explicit TSafeFileWriter(const std::string& FileName);
    // Without Commit the old file stays untouched and the hidden file is removed.
    ~TSafeFileWriter();
    TSafeFileWriter(const TSafeFileWriter&) = delete;
    TSafeFileWriter& operator=(const TSafeFileWriter&) = delete;

    // Appends bytes; fails with EWriteError "Stream write error" (a full disk, for instance).
    void Write(const std::string& Bytes);
    void Write(const char* Data, size_t Size);
    // Flushes the content and puts it in place of the old file, keeping the old file's access
    // rights; fails with EFCreateError naming the file.
    void Commit();

private:
    std::string FFileName;
    std::string FTempName;
    int FHandle = -1;
};

// Removes the hidden files that writers of FileName left beside it when they ended before they
// could put their file in place (killed, or the machine stopped). Only call it while holding what
// keeps every other writer of FileName away (a lock), so that every such file found is stale.
void RemoveLeftoverTemporaries(const std::string& FileName);

// How many links in a row FollowLinks follows; more are taken for links that lead in a circle.
inline constexpr int MaxLinksFollowed = 40;

// The name of the file that FileName stands for: every symbolic link followed to its target (a
// relative one from the link's folder), through a chain of links, also when the last target does
// not exist yet; FileName itself when it is no link. Writers of one file that is reached by other
// names meet there. After MaxLinksFollowed links the name reached is returned, itself a link.
std::string FollowLinks(const std::string& FileName);

// Writes the bytes as the whole new content of FileName through a TSafeFileWriter.
void SafeWriteFile(const std::string& FileName, const std::string& Bytes);
