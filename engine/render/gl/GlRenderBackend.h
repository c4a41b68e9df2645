#pragma once
// Draws FrameData with OpenGL 3.3 core on the current context. Meshes and
// textures go to the GPU on first use and are dropped once their asset is
// gone; each batch is one instanced draw call.
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

namespace engine::gl {

class GlRenderBackend final : public RenderBackend {
public:
    // Needs a current GL 3.3 context; throws std::runtime_error naming what
    // failed (a missing function, a shader that does not compile).
    GlRenderBackend();
    ~GlRenderBackend() override;

    void Draw(const FrameData& frame) override;
    Image ReadPixels() override;
    RenderStats Stats() const override;
    void Finish() override;
    // "renderer / version" of the GL driver.
    std::string Description() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace engine::gl
