#pragma once
// A curve of float to float made of keys joined by cubic Hermite segments,
// as designers draw them in curve editors. Outside the first and last key the
// end values hold.
#include <initializer_list>
#include <vector>

namespace engine {

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<CurveKey> keys);

    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float value);
    // Slow start and end between two keys (zero tangents).
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    void AddKey(CurveKey key);
    const std::vector<CurveKey>& Keys() const { return m_Keys; }
    float Evaluate(float time) const;

private:
    std::vector<CurveKey> m_Keys;  // sorted by time
};

} // namespace engine
