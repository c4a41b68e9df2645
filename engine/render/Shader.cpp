/*
 * Resolves a built-in shader name to an immutable description. The table is built on the first
 * lookup and then shared, so equal names yield the same object.
 */
#include "engine/render/Shader.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
    // Immutable descriptions, shared process-wide.
    static const std::array<std::shared_ptr<const Shader>, 6> builtIns{
        std::make_shared<const Shader>("Standard", ShaderKind::Lit),
        std::make_shared<const Shader>("Unlit/Color", ShaderKind::UnlitColor),
        std::make_shared<const Shader>("Unlit/Texture", ShaderKind::UnlitTexture),
        std::make_shared<const Shader>("Unlit/Transparent", ShaderKind::UnlitTransparent),
        std::make_shared<const Shader>("Particles/Unlit", ShaderKind::Particles),
        std::make_shared<const Shader>("Hidden/Grayscale", ShaderKind::Grayscale),
    };
    // Exact, case-sensitive match: "standard" misses "Standard" and falls through to the warning.
    for (const auto& s : builtIns)
        if (s->Name() == name) return s;
    Log::Warning("Shader not found: \"" + std::string(name) + "\"");
    // Misses aren't remembered, so each failed lookup warns again.
    return nullptr;
}

} // namespace engine
