#pragma once
// Small helpers shared by the physics world's files (internal): conversions
// between our math and Bullet's, pose comparison, transform versions.
#include <algorithm>
#include <cmath>

#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine::detail {

inline constexpr int KIND_OBJECT = 0;  // user index = collider slot
inline constexpr int KIND_BODY = 1;    // user index = body slot

inline btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 FromBt(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(float(q.w()), float(q.x()), float(q.y()), float(q.z())); }

inline float MaxAbs(const Vector3& v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

inline bool SamePose(const btTransform& a, const btTransform& b) {
    if ((a.getOrigin() - b.getOrigin()).length2() > 1e-12) return false;
    btQuaternion qa = a.getRotation(), qb = b.getRotation();
    return std::fabs(std::fabs(qa.dot(qb)) - 1.0) < 1e-9;
}

inline bool IsIdentity(const btTransform& t) { return SamePose(t, btTransform::getIdentity()); }

// The version a transform has now, leaving it clean: a transform only bumps its
// version when it goes from clean to dirty, so whoever tracks one must read it.
inline uint64_t Consume(const Transform* t) {
    (void)t->LocalToWorldMatrix();
    return t->ChangeVersion();
}

// Collects the objects a broadphase box test finds.
struct AabbCollector : btBroadphaseAabbCallback {
    std::vector<const btCollisionObject*>* out;
    explicit AabbCollector(std::vector<const btCollisionObject*>* o) : out(o) {}
    bool process(const btBroadphaseProxy* proxy) override {
        out->push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

} // namespace engine::detail
