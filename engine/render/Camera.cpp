/*
 * Converts between world space and screen pixels, and keeps the camera's list of full-screen
 * passes. The projections all build on the same view and projection matrices, so a point sent to
 * the screen and back with its z returns to its place, within the clamped limits. Enabling the
 * camera registers it with the renderer, which is where the main camera is looked up.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

Camera* Camera::Main() {
    Renderer* r = Renderer::TryGet();
    if (!r) return nullptr;
    Camera* first = nullptr;
    // A tagged camera wins at once; the first one seen is only the fallback.
    for (Camera* c : r->Cameras()) {
        if (c->GetGameObject()->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

float Camera::Aspect() const { return float(Screen::Width()) / float(std::max(1, Screen::Height())); }

Matrix4 Camera::ViewMatrix() const {
    const Transform* t = GetTransform();
    // Built from position and rotation alone, so the object's scale cannot distort the view.
    Matrix4 world = glm::translate(Matrix4(1.0f), t->Position()) * glm::toMat4(t->Rotation());
    return glm::inverse(world);
}

Matrix4 Camera::ProjectionMatrix() const { return ProjectionMatrix(Aspect()); }

Matrix4 Camera::ProjectionMatrix(float aspect) const {
    // The clamps keep the matrix invertible for odd settings: near stays above 0, far stays beyond
    // near, and the angle stays short of 180 degrees.
    float nearPlane = std::max(1e-4f, nearClipPlane);
    float farPlane = std::max(nearPlane * 1.001f, farClipPlane);
    float fov = std::clamp(fieldOfView, 0.01f, 179.0f);
    return glm::perspectiveLH_NO(fov * Mathf::DEG2RAD, std::max(1e-4f, aspect), nearPlane, farPlane);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Matrix4 view = ViewMatrix();
    Vector4 viewPos = view * Vector4(world, 1.0f);
    Vector4 clip = ProjectionMatrix() * viewPos;
    float w = std::fabs(clip.w) < 1e-8f ? 1e-8f : clip.w;
    Vector3 ndc = Vector3(clip) / w;
    // NDC runs from -1 to 1, so x = 0 on a 1920 pixel wide screen gives 960. The z is view depth,
    // negative behind the camera.
    return {(ndc.x + 1.0f) * 0.5f * float(Screen::Width()), (ndc.y + 1.0f) * 0.5f * float(Screen::Height()), viewPos.z};
}

ViewRay Camera::ScreenPointToRay(const Vector2& screen) const {
    Vector2 ndc{screen.x / float(Screen::Width()) * 2.0f - 1.0f, screen.y / float(Screen::Height()) * 2.0f - 1.0f};
    Matrix4 inv = glm::inverse(ProjectionMatrix() * ViewMatrix());
    // Depth -1 is the near plane and 1 the far plane, matching the NO projection above.
    Vector4 a = inv * Vector4(ndc, -1.0f, 1.0f);
    Vector4 b = inv * Vector4(ndc, 1.0f, 1.0f);
    Vector3 nearPoint = Vector3(a) / a.w, farPoint = Vector3(b) / b.w;
    return {nearPoint, SafeNormalize(farPoint - nearPoint)};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    ViewRay ray = ScreenPointToRay(Vector2(screen));
    // The ray starts on the near plane; walk to the requested depth along forward.
    Vector3 forward = GetTransform()->Forward();
    // Depth is measured along forward, not along the ray, so slanted rays must go farther. With z
    // = 10, a near depth of 0.3 and along = 0.8, t is 9.7 / 0.8 = 12.125.
    float along = glm::dot(ray.direction, forward);
    float nearDepth = glm::dot(ray.origin - GetTransform()->Position(), forward);
    float t = along > 1e-6f ? (screen.z - nearDepth) / along : 0.0f;
    return ray.GetPoint(t);
}

int Camera::AddFullScreenPass(std::shared_ptr<Material> material) {
    if (!material) return 0;
    // Ids start at 1, which leaves 0 to mean that no pass was added.
    int id = m_NextPassId++;
    m_Passes.emplace_back(id, std::move(material));
    return id;
}

void Camera::RemoveFullScreenPass(int id) {
    std::erase_if(m_Passes, [id](const auto& p) { return p.first == id; });
}

void Camera::OnEnable() { Renderer::Get().Register(this); }
void Camera::OnDisable() { Renderer::Get().Unregister(this); }

} // namespace engine
