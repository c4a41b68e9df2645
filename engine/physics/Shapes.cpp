// Geometry of the primitive colliders.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

// The comparison is exact, so even a tiny change of radius counts as a new shape. The value is
// stored before ShapeChanged, so a Describe called from there already gives the new radius.
void SphereCollider::SetRadius(float radius) {
    if (radius == m_Radius) return;
    m_Radius = radius;
    ShapeChanged();
}
void SphereCollider::SetCenter(const Vector3& center) {
    if (center == m_Center) return;
    m_Center = center;
    ShapeChanged();
}
// Fills only the fields a sphere needs; the rest keep the defaults of ShapeDesc. The radius goes
// out as it was set, with no object scale applied here.
detail::ShapeDesc SphereCollider::Describe() const {
    detail::ShapeDesc d;
    d.kind = detail::ShapeDesc::SPHERE;
    d.radius = m_Radius;
    d.center = m_Center;
    return d;
}

void BoxCollider::SetSize(const Vector3& size) {
    if (size == m_Size) return;
    m_Size = size;
    ShapeChanged();
}
void BoxCollider::SetCenter(const Vector3& center) {
    if (center == m_Center) return;
    m_Center = center;
    ShapeChanged();
}
// The size is passed on whole; it is not halved here.
detail::ShapeDesc BoxCollider::Describe() const {
    detail::ShapeDesc d;
    d.kind = detail::ShapeDesc::BOX;
    d.size = m_Size;
    d.center = m_Center;
    return d;
}

void CapsuleCollider::SetRadius(float radius) {
    if (radius == m_Radius) return;
    m_Radius = radius;
    ShapeChanged();
}
void CapsuleCollider::SetHeight(float height) {
    if (height == m_Height) return;
    m_Height = height;
    ShapeChanged();
}
void CapsuleCollider::SetDirection(int direction) {
    if (direction == m_Direction) return;
    m_Direction = direction;
    ShapeChanged();
}
void CapsuleCollider::SetCenter(const Vector3& center) {
    if (center == m_Center) return;
    m_Center = center;
    ShapeChanged();
}
detail::ShapeDesc CapsuleCollider::Describe() const {
    detail::ShapeDesc d;
    d.kind = detail::ShapeDesc::CAPSULE;
    d.radius = m_Radius;
    d.height = m_Height;
    d.direction = m_Direction;
    d.center = m_Center;
    return d;
}

// Unlike the other setters this one has no early return, so setting the same mesh again still
// reports a change.
void MeshCollider::SetMesh(std::shared_ptr<const MeshData> mesh) {
    m_Mesh = std::move(mesh);
    ShapeChanged();
}
void MeshCollider::SetConvex(bool convex) {
    if (convex == m_Convex) return;
    m_Convex = convex;
    ShapeChanged();
}
// No centre is passed on, unlike the primitive shapes, so d.center stays at its default.
detail::ShapeDesc MeshCollider::Describe() const {
    detail::ShapeDesc d;
    d.kind = detail::ShapeDesc::MESH;
    d.mesh = m_Mesh;
    d.convex = m_Convex;
    return d;
}

} // namespace engine
