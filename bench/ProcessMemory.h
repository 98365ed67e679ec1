#pragma once

#include <cstdint>
#include <vector>

// What the process holds: its resident pages and the bytes malloc has handed out.
struct MemoryUse
{
    std::int64_t resident = 0;
    std::int64_t heap = 0;
};

MemoryUse memoryUse();

// While it lives, malloc's heap has no free space left below its top: freed memory of
// earlier work that stays resident (pages that still hold a live block) is taken, so what
// is allocated next lands on new pages and the resident size grows by what it uses. Every
// measurement also starts from the same heap, whatever ran before it. The heap's address
// range grows by each measurement; its resident size does not.
class FreshHeap
{
public:
    FreshHeap();
    ~FreshHeap();
    FreshHeap(const FreshHeap &) = delete;
    FreshHeap &operator=(const FreshHeap &) = delete;

private:
    std::vector<void *> m_blocks;
};
