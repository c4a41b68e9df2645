/*
 * Stores material properties in three separate lists, one per value type, searched by name. Each
 * setter and each shader change raises the version, even when the value is the same, and that
 * tells the GPU side to read again.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {
namespace {

// A linear search; the pointer is valid only until the list next grows.
template <class V>
V* FindIn(std::vector<std::pair<std::string, V>>& list, std::string_view name) {
    for (auto& [k, v] : list)
        if (k == name) return &v;
    return nullptr;
}
template <class V>
const V* FindIn(const std::vector<std::pair<std::string, V>>& list, std::string_view name) {
    for (auto& [k, v] : list)
        if (k == name) return &v;
    return nullptr;
}
// Overwrites in place, so a name appears at most once per list and keeps its position.
template <class V>
void SetIn(std::vector<std::pair<std::string, V>>& list, std::string_view name, V value) {
    if (V* v = FindIn(list, name)) *v = std::move(value);
    else list.emplace_back(std::string(name), std::move(value));
}

} // namespace

// The shader is never left null, because IsTransparent() dereferences it without a check.
Material::Material(std::shared_ptr<const Shader> shader, std::string name)
    : m_Shader(shader ? std::move(shader) : Shader::Find("Standard")), m_Name(std::move(name)) {}

std::shared_ptr<Material> Material::Create(std::string_view shaderName, std::string name) {
    return std::make_shared<Material>(Shader::Find(shaderName), std::move(name));
}

void Material::SetShader(std::shared_ptr<const Shader> shader) {
    m_Shader = shader ? std::move(shader) : Shader::Find("Standard");
    ++m_Version;
}

void Material::SetColor(std::string_view name, Color value) {
    SetIn(m_Colors, name, value);
    ++m_Version;
}
Color Material::GetColor(std::string_view name) const {
    const Color* c = FindIn(m_Colors, name);
    return c ? *c : Color::Clear();
}
void Material::SetFloat(std::string_view name, float value) {
    SetIn(m_Floats, name, value);
    ++m_Version;
}
float Material::GetFloat(std::string_view name) const {
    const float* f = FindIn(m_Floats, name);
    return f ? *f : 0.0f;
}
void Material::SetTexture(std::string_view name, std::shared_ptr<const Image> texture) {
    // Setting a null texture still stores the name, so HasProperty() then returns true although
    // GetTexture() gives null.
    SetIn(m_Textures, name, std::move(texture));
    ++m_Version;
}
std::shared_ptr<const Image> Material::GetTexture(std::string_view name) const {
    const auto* t = FindIn(m_Textures, name);
    return t ? *t : nullptr;
}
bool Material::HasProperty(std::string_view name) const {
    // The lists are independent, so one name may hold a colour and a float at once.
    return FindIn(m_Colors, name) || FindIn(m_Floats, name) || FindIn(m_Textures, name);
}

} // namespace engine
