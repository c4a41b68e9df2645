/*
 * Registers the light with the renderer while it is enabled.
 */
#include "engine/render/Light.h"

#include "engine/render/Renderer.h"

namespace engine {

void Light::OnEnable() { Renderer::Get().Register(this); }
void Light::OnDisable() { Renderer::Get().Unregister(this); }

} // namespace engine
