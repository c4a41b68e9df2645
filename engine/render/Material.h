#pragma once
// Material: a shared asset with named colour, texture and float properties.
// Renderers hold it by shared_ptr, so one SetColor recolours every user at
// once (palettes rely on that). Any name may be written; the built-in shaders
// read "_Color", "_MainTex" and, for the grey filter, "_Intensity". Reading a
// name that was never written gives the fallback (Clear colour, no texture,
// 0) and HasProperty tells the difference.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Shader.h"

namespace engine {

class Image;

class Material {
public:
    static constexpr const char* COLOR = "_Color";
    static constexpr const char* MAIN_TEX = "_MainTex";

    // A null shader falls back to "Standard".
    explicit Material(std::shared_ptr<const Shader> shader, std::string name = "Material");
    // A copy with its own properties (what a per-object material instance is).
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    static std::shared_ptr<Material> Create(std::string_view shaderName, std::string name = "Material");

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::shared_ptr<const Shader>& GetShader() const { return m_Shader; }
    void SetShader(std::shared_ptr<const Shader> shader);

    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<const Image> texture);
    std::shared_ptr<const Image> GetTexture(std::string_view name) const;
    bool HasProperty(std::string_view name) const;

    Color GetMainColor() const { return HasProperty(COLOR) ? GetColor(COLOR) : Color::White(); }
    void SetMainColor(Color c) { SetColor(COLOR, c); }
    std::shared_ptr<const Image> GetMainTexture() const { return GetTexture(MAIN_TEX); }
    void SetMainTexture(std::shared_ptr<const Image> t) { SetTexture(MAIN_TEX, std::move(t)); }

    // Blended after the opaque objects, farthest first, without depth writes.
    bool IsTransparent() const { return m_Shader->IsTransparent(); }
    // Bumped by every change; the GPU side re-reads the properties when it moves.
    uint64_t Version() const { return m_Version; }

    const std::vector<std::pair<std::string, Color>>& Colors() const { return m_Colors; }
    const std::vector<std::pair<std::string, float>>& Floats() const { return m_Floats; }
    const std::vector<std::pair<std::string, std::shared_ptr<const Image>>>& Textures() const { return m_Textures; }

private:
    std::shared_ptr<const Shader> m_Shader;
    std::string m_Name;
    std::vector<std::pair<std::string, Color>> m_Colors;
    std::vector<std::pair<std::string, float>> m_Floats;
    std::vector<std::pair<std::string, std::shared_ptr<const Image>>> m_Textures;
    uint64_t m_Version = 1;
};

} // namespace engine
