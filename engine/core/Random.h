#pragma once
// Seeded random source for gameplay. The engine owns one (Random::...), so a
// run is reproducible from its seed; RandomSource gives independent streams.
//
// Ranges: Range(int min, int max) returns min..max-1 (max exclusive; min when
// max <= min). Range(float min, float max) returns min..max, both inclusive.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0x5EED) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t NextU64();
    // [0, 1]
    float Value();
    int Range(int minInclusive, int maxExclusive);
    float Range(float minInclusive, float maxInclusive);
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    Vector2 InsideUnitCircle();
    Vector2 OnUnitCircle();
    Quaternion Rotation();
    uint64_t State() const { return m_S[0] ^ m_S[1] ^ m_S[2] ^ m_S[3]; }

private:
    uint64_t m_S[4];
};

class Random {
public:
    static void InitState(uint64_t seed);
    static float Value();
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
    static Vector2 InsideUnitCircle();
    static Vector2 OnUnitCircle();
    static Quaternion Rotation();
    static RandomSource& Source();
};

} // namespace engine
