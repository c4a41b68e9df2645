/*
 * Keeps a node's place among its siblings and its local placement, and derives the world placement
 * from them when it is asked for. Local setters store a value and mark the node dirty; world
 * setters first convert into the parent's space and then store locally. World reads of a child go
 * through UpdateWorld, which rebuilds the cached matrix and rotation if the node or an ancestor
 * has changed. Changes of parent are handed to the Engine.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    Engine::Get().Reparent(this, parent, worldPositionStays);
}

void Transform::RemoveChild(Transform* child) { std::erase(m_Children, child); }

int Transform::GetSiblingIndex() const {
    if (m_Parent) {
        const auto& list = m_Parent->m_Children;
        auto it = std::find(list.begin(), list.end(), this);
        return int(it - list.begin());
    }
    const auto& roots = m_GameObject->GetScene()->RootGameObjects();
    auto it = std::find(roots.begin(), roots.end(), m_GameObject);
    return int(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto move = [&](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        // The index counts in the list without the item: moving A to 2 in A, B, C, D gives B, C,
        // A, D. Clamping lets SetAsLastSibling pass a huge index.
        size_t at = size_t(std::clamp(index, 0, int(list.size())));
        list.insert(list.begin() + std::ptrdiff_t(at), item);
    };
    if (m_Parent) move(m_Parent->m_Children, this);
    else move(m_GameObject->GetScene()->m_Roots, m_GameObject);
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->m_Parent) t = t->m_Parent;
    return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->m_Parent)
        if (t == ancestor) return true;
    return false;
}

// Follows the first child that matches each name and doesn't go back to try a later one of the
// same name. For "A/B" it finds A, then looks for B among A's children. An empty path gives this
// node, a missing step null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->m_Children)
            if (c->GetGameObject()->GetName() == head) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

void Transform::DetachChildren() {
    // A copy, because reparenting takes children out of m_Children during the loop.
    auto children = m_Children;
    for (Transform* c : children) c->SetParent(nullptr, true);
}

void Transform::Rehung(uint64_t before) {
    const uint64_t above = m_Parent ? m_Parent->ChangeVersion() : 0;
    // Chosen so that ChangeVersion() comes out as before + 1. With before 10 and new ancestors
    // summing to 25, the counter wraps to the unsigned form of -14, and adding 25 gives 11.
    m_Version = before + 1 - above;
    m_Dirty = true;
}

void Transform::UpdateWorld() const {
    uint64_t parentVersion = 0;
    if (m_Parent) {
        // The parent's version already sums all its ancestors, so this one comparison notices a
        // change at any height.
        parentVersion = m_Parent->ChangeVersion();
        if (!m_Dirty && parentVersion == m_ParentVersion) return;
    } else if (!m_Dirty) {
        return;
    }
    glm::mat4 local = glm::translate(glm::mat4(1.0f), m_LocalPosition) * glm::mat4_cast(m_LocalRotation) *
                      glm::scale(glm::mat4(1.0f), m_LocalScale);
    if (m_Parent) {
        // The parent must be current before its matrix and rotation are read. Rotation is
        // multiplied separately as quaternions, since the matrix also holds scale.
        m_Parent->UpdateWorld();
        m_World = m_Parent->m_World * local;
        m_WorldRotation = m_Parent->m_WorldRotation * m_LocalRotation;
    } else {
        m_World = local;
        m_WorldRotation = m_LocalRotation;
    }
    m_ParentVersion = parentVersion;
    m_Dirty = false;
}

void Transform::SetLocalPosition(const Vector3& p) {
    m_LocalPosition = p;
    MarkDirty();
}
void Transform::SetLocalRotation(const Quaternion& q) {
    m_LocalRotation = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(const Vector3& s) {
    m_LocalScale = s;
    MarkDirty();
}
void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
    m_LocalPosition = p;
    m_LocalRotation = glm::normalize(q);
    MarkDirty();
}

Vector3 Transform::ParentedPosition() const {
    UpdateWorld();
    return Vector3(m_World[3]);
}
Quaternion Transform::ParentedRotation() const {
    UpdateWorld();
    return m_WorldRotation;
}
// Multiplies scales per axis and leaves rotations out, so under a rotated, unevenly scaled parent
// it is an approximation.
Vector3 Transform::LossyScale() const { return m_Parent ? m_Parent->LossyScale() * m_LocalScale : m_LocalScale; }

const Matrix4& Transform::LocalToWorldMatrix() const {
    UpdateWorld();
    return m_World;
}
Matrix4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

void Transform::SetPosition(const Vector3& p) {
    // The inverse matrix undoes the parent's scale as well: under an unrotated parent at x = 10
    // with scale 2, world x = 14 is stored as local x = 2.
    SetLocalPosition(m_Parent ? Vector3(m_Parent->WorldToLocalMatrix() * Vector4(p, 1.0f)) : p);
}
void Transform::SetRotation(const Quaternion& q) {
    SetLocalRotation(m_Parent ? glm::inverse(m_Parent->Rotation()) * q : q);
}
// Sets both values before one MarkDirty, so the version rises by one rather than two.
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    if (m_Parent) {
        m_LocalPosition = Vector3(m_Parent->WorldToLocalMatrix() * Vector4(p, 1.0f));
        m_LocalRotation = glm::normalize(glm::inverse(m_Parent->Rotation()) * q);
    } else {
        m_LocalPosition = p;
        m_LocalRotation = glm::normalize(q);
    }
    MarkDirty();
}

void Transform::Translate(const Vector3& delta, Space space) {
    SetPosition(Position() + (space == Space::Self ? Rotation() * delta : delta));
}

void Transform::Rotate(const Vector3& euler, Space space) {
    Quaternion q = EulerToQuaternion(euler);
    // Multiplying on the right turns about the node's own axes, on the left about the world's.
    if (space == Space::Self) SetLocalRotation(m_LocalRotation * q);
    else SetRotation(q * Rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
    Quaternion q = AngleAxis(degrees, axis);
    if (space == Space::Self) SetLocalRotation(m_LocalRotation * q);
    else SetRotation(q * Rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion q = AngleAxis(degrees, axis);
    // Turns the offset from the point and the node's rotation by the same q, so the node keeps the
    // same side towards the point.
    SetPositionAndRotation(point + q * (Position() - point), q * Rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    Vector3 d = target - Position();
    // A target at the node's own position gives no direction, so the rotation stays as it is.
    if (glm::length(d) > 1e-7f) SetRotation(LookRotation(d, up));
}

Vector3 Transform::TransformPoint(const Vector3& p) const { return Vector3(LocalToWorldMatrix() * Vector4(p, 1.0f)); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(WorldToLocalMatrix() * Vector4(p, 1.0f));
}
// The 3x3 part drops the translation: a vector is rotated and scaled, but not moved.
Vector3 Transform::TransformVector(const Vector3& v) const { return glm::mat3(LocalToWorldMatrix()) * v; }
Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return glm::inverse(glm::mat3(LocalToWorldMatrix())) * v;
}

} // namespace engine
