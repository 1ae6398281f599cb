#pragma once
// Memory for a table's large texts and arrays. Touching fresh memory costs a page fault for every
// 4 KiB, which on a virtual machine costs more than reading the same bytes from the page cache;
// blocks of 2 MiB or more are therefore aligned to 2 MiB and marked for huge pages, so that a
// 100 MB table takes fifty faults instead of twenty-five thousand. Nothing is cleared: the caller
// fills what it uses.

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

// Size bytes, uninitialised; nullptr when the memory cannot be had. Free with std::free.
void* AllocateLargeBlock(size_t Size);

struct TFreeBlock {
    void operator()(void* Block) const { std::free(Block); }
};

// A block of characters from AllocateLargeBlock.
using TCharBlock = std::unique_ptr<char[], TFreeBlock>;

// Size characters, uninitialised; fails with std::bad_alloc.
inline TCharBlock MakeCharBlock(size_t Size) {
    void* block = AllocateLargeBlock(Size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return TCharBlock(static_cast<char*>(block));
}

// An allocator for std::vector that takes its storage from AllocateLargeBlock.
template <class T>
struct TLargeAllocator {
    using value_type = T;
    TLargeAllocator() = default;
    template <class U>
    TLargeAllocator(const TLargeAllocator<U>&) noexcept {}
    T* allocate(size_t Count) {
        void* block = AllocateLargeBlock(Count * sizeof(T));
        if (block == nullptr) {
            throw std::bad_alloc();
        }
        return static_cast<T*>(block);
    }
    void deallocate(T* Block, size_t) noexcept { std::free(Block); }
    template <class U>
    bool operator==(const TLargeAllocator<U>&) const noexcept {
        return true;
    }
};
