#pragma once
// MeshRenderer: draws a shared mesh with a shared material at its object's
// placement. Renderers with the same mesh and material are drawn together in
// one instanced call, so thousands of identical objects cost little.
// GetMaterial() makes (once) a copy for this renderer alone, like a material
// instance; SetSharedMaterial puts the shared one back.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer : public Component {
public:
    void SetMesh(std::shared_ptr<const Mesh> mesh) { m_Mesh = std::move(mesh); }
    void SetMesh(MeshData data) { m_Mesh = Mesh::Create(std::move(data)); }
    const std::shared_ptr<const Mesh>& GetMesh() const { return m_Mesh; }

    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::shared_ptr<Material>& GetSharedMaterial() const { return m_Material; }
    // This renderer's own copy of its material (made on first call).
    const std::shared_ptr<Material>& GetMaterial();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Renderer;
    std::shared_ptr<const Mesh> m_Mesh;
    std::shared_ptr<Material> m_Material;
    bool m_OwnsMaterial = false;
    int m_RenderSlot = -1;
};

} // namespace engine
