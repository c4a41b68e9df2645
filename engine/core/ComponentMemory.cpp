// Components come from size-class slabs, so the components of one class sit
// next to each other in memory and a frame walks them without cache misses.
// Main thread only, like the rest of the scene. Sanitizer builds use the
// plain heap so that every component keeps its own guarded block.
#include <cstddef>
#include <new>

#include "engine/core/Component.h"
#include "engine/core/SlabHeap.h"

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_PLAIN_COMPONENT_HEAP 1
#endif

namespace engine {
#ifndef ENGINE_PLAIN_COMPONENT_HEAP
namespace {

// The component heap: a documented process-wide allocator.
SlabHeap& TheSlabs() {
    static SlabHeap slabs;
    return slabs;
}

} // namespace
#endif

void* Component::operator new(std::size_t size) {
#ifdef ENGINE_PLAIN_COMPONENT_HEAP
    return ::operator new(size);
#else
    return size > SlabHeap::MAX_SIZE ? ::operator new(size) : TheSlabs().Take(size);
#endif
}

void* Component::operator new(std::size_t size, std::align_val_t alignment) {
#ifdef ENGINE_PLAIN_COMPONENT_HEAP
    return ::operator new(size, alignment);
#else
    if (size > SlabHeap::MAX_SIZE || size_t(alignment) > SlabHeap::CHUNK_ALIGN) return ::operator new(size, alignment);
    return TheSlabs().Take(size);
#endif
}

void Component::operator delete(void* p, std::size_t size) noexcept {
#ifdef ENGINE_PLAIN_COMPONENT_HEAP
    ::operator delete(p, size);
#else
    if (!p) return;
    if (size > SlabHeap::MAX_SIZE) ::operator delete(p, size);
    else TheSlabs().Give(p, size);
#endif
}

void Component::operator delete(void* p, std::size_t size, std::align_val_t alignment) noexcept {
#ifdef ENGINE_PLAIN_COMPONENT_HEAP
    ::operator delete(p, size, alignment);
#else
    if (!p) return;
    if (size > SlabHeap::MAX_SIZE || size_t(alignment) > SlabHeap::CHUNK_ALIGN) ::operator delete(p, size, alignment);
    else TheSlabs().Give(p, size);
#endif
}

} // namespace engine
