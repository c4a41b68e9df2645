#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// Sphere scaled by the largest axis of the object's scale. The radius may
// change while running (kernels widen when they pop).
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vector3 center = Vector3(0)) : m_Radius(radius), m_Center(center) {}

    float Radius() const { return m_Radius; }
    void SetRadius(float radius);
    const Vector3& Center() const { return m_Center; }
    void SetCenter(const Vector3& center);

    detail::ShapeDesc Describe() const override;

private:
    float m_Radius;
    Vector3 m_Center;
};

} // namespace engine
