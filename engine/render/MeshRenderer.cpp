/*
 * Switches a renderer between a shared material and a private copy, and lists it with the Renderer
 * only while enabled.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Renderer.h"

namespace engine {

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    m_Material = std::move(material);
    m_OwnsMaterial = false;
}

const std::shared_ptr<Material>& MeshRenderer::GetMaterial() {
    if (!m_OwnsMaterial) {
        // With no material set, the copy starts from the default one, so the result is not null.
        m_Material = std::make_shared<Material>(m_Material ? *m_Material : *Renderer::Get().DefaultMaterial());
        m_Material->SetName(m_Material->Name() + " (Instance)");
        m_OwnsMaterial = true;
    }
    return m_Material;
}

void MeshRenderer::OnEnable() { Renderer::Get().Register(this); }
void MeshRenderer::OnDisable() { Renderer::Get().Unregister(this); }

} // namespace engine
