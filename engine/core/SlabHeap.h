#pragma once
// Size-class slabs for many small objects of a few sizes: each size has its
// own free list, and blocks of one size are cut in address order from chunks
// that lie together in large arenas, so thousands of objects made one after
// another sit on a handful of pages (each arena is offered to the system as
// one large page where it has them). Memory goes back only when the heap is
// destroyed. Not thread-safe.
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class SlabHeap {
public:
    static constexpr size_t GRAIN = 16;
    static constexpr size_t MAX_SIZE = 1024;  // larger requests are not served
    static constexpr size_t BLOCKS_PER_CHUNK = 64;
    // Every chunk starts on a cache line. A class aligned to at most this has
    // a size that is a multiple of its alignment, so every block of its size
    // class (all of one size) lands on that alignment too.
    static constexpr size_t CHUNK_ALIGN = 64;
    static constexpr size_t ARENA_SIZE = size_t(2) << 20;

    SlabHeap() = default;
    SlabHeap(const SlabHeap&) = delete;
    SlabHeap& operator=(const SlabHeap&) = delete;

    // size in 1..MAX_SIZE; Give takes the size the block was taken with.
    void* Take(size_t size);
    void Give(void* p, size_t size);

    size_t Arenas() const { return m_Arenas.size(); }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    struct ArenaFree {
        void operator()(std::byte* p) const;
    };
    std::byte* Carve(size_t bytes);

    FreeBlock* m_Free[MAX_SIZE / GRAIN + 1] = {};
    std::vector<std::unique_ptr<std::byte, ArenaFree>> m_Arenas;
    size_t m_Used = ARENA_SIZE;  // of the newest arena
};

} // namespace engine
