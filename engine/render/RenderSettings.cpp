/*
 * Gives static access to the fog and ambient values held by the Renderer, so a change shows in the
 * next frame built.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

RenderSettingsData& RenderSettings::Data() { return Renderer::Get().Settings(); }
bool RenderSettings::Fog() { return Data().fog; }
void RenderSettings::SetFog(bool enabled) { Data().fog = enabled; }
Color RenderSettings::FogColor() { return Data().fogColor; }
void RenderSettings::SetFogColor(Color color) { Data().fogColor = color; }
float RenderSettings::FogStartDistance() { return Data().fogStartDistance; }
float RenderSettings::FogEndDistance() { return Data().fogEndDistance; }
void RenderSettings::SetFogDistances(float start, float end) {
    // The end is fixed first because clamp needs a lower bound no greater than the upper: (50, 20)
    // stores start 20 and end 20.
    end = std::max(0.0f, end);
    Data().fogEndDistance = end;
    Data().fogStartDistance = std::clamp(start, 0.0f, end);
}
Color RenderSettings::AmbientLight() { return Data().ambientLight; }
void RenderSettings::SetAmbientLight(Color color) { Data().ambientLight = color; }

} // namespace engine
