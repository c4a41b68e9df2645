#pragma once
// FNV-1a over 64-bit words, with positions quantised to 1/1024 unit so that a
// -0 and a 0 (or the last bit of a sum done in another order) do not count as
// different states. The building block of every mode's replay state hash.
#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace Popcorn::Sim {

class StateHasher {
public:
    void Add(uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            m_H ^= (v >> (8 * i)) & 0xFF;
            m_H *= 0x100000001B3ull;
        }
    }
    void Add(float v) { Add(uint64_t(int64_t(std::llround(double(v) * 1024.0)))); }
    void Add(const engine::Vector3& v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    uint64_t Value() const { return m_H; }

private:
    uint64_t m_H = 0xCBF29CE484222325ull;
};

} // namespace Popcorn::Sim
