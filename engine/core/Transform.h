#pragma once
// Transform: placement of a GameObject and its place in the hierarchy.
// Local position / rotation / scale are stored; the world matrix is cached and
// recomputed on demand after a change of the node or any ancestor.
//
// A change touches the node alone, never its subtree: physics moves thousands
// of kernels a step, each with child visuals, and walking those children was
// most of the cost of the move. A node's change version is the sum of its own
// counter and its ancestors' (so any change up the chain raises it), and its
// world matrix is stale when its own placement changed or its parent's
// version is not the one it was built from.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
public:
    Transform() = default;

    // Hierarchy
    Transform* GetParent() const { return m_Parent; }
    // worldPositionStays: keep the world placement (true) or the local values (false).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t ChildCount() const { return m_Children.size(); }
    Transform* GetChild(size_t index) const { return m_Children.at(index); }
    const std::vector<Transform*>& Children() const { return m_Children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(int(1u << 30)); }
    Transform* Root();
    bool IsChildOf(const Transform* ancestor) const;
    // Direct child by name, or a "A/B" path below this node.
    Transform* Find(std::string_view nameOrPath) const;
    void DetachChildren();

    // Local placement
    const Vector3& LocalPosition() const { return m_LocalPosition; }
    const Quaternion& LocalRotation() const { return m_LocalRotation; }
    const Vector3& LocalScale() const { return m_LocalScale; }
    void SetLocalPosition(const Vector3& p);
    void SetLocalRotation(const Quaternion& q);
    void SetLocalScale(const Vector3& s);
    Vector3 LocalEulerAngles() const { return QuaternionToEuler(m_LocalRotation); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(EulerToQuaternion(degrees)); }
    void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

    // World placement. A root's is its local one (no matrix to build): the
    // common case of thousands of bodies is read without a call.
    Vector3 Position() const { return m_Parent ? ParentedPosition() : m_LocalPosition; }
    Quaternion Rotation() const { return m_Parent ? ParentedRotation() : m_LocalRotation; }
    Vector3 EulerAngles() const { return QuaternionToEuler(Rotation()); }
    Vector3 LossyScale() const;
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    void SetEulerAngles(const Vector3& degrees) { SetRotation(EulerToQuaternion(degrees)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    const Matrix4& LocalToWorldMatrix() const;
    Matrix4 WorldToLocalMatrix() const;

    Vector3 Forward() const { return Rotation() * Vec3::Forward; }
    Vector3 Right() const { return Rotation() * Vec3::Right; }
    Vector3 Up() const { return Rotation() * Vec3::Up; }
    void SetForward(const Vector3& f) { SetRotation(LookRotation(f, Vec3::Up)); }

    // Movement helpers
    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vec3::Up);
    void LookAt(const Transform& target, const Vector3& worldUp = Vec3::Up) { LookAt(target.Position(), worldUp); }

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return glm::inverse(Rotation()) * world; }
    Vector3 TransformVector(const Vector3& local) const;
    Vector3 InverseTransformVector(const Vector3& world) const;

    // Where the pose and version lie (one cache line), for loops over many
    // transforms that prefetch.
    const void* PoseLine() const { return &m_Parent; }

    // Raised by every change of the world placement of this node (its own or
    // an ancestor's); systems compare it to skip syncing. Roots read one
    // field; a child walks up its ancestors.
    uint64_t ChangeVersion() const {
        uint64_t v = m_Version;
        for (const Transform* p = m_Parent; p; p = p->m_Parent) v += p->m_Version;
        return v;
    }

private:
    friend class GameObject;
    friend class Engine;
    void MarkDirty() {
        ++m_Version;
        m_Dirty = true;
    }
    // After a move under another parent: the version goes on from `before`
    // (the one under the old parent), so it still only grows. The counter
    // wraps on purpose; the sum comes out right.
    void Rehung(uint64_t before);
    void UpdateWorld() const;
    Vector3 ParentedPosition() const;
    Quaternion ParentedRotation() const;
    void RemoveChild(Transform* child);

    // What a move reads and writes shares one cache line: physics reads the
    // version of thousands of bodies a step, writes their poses back, and
    // gameplay reads their positions, each from memory the step has evicted.
    alignas(64) Transform* m_Parent = nullptr;
    Vector3 m_LocalPosition{0, 0, 0};
    Quaternion m_LocalRotation{1, 0, 0, 0};
    uint64_t m_Version = 1;                // own changes (see ChangeVersion)
    mutable bool m_Dirty = true;           // own placement changed since the world matrix was built
    std::vector<Transform*> m_Children;
    mutable uint64_t m_ParentVersion = 0;  // the parent's version the world matrix was built from
    Vector3 m_LocalScale{1, 1, 1};
    mutable Quaternion m_WorldRotation{1, 0, 0, 0};
    mutable Matrix4 m_World{1.0f};
};

} // namespace engine
