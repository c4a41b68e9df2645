#pragma once
// Counts every operator new of the process, for tests that a frame
// allocates nothing. Replaces the global operators, so include it in exactly
// one source file of a test executable that has no other replacement.
#include <atomic>
#include <cstdlib>
#include <new>

namespace testsupport {
inline std::atomic<long> g_Allocations{0};
inline long AllocationCount() { return g_Allocations.load(std::memory_order_relaxed); }
} // namespace testsupport

void* operator new(std::size_t n) {
    testsupport::g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// The replacement pair is malloc/free underneath; GCC cannot see that.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
