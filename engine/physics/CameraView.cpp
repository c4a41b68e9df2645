/*
 * Turns a screen position into a world-space ray, for a given view or for the main camera. The
 * main camera's view comes from a callback kept in PhysicsWorld; without a world or a callback the
 * result is empty.
 */
#include "engine/physics/CameraView.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Ray ScreenPointToRay(const CameraView& camera, Vector2 screenPosition, Vector2 screenSize) {
    // Keeps a zero-sized screen from causing a division by zero.
    Vector2 size = glm::max(screenSize, Vector2(1));
    // Normalised device coordinates, -1..1, y up.
    float nx = 2.0f * screenPosition.x / size.x - 1.0f;
    // On a screen 600 high, y = 450 gives 0.5.
    float ny = 2.0f * screenPosition.y / size.y - 1.0f;
    float aspect = camera.aspect > 0 ? camera.aspect : size.x / size.y;
    Ray ray;
    if (camera.orthographic) {
        // orthographicSize is half the view's height, as ny = 1 lands exactly that far from the
        // center.
        Vector3 local(nx * camera.orthographicSize * aspect, ny * camera.orthographicSize, camera.nearClip);
        ray.origin = camera.position + camera.rotation * local;
        ray.direction = camera.rotation * Vec3::Forward;
        return ray;
    }
    float t = std::tan(0.5f * camera.verticalFov * Mathf::DEG2RAD);
    // Left unnormalized with z = 1, so that scaling by nearClip lands exactly on the near plane.
    Vector3 local(nx * t * aspect, ny * t, 1.0f);
    Vector3 dir = glm::normalize(camera.rotation * local);
    // Start on the near plane, as the camera sees it.
    ray.origin = camera.position + camera.rotation * (local * camera.nearClip);
    ray.direction = dir;
    return ray;
}

void SetMainCameraProvider(CameraViewProvider provider) {
    detail::PhysicsWorld::Get().cameraProvider = std::move(provider);
}

std::optional<CameraView> MainCameraView() {
    auto* w = detail::PhysicsWorld::TryGet();
    if (!w || !w->cameraProvider) return std::nullopt;
    return w->cameraProvider();
}

std::optional<Ray> MainCameraScreenPointToRay(Vector2 screenPosition) {
    std::optional<CameraView> view = MainCameraView();
    if (!view) return std::nullopt;
    Engine& e = Engine::Get();
    return ScreenPointToRay(*view, screenPosition, Vector2(float(e.screenWidth), float(e.screenHeight)));
}

} // namespace engine
