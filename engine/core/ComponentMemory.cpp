// Components come from size-class slabs, so the components of one class sit
// next to each other in memory and a frame walks them without cache misses.
// Main thread only, like the rest of the scene. Sanitizer builds use the
// plain heap so that every component keeps its own guarded block.
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/Component.h"

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_PLAIN_COMPONENT_HEAP 1
#endif

namespace engine {
#ifndef ENGINE_PLAIN_COMPONENT_HEAP
namespace {

constexpr size_t GRAIN = 16;
constexpr size_t MAX_SLAB_SIZE = 1024;
constexpr size_t BLOCKS_PER_CHUNK = 64;
// Chunks start on a cache line. A class aligned to at most this has a size
// that is a multiple of its alignment, so every block of its size class
// (all of one size) lands on that alignment too.
constexpr size_t CHUNK_ALIGN = 64;

struct FreeBlock {
    FreeBlock* next;
};

struct ChunkFree {
    void operator()(std::byte* p) const { ::operator delete(p, std::align_val_t(CHUNK_ALIGN)); }
};

struct SizeClass {
    FreeBlock* free = nullptr;
    std::vector<std::unique_ptr<std::byte, ChunkFree>> chunks;
};

struct Slabs {
    SizeClass classes[MAX_SLAB_SIZE / GRAIN + 1];
};

// The component heap: a documented process-wide allocator.
Slabs& TheSlabs() {
    static Slabs slabs;
    return slabs;
}

void* Take(std::size_t size) {
    SizeClass& sc = TheSlabs().classes[(size + GRAIN - 1) / GRAIN];
    if (!sc.free) {
        size_t block = (size + GRAIN - 1) / GRAIN * GRAIN;
        std::unique_ptr<std::byte, ChunkFree> chunk(
            static_cast<std::byte*>(::operator new(block * BLOCKS_PER_CHUNK, std::align_val_t(CHUNK_ALIGN))));
        // Thread the new blocks so they are handed out in address order.
        for (size_t i = BLOCKS_PER_CHUNK; i-- > 0;) {
            auto* b = reinterpret_cast<FreeBlock*>(chunk.get() + i * block);
            b->next = sc.free;
            sc.free = b;
        }
        sc.chunks.push_back(std::move(chunk));
    }
    FreeBlock* b = sc.free;
    sc.free = b->next;
    return b;
}

void Give(void* p, std::size_t size) {
    SizeClass& sc = TheSlabs().classes[(size + GRAIN - 1) / GRAIN];
    auto* b = static_cast<FreeBlock*>(p);
    b->next = sc.free;
    sc.free = b;
}

} // namespace
#endif

void* Component::operator new(std::size_t size) {
#ifdef ENGINE_PLAIN_COMPONENT_HEAP
    return ::operator new(size);
#else
    return size > MAX_SLAB_SIZE ? ::operator new(size) : Take(size);
#endif
}

void* Component::operator new(std::size_t size, std::align_val_t alignment) {
#ifdef ENGINE_PLAIN_COMPONENT_HEAP
    return ::operator new(size, alignment);
#else
    if (size > MAX_SLAB_SIZE || size_t(alignment) > CHUNK_ALIGN) return ::operator new(size, alignment);
    return Take(size);
#endif
}

void Component::operator delete(void* p, std::size_t size) noexcept {
#ifdef ENGINE_PLAIN_COMPONENT_HEAP
    ::operator delete(p, size);
#else
    if (!p) return;
    if (size > MAX_SLAB_SIZE) ::operator delete(p, size);
    else Give(p, size);
#endif
}

void Component::operator delete(void* p, std::size_t size, std::align_val_t alignment) noexcept {
#ifdef ENGINE_PLAIN_COMPONENT_HEAP
    ::operator delete(p, size, alignment);
#else
    if (!p) return;
    if (size > MAX_SLAB_SIZE || size_t(alignment) > CHUNK_ALIGN) ::operator delete(p, size, alignment);
    else Give(p, size);
#endif
}

} // namespace engine
