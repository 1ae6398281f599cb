#pragma once
// Lets a test meet a file or folder that its user may not read or write, as a user without root
// meets it on an installed system. When the tests run as root, root passes over every file mode;
// while a TWithoutRootAccess lives, the calling thread gives up the three capabilities that let it
// (reading or searching anything, writing anything, acting on files as if it owned them), so a
// mode of 000 or 0555 binds it as it binds the file's owner, and a folder with the sticky bit
// keeps it from replacing another user's file. Run as another user it does nothing: the modes
// bind already.

class TWithoutRootAccess {
public:
    TWithoutRootAccess();
    ~TWithoutRootAccess();
    TWithoutRootAccess(const TWithoutRootAccess&) = delete;
    TWithoutRootAccess& operator=(const TWithoutRootAccess&) = delete;

    // False when root's access could not be given up (a test then skips what it needs it for).
    bool Active() const { return FActive; }

private:
    bool FActive = false;
    bool FDropped = false;
};
