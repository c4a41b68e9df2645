#pragma once
// Scene-wide look of the running engine: linear fog and ambient light.
// Palettes write these; the renderer reads them every frame.
#include "engine/core/Math.h"

namespace engine {

struct RenderSettingsData {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogStartDistance = 0.0f;    // world units from the camera
    float fogEndDistance = 300.0f;
    Color ambientLight{0.21f, 0.23f, 0.26f, 1.0f};
};

class RenderSettings {
public:
    static bool Fog();
    static void SetFog(bool enabled);
    static Color FogColor();
    static void SetFogColor(Color color);
    static float FogStartDistance();
    static float FogEndDistance();
    // Fog is full beyond end; start is clamped to at most end.
    static void SetFogDistances(float start, float end);
    static Color AmbientLight();
    static void SetAmbientLight(Color color);

    static RenderSettingsData& Data();
};

} // namespace engine
