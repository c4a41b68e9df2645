/*
 * Holds the four values that define a capsule in its object's local space and hands them to the
 * physics world through Describe.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// Height is the total length, caps included; direction 0 = X, 1 = Y, 2 = Z.
class CapsuleCollider : public Collider {
public:
    // With the defaults the straight part between the caps is 2 - 2 * 0.5 = 1 long, along Y.
    explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, int direction = 1, Vector3 center = Vector3(0))
        : m_Radius(radius), m_Height(height), m_Direction(direction), m_Center(center) {}

    float Radius() const { return m_Radius; }
    void SetRadius(float radius);
    float Height() const { return m_Height; }
    void SetHeight(float height);
    int Direction() const { return m_Direction; }
    void SetDirection(int direction);
    const Vector3& Center() const { return m_Center; }
    void SetCenter(const Vector3& center);

    detail::ShapeDesc Describe() const override;

private:
    float m_Radius;
    float m_Height;
    int m_Direction;
    Vector3 m_Center;
};

} // namespace engine
