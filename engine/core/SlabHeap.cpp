/*
 * Serves small blocks from one free list per 16-byte size class. Take pops the head of a list,
 * first refilling an empty one with a chunk carved from the newest arena; Give pushes the block
 * back, so the last block returned is the next handed out.
 */
#include "engine/core/SlabHeap.h"

#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace engine {

void SlabHeap::ArenaFree::operator()(std::byte* p) const { ::operator delete(p, std::align_val_t(ARENA_SIZE)); }

std::byte* SlabHeap::Carve(size_t bytes) {
    bytes = (bytes + CHUNK_ALIGN - 1) / CHUNK_ALIGN * CHUNK_ALIGN;
    // m_Used starts at ARENA_SIZE, so the first call opens an arena too.
    if (m_Used + bytes > ARENA_SIZE) {
        m_Arenas.emplace_back(static_cast<std::byte*>(::operator new(ARENA_SIZE, std::align_val_t(ARENA_SIZE))));
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        // A hint: where large pages are off or short, the arena keeps small ones.
        madvise(m_Arenas.back().get(), ARENA_SIZE, MADV_HUGEPAGE);
#endif
        m_Used = 0;
    }
    std::byte* p = m_Arenas.back().get() + m_Used;
    m_Used += bytes;
    return p;
}

void* SlabHeap::Take(size_t size) {
    // A 40-byte request rounds up to list 3: blocks of 48 bytes, 3072 to a chunk.
    FreeBlock*& free = m_Free[(size + GRAIN - 1) / GRAIN];
    if (!free) {
        const size_t block = (size + GRAIN - 1) / GRAIN * GRAIN;
        std::byte* chunk = Carve(block * BLOCKS_PER_CHUNK);
        // Threaded so that the blocks are handed out in address order.
        for (size_t i = BLOCKS_PER_CHUNK; i-- > 0;) {
            auto* b = reinterpret_cast<FreeBlock*>(chunk + i * block);
            b->next = free;
            free = b;
        }
    }
    FreeBlock* b = free;
    free = b->next;
    return b;
}

void SlabHeap::Give(void* p, size_t size) {
    FreeBlock*& free = m_Free[(size + GRAIN - 1) / GRAIN];
    auto* b = static_cast<FreeBlock*>(p);
    b->next = free;
    free = b;
}

} // namespace engine
