#pragma once
// Shader: which built-in program a material draws with. The GL backend owns
// the programs; headless code only needs the name and the kind.
//
// Built-ins (Shader::Find):
//   "Standard"         lit by the directional light and ambient light, fogged;
//                      _Color, _MainTex
//   "Unlit/Color"      _Color only, fogged
//   "Unlit/Texture"    _MainTex * _Color, fogged
//   "Unlit/Transparent" like Unlit/Texture, alpha blended, no depth write
//   "Particles/Unlit"  vertex colour * _MainTex * _Color, alpha blended
//   "Hidden/Grayscale" full-screen pass: mixes the picture with its grey by
//                      _Intensity (0..1, 1 when unset)
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class ShaderKind { Lit, UnlitColor, UnlitTexture, UnlitTransparent, Particles, Grayscale };

class Shader {
public:
    Shader(std::string name, ShaderKind kind) : m_Name(std::move(name)), m_Kind(kind) {}

    // Null (and a warning naming it) when no built-in has this name.
    static std::shared_ptr<const Shader> Find(std::string_view name);

    const std::string& Name() const { return m_Name; }
    ShaderKind Kind() const { return m_Kind; }
    bool IsTransparent() const { return m_Kind == ShaderKind::UnlitTransparent || m_Kind == ShaderKind::Particles; }
    bool IsFullScreenPass() const { return m_Kind == ShaderKind::Grayscale; }

private:
    std::string m_Name;
    ShaderKind m_Kind;
};

} // namespace engine
