#include "texttable/LargeBlocks.h"

#include <sys/mman.h>

namespace {

constexpr size_t HugePage = size_t(2) << 20;

} // namespace

void* AllocateLargeBlock(size_t Size) {
    if (Size < HugePage) {
        return std::malloc(Size > 0 ? Size : 1);
    }
    const size_t rounded = (Size + HugePage - 1) / HugePage * HugePage;
    void* block = std::aligned_alloc(HugePage, rounded);
    if (block != nullptr) {
        // Only advice: where huge pages cannot be had the block works all the same.
        madvise(block, rounded, MADV_HUGEPAGE);
    }
    return block;
}
