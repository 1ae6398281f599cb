#pragma once
// A temporary folder of a test's own, removed with everything in it when the test ends.

#include <string>
#include <vector>

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder, without a trailing '/'.
    const std::string& Path() const { return FPath; }
    // Path() + "/" + name.
    std::string File(const std::string& name) const;
    // Writes bytes as they are into a file of the folder and returns its path.
    std::string Write(const std::string& name, const std::string& bytes) const;
    // The whole content of a file, or an empty string when it cannot be read.
    static std::string Read(const std::string& path);
    // Every name in a folder, sorted.
    static std::vector<std::string> Names(const std::string& folder);

private:
    std::string FPath;
};
