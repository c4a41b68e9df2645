#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "engine/core/SlabHeap.h"

using engine::SlabHeap;

namespace {
uintptr_t Addr(const void* p) { return reinterpret_cast<uintptr_t>(p); }
} // namespace

// Blocks of every size class are aligned, never overlap (each keeps what was
// written into it while thousands of others are taken), and the largest
// class spills into a second arena.
TEST(SlabHeap, BlocksAreAlignedAndDisjointAcrossChunksAndArenas) {
    SlabHeap heap;
    struct Case {
        size_t size, count, alignment;
    };
    const Case cases[] = {{1, 100, 16}, {24, 300, 16}, {64, 300, 64}, {192, 500, 64}, {1000, 200, 16}, {1024, 2100, 64}};
    struct Block {
        unsigned char* p;
        size_t size;
        unsigned char mark;
    };
    std::vector<Block> blocks;
    for (const Case& c : cases)
        for (size_t i = 0; i < c.count; ++i) {
            auto* p = static_cast<unsigned char*>(heap.Take(c.size));
            ASSERT_EQ(Addr(p) % c.alignment, 0u) << "size " << c.size << " block " << i;
            const auto mark = static_cast<unsigned char>(blocks.size() * 131 + 7);
            std::memset(p, mark, c.size);
            blocks.push_back({p, c.size, mark});
        }
    for (const Block& b : blocks)
        for (size_t k = 0; k < b.size; ++k) ASSERT_EQ(b.p[k], b.mark) << "size " << b.size;
    EXPECT_EQ(heap.Arenas(), 2u);
    for (const Block& b : blocks) heap.Give(b.p, b.size);
}

// A block given back is what the next request of its size gets, so a pool
// that cycles objects needs no new memory.
TEST(SlabHeap, GivenBackBlocksAreTakenAgainBeforeNewMemory) {
    SlabHeap heap;
    std::vector<void*> taken;
    for (int i = 0; i < 200; ++i) taken.push_back(heap.Take(80));
    const size_t arenas = heap.Arenas();
    std::set<uintptr_t> given;
    for (size_t i = 0; i < taken.size(); i += 2) {
        heap.Give(taken[i], 80);
        given.insert(Addr(taken[i]));
    }
    for (size_t i = 0; i < given.size(); ++i) EXPECT_TRUE(given.count(Addr(heap.Take(80)))) << i;
    // Another size class has its own blocks.
    void* other = heap.Take(96);
    EXPECT_FALSE(std::count(taken.begin(), taken.end(), other));
    EXPECT_EQ(heap.Arenas(), arenas);
}
