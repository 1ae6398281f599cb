/*
 * When the effective uid is 0, clears three file-access capabilities from the calling thread's
 * effective set. It sets them back on destruction only if clearing them succeeded. Active reports
 * whether file modes now bind: it is true without root, and with root it is true only if the drop
 * worked.
 */
#include "tests/support/WithoutRootAccess.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The effective capability set of the calling thread, read and written through the kernel's
// interface (version 3: two 32-bit words per set).
struct TCapabilities {
    __user_cap_header_struct Header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct Data[2]{};

    bool Read() { return syscall(SYS_capget, &Header, Data) == 0; }
    bool Write() { return syscall(SYS_capset, &Header, Data) == 0; }
    void SetEffective(int Capability, bool On) {
        // Version 3 splits each set into two 32-bit words, so capability 33 would be bit 1 of word
        // 1, and capability 1 would be bit 1 of word 0.
        const unsigned bit = 1u << (Capability % 32);
        auto& word = Data[Capability / 32].effective;
        word = On ? (word | bit) : (word & ~bit);
    }
};

bool SetFileAccessOverride(bool On) {
    TCapabilities caps;
    if (!caps.Read()) {
        return false;
    }
    caps.SetEffective(CAP_DAC_OVERRIDE, On);
    caps.SetEffective(CAP_DAC_READ_SEARCH, On);
    caps.SetEffective(CAP_FOWNER, On);
    return caps.Write();
}

} // namespace

TWithoutRootAccess::TWithoutRootAccess() {
    if (geteuid() != 0) {
        FActive = true;
        return;
    }
    // Only the effective set changes and the permitted set stays, which is what lets the
    // destructor turn the capabilities back on.
    FDropped = SetFileAccessOverride(false);
    FActive = FDropped;
}

TWithoutRootAccess::~TWithoutRootAccess() {
    if (FDropped) {
        SetFileAccessOverride(true);
    }
}
