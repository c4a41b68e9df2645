#pragma once
// Camera: a perspective view along the object's forward (+Z) axis.
// Screen points are pixels with the origin at the bottom left (the input
// model's convention); z of a screen point is the distance along forward.
// Full-screen passes run, in the order added, on the picture this camera has
// rendered (e.g. the grey-scale filter), before the screen-space UI.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"

namespace engine {

class Material;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

struct ViewRay {
    Vector3 origin{0};
    Vector3 direction{0, 0, 1};  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    uint32_t cullingMask = LayerMask::EVERYTHING;
    float depth = 0;  // cameras render in increasing depth

    // The enabled camera tagged "MainCamera", else the first enabled camera.
    static Camera* Main();

    float Aspect() const;
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;
    Matrix4 ProjectionMatrix(float aspect) const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // screen.z: distance in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    ViewRay ScreenPointToRay(const Vector2& screen) const;

    // Returns an id for RemoveFullScreenPass.
    int AddFullScreenPass(std::shared_ptr<Material> material);
    void RemoveFullScreenPass(int id);
    const std::vector<std::pair<int, std::shared_ptr<Material>>>& FullScreenPasses() const { return m_Passes; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Renderer;
    int m_RenderSlot = -1;
    int m_NextPassId = 1;
    std::vector<std::pair<int, std::shared_ptr<Material>>> m_Passes;
};

} // namespace engine
