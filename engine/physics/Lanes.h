#pragma once
// Four float lanes (SSE on x86, NEON on ARM, through the compiler's vector
// extension) for the physics loops over thousands of members; loads and
// stores go through memcpy, so data needs no alignment.
#include <cstdint>
#include <cstring>

namespace engine::detail {

typedef float F4 __attribute__((vector_size(16)));
typedef int32_t I4 __attribute__((vector_size(16)));

inline F4 Load(const float* p) {
    F4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void Store(float* p, F4 v) { std::memcpy(p, &v, sizeof v); }
inline F4 Splat(float x) { return F4{x, x, x, x}; }

} // namespace engine::detail
