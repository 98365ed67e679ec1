#include "ProcessMemory.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

MemoryUse memoryUse()
{
    MemoryUse use;
    if (std::FILE *statm = std::fopen("/proc/self/statm", "r")) {
        long size = 0, resident = 0;
        if (std::fscanf(statm, "%ld %ld", &size, &resident) == 2)
            use.resident = std::int64_t(resident) * sysconf(_SC_PAGESIZE);
        std::fclose(statm);
    }
    const struct mallinfo2 info = mallinfo2();
    use.heap = std::int64_t(info.uordblks + info.hblkhd);
    return use;
}

FreshHeap::FreshHeap()
{
    // Whole free pages go back to the system first. Then blocks of falling sizes take every
    // free chunk below the top of the heap, the largest first so that few pages are touched;
    // a block from the top itself, or from a mapping of its own, ends each size.
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    const auto heapEnd = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t heapStart = heapEnd - info.arena, topStart = heapEnd - info.keepcost;
    m_blocks.reserve(1 << 20); // a list that grows would leave its old storage free
    for (const std::size_t size : {std::size_t(16) << 20, std::size_t(1) << 20, std::size_t(64) << 10,
                                   std::size_t(4) << 10, std::size_t(256), std::size_t(1)}) {
        for (;;) {
            void *block = std::malloc(size);
            const auto at = reinterpret_cast<std::uintptr_t>(block);
            if (!block || at < heapStart || at >= topStart) {
                std::free(block);
                break;
            }
            m_blocks.push_back(block);
        }
    }
}

FreshHeap::~FreshHeap()
{
    for (void *block : m_blocks)
        std::free(block);
    malloc_trim(0);
}
