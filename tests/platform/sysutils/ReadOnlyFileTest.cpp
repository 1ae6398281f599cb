/*
 * Checks TReadOnlyFile. A name that is missing or not a regular file is refused at once, with no
 * handle and a reason text. A regular file, reached directly or through a link, opens for ordinary
 * blocking reads. TBoundSocket supplies a live socket to be refused. The last test opens a name
 * relative to a folder handle and takes the handle over with Release.
 */
#include "platform/sysutils/ReadOnlyFile.h"
#include "tests/support/TempDir.h"

#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A socket bound at Name for as long as it lives.
class TBoundSocket {
public:
    explicit TBoundSocket(const std::string& Name)
        : FHandle(socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, Name.c_str(),
                    std::min(Name.size() + 1, sizeof address.sun_path));
        // FBound records whether bind succeeded, and the test asserts Bound before it relies on
        // the socket file.
        FBound = bind(FHandle, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~TBoundSocket() { close(FHandle); }
    // Copying is deleted so that the handle is closed by exactly one destructor.
    TBoundSocket(const TBoundSocket&) = delete;
    TBoundSocket& operator=(const TBoundSocket&) = delete;
    bool Bound() const { return FBound; }

private:
    int FHandle;
    bool FBound = false;
};

} // namespace

// A link to the pipe is followed and refused for the pipe's own type. An empty name is reported
// like a missing file.
TEST(ReadOnlyFile, WhatIsNoRegularFileIsRefusedAtOnceWithItsReason) {
    TempDir dir;
    ASSERT_EQ(mkfifo(dir.File("pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink("pipe", dir.File("to-pipe"));
    const TBoundSocket socket(dir.File("socket"));
    ASSERT_TRUE(socket.Bound());
    const struct {
        std::string Name;
        const char* Reason;
    } cases[] = {
        {dir.File("missing"), "No such file or directory"},
        {"", "No such file or directory"},
        {dir.Path(), "Is a directory"},
        // Without a writer, an open of the pipe would wait for ever.
        {dir.File("pipe"), "Is a named pipe, not a regular file"},
        {dir.File("to-pipe"), "Is a named pipe, not a regular file"},
        {"/dev/zero", "Is a device, not a regular file"},
        {dir.File("socket"), "Is a socket, not a regular file"},
    };
    for (const auto& c : cases) {
        TReadOnlyFile file(c.Name);
        EXPECT_FALSE(file.IsOpen()) << c.Name;
        // A refused name leaves the handle at -1.
        EXPECT_EQ(file.Handle(), -1) << c.Name;
        EXPECT_EQ(file.Reason(), c.Reason) << c.Name;
    }
}

TEST(ReadOnlyFile, ARegularFileIsReadAsAnyOtherAndCanBeHandedOver) {
    TempDir dir;
    dir.Write("a.dat", "abc");
    std::filesystem::create_symlink("a.dat", dir.File("link.dat"));
    for (const char* name : {"a.dat", "link.dat"}) {
        TReadOnlyFile file(dir.File(name));
        ASSERT_TRUE(file.IsOpen()) << name;
        // The file must not be left non-blocking, and Info reports the size of the file itself, 3
        // bytes, even through the link.
        EXPECT_EQ(fcntl(file.Handle(), F_GETFL) & O_NONBLOCK, 0) << "reads as usual";
        EXPECT_EQ(file.Info().st_size, 3);
        std::string bytes;
        ASSERT_TRUE(file.ReadAll(bytes));
        EXPECT_EQ(bytes, "abc");
    }
    // In a folder opened on its own, and handed over to the caller.
    const int folder = open(dir.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    int handle = -1;
    {
        // The name is resolved relative to the folder handle. Release hands the handle to the
        // caller and leaves the object not open, so its destructor does not close the handle, as
        // the read that follows shows.
        TReadOnlyFile file(folder, "a.dat");
        handle = file.Release();
        EXPECT_FALSE(file.IsOpen());
    }
    char first = 0;
    EXPECT_EQ(read(handle, &first, 1), 1) << "still open after the file went";
    EXPECT_EQ(first, 'a');
    close(handle);
    // This test's folder has no "pipe", so the reason is the one for a missing name.
    EXPECT_EQ(TReadOnlyFile(folder, "pipe").Reason(), "No such file or directory");
    close(folder);
}
