/*
 * Stores a box shape as its size and local center; with the default arguments it is a cube of size
 * 1 centered on the object's own origin.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vector3 size = Vector3(1), Vector3 center = Vector3(0)) : m_Size(size), m_Center(center) {}

    const Vector3& Size() const { return m_Size; }
    void SetSize(const Vector3& size);
    const Vector3& Center() const { return m_Center; }
    void SetCenter(const Vector3& center);

    detail::ShapeDesc Describe() const override;

private:
    Vector3 m_Size;
    Vector3 m_Center;
};

} // namespace engine
