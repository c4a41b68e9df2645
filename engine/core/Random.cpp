/*
 * Produces a repeatable stream of random numbers and shapes it into ranges, points, directions and
 * rotations. Seed expands one number into the four state words, NextU64 advances them, and the
 * other draws go through it. The Random functions share the engine's single source, so one extra
 * draw anywhere shifts the results that follow.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
} // namespace

void RandomSource::Seed(uint64_t seed) {
    // SplitMix advances seed through its reference, so the four words differ; an all-zero state
    // would yield zeros for ever.
    for (auto& s : m_S) s = SplitMix(seed);
}

// xoshiro256**: fast, and the same numbers on every platform.
uint64_t RandomSource::NextU64() {
    uint64_t result = Rotl(m_S[1] * 5, 7) * 9;
    uint64_t t = m_S[1] << 17;
    m_S[2] ^= m_S[0];
    m_S[3] ^= m_S[1];
    m_S[1] ^= m_S[2];
    m_S[0] ^= m_S[3];
    m_S[2] ^= t;
    m_S[3] = Rotl(m_S[3], 45);
    return result;
}

float RandomSource::Value() {
    // 24 random bits over [0, 2^24], so both ends can come out.
    uint64_t v = NextU64() >> 40;
    // v ends at 16777215, and dividing by that same number gives exactly 1.
    return float(double(v) / double((1ull << 24) - 1));
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits because the difference of two ints can overflow int. Range(3, 7) has span
    // 4, so a draw with remainder 2 gives 5.
    uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(minInclusive));
    return int(int64_t(minInclusive) + int64_t(NextU64() % span));
}

float RandomSource::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

Vector3 RandomSource::InsideUnitSphere() {
    for (;;) {
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Points in the cube's corners are redrawn, which keeps the spread even; about half are
        // kept, so the number of draws varies.
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vector3 RandomSource::OnUnitSphere() {
    for (;;) {
        Vector3 p = InsideUnitSphere();
        float len = glm::length(p);
        // Redraws points too near the centre to divide by their length.
        if (len > 1e-4f) return p / len;
    }
}

Vector2 RandomSource::InsideUnitCircle() {
    for (;;) {
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vector2 RandomSource::OnUnitCircle() {
    float a = Range(0.0f, 2.0f * Mathf::PI);
    return {std::cos(a), std::sin(a)};
}

Quaternion RandomSource::Rotation() {
    return EulerToQuaternion({Range(0.0f, 360.0f), Range(0.0f, 360.0f), Range(0.0f, 360.0f)});
}

RandomSource& Random::Source() { return Engine::Get().GetRandom(); }
void Random::InitState(uint64_t seed) { Source().Seed(seed); }
float Random::Value() { return Source().Value(); }
int Random::Range(int a, int b) { return Source().Range(a, b); }
float Random::Range(float a, float b) { return Source().Range(a, b); }
Vector3 Random::InsideUnitSphere() { return Source().InsideUnitSphere(); }
Vector3 Random::OnUnitSphere() { return Source().OnUnitSphere(); }
Vector2 Random::InsideUnitCircle() { return Source().InsideUnitCircle(); }
Vector2 Random::OnUnitCircle() { return Source().OnUnitCircle(); }
Quaternion Random::Rotation() { return Source().Rotation(); }

} // namespace engine
