#pragma once
// Screen rays. The renderer's camera hands the physics layer a CameraView;
// pointer picking asks the main-camera provider for the current one.
#include <functional>
#include <optional>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

struct CameraView {
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};  // looks along rotation * +Z
    float verticalFov = 60.0f;        // degrees, perspective
    float aspect = 720.0f / 1280.0f;  // width / height
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;    // half the view's height, orthographic
};

// Ray from the camera through a screen point (pixels, origin bottom left),
// starting on the near plane.
Ray ScreenPointToRay(const CameraView& camera, Vector2 screenPosition, Vector2 screenSize);

// The main camera, as the renderer (or a test) provides it; per engine.
using CameraViewProvider = std::function<std::optional<CameraView>()>;
void SetMainCameraProvider(CameraViewProvider provider);
std::optional<CameraView> MainCameraView();
// Ray from the main camera through a screen point; nullopt without a camera.
std::optional<Ray> MainCameraScreenPointToRay(Vector2 screenPosition);

} // namespace engine
