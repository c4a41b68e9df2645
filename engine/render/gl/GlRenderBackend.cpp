/*
 * Turns one frame description into OpenGL calls. Draw resets the counters, renders the cameras in
 * order, lays screen-space UI over the result and lets Collect free stale GPU copies on every 60th
 * frame. MeshFor, TextureFor and UiTextureFor upload an asset when a draw first needs it and
 * return the cached object afterwards. A camera with full-screen passes renders into an off-screen
 * target, from which RunPasses carries the image to the window. The steps share GL state, so their
 * order matters, and the context has to be current when drawing, reading back or destroying.
 */
#include "engine/render/gl/GlRenderBackend.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlShaders.h"

namespace engine::gl {
namespace {

// The owner is weak so that the cache does not keep a mesh alive. Collect watches it to learn when
// the buffers can go, and MeshFor compares it to catch a new mesh at an old address.
struct GpuMesh {
    std::weak_ptr<const Mesh> owner;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
};

struct GpuTexture {
    std::weak_ptr<const Image> owner;
    GLuint id = 0;
};

// UI images arrive as raw pointers, with no owner to watch. Size and stamp stand in for identity,
// and idle counts Collect passes since the last use.
struct UiTexture {
    GLuint id = 0;
    int width = 0, height = 0;
    uint64_t stamp = 0;
    int idle = 0;
};

// Uniform locations for one linked variant of the surface shader. GL ignores a uniform call with
// location -1, so a uniform the linker dropped needs no special case in SetSurface or SetMaterial.
struct SurfaceProgram {
    GLuint id = 0;
    GLint viewProj = -1, view = -1, texture = -1, color = -1, lit = -1, lightDir = -1, lightColor = -1, ambient = -1,
          fog = -1, fogColor = -1, fogRange = -1;
};

// What identifies the pixels of a UI image: its version when the image
// keeps one; else its buffer's address and size with a sparse sample of its
// words. UI images (font atlases, sprites) do not change once made, so this
// only has to tell a new image that reuses a freed one's address, cheaply
// enough to run for every UI texture every frame.
template <class I>
uint64_t ImageStamp(const I& img) {
    if constexpr (requires { img.Version(); }) {
        return uint64_t(img.Version());
    } else {
        const auto& px = img.Pixels();
        auto mix = [](uint64_t h, uint64_t v) { return (h ^ v) * 1099511628211ull; };
        uint64_t h = mix(mix(1469598103934665603ull, uint64_t(px.size())), uint64_t(reinterpret_cast<uintptr_t>(px.data())));
        const size_t words = px.size() / 8;
        // Bounds the work per image. Below 2048 words each one is read; a 512 x 512 RGBA image has
        // 131072 words, so the step is 128 and 1024 words are sampled.
        const size_t step = std::max<size_t>(1, words / 1024);
        for (size_t i = 0; i < words; i += step) {
            uint64_t w;
            std::memcpy(&w, px.data() + i * 8, 8);
            h = mix(h, w);
        }
        return h;
    }
}

// Two pointers share an owner when neither control block orders before the other. This tells a new
// object at a recycled address from the cached one, which comparing raw pointers cannot do. The
// weak pointer keeps the old control block allocated, so that block's own address cannot be reused
// meanwhile.
bool SameOwner(const std::weak_ptr<const void>& w, const std::shared_ptr<const void>& s) {
    return !w.owner_before(s) && !s.owner_before(w) && !w.expired();
}

} // namespace

struct GlRenderBackend::Impl {
    Api gl;
    SurfaceProgram meshProgram, dynamicProgram;
    GLuint uiProgram = 0, grayProgram = 0, copyProgram = 0;
    GLint uiMvp = -1, uiTexture = -1, uiAlpha = -1, grayTexture = -1, grayIntensity = -1, copyTexture = -1;
    GLuint instanceVbo = 0, dynamicVao = 0, dynamicVbo = 0, dynamicIbo = 0, emptyVao = 0;
    // One opaque white texel, bound where there is no image: multiplying by it leaves the material
    // or vertex colour unchanged.
    GLuint whiteTexture = 0;
    // The keys are bare addresses and may outlive their object, so a hit counts only once
    // SameOwner, or size and stamp for UI images, confirms it.
    std::unordered_map<const Mesh*, GpuMesh> meshes;
    std::unordered_map<const Image*, GpuTexture> textures;
    std::unordered_map<const Image*, UiTexture> uiTextures;
    // Two targets, because a pass must not read the texture it is writing to; RunPasses alternates
    // between them. EnsureTargets creates them for the first camera that has passes.
    GLuint fbo[2] = {0, 0}, fboColor[2] = {0, 0}, fboDepth[2] = {0, 0};
    int fboWidth = 0, fboHeight = 0;
    int width = 1, height = 1;
    RenderStats stats;
    size_t frameCounter = 0;

    GLuint Compile(GLenum type, const char* src, const char* defines) {
        GLuint s = gl.CreateShader(type);
        std::string text(src);
        if (defines && *defines) {
            // GLSL wants #version ahead of other code, so the defines go in right after the first
            // line. They must end in a newline of their own, or the next source line would run
            // into them.
            size_t eol = text.find('\n');
            text.insert(eol + 1, defines);
        }
        const char* p = text.c_str();
        gl.ShaderSource(s, 1, &p, nullptr);
        gl.CompileShader(s);
        GLint ok = 0;
        gl.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            char log[2048] = {};
            gl.GetShaderInfoLog(s, sizeof log, nullptr, log);
            gl.DeleteShader(s);
            throw std::runtime_error(std::string("GL shader does not compile: ") + log);
        }
        return s;
    }
    GLuint Link(const char* vs, const char* fs, const char* defines = "") {
        GLuint v = Compile(GL_VERTEX_SHADER, vs, defines), f = Compile(GL_FRAGMENT_SHADER, fs, defines);
        GLuint p = gl.CreateProgram();
        gl.AttachShader(p, v);
        gl.AttachShader(p, f);
        gl.LinkProgram(p);
        gl.DeleteShader(v);
        gl.DeleteShader(f);
        GLint ok = 0;
        gl.GetProgramiv(p, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[2048] = {};
            gl.GetProgramInfoLog(p, sizeof log, nullptr, log);
            gl.DeleteProgram(p);
            throw std::runtime_error(std::string("GL program does not link: ") + log);
        }
        return p;
    }
    SurfaceProgram MakeSurface(const char* vs, const char* defines) {
        SurfaceProgram s;
        s.id = Link(vs, shaders::SURFACE_FS, defines);
        s.viewProj = gl.GetUniformLocation(s.id, "uViewProj");
        s.view = gl.GetUniformLocation(s.id, "uView");
        s.texture = gl.GetUniformLocation(s.id, "uTexture");
        s.color = gl.GetUniformLocation(s.id, "uColor");
        s.lit = gl.GetUniformLocation(s.id, "uLit");
        s.lightDir = gl.GetUniformLocation(s.id, "uLightDirection");
        s.lightColor = gl.GetUniformLocation(s.id, "uLightColor");
        s.ambient = gl.GetUniformLocation(s.id, "uAmbient");
        s.fog = gl.GetUniformLocation(s.id, "uFog");
        s.fogColor = gl.GetUniformLocation(s.id, "uFogColor");
        s.fogRange = gl.GetUniformLocation(s.id, "uFogRange");
        return s;
    }

    // Leaves the new texture bound on the active unit, so callers bind the one they want
    // afterwards. A null rgba allocates storage without filling it, which is how EnsureTargets
    // makes its colour targets.
    GLuint NewTexture(int w, int h, const uint8_t* rgba, bool repeat, bool mipmaps) {
        GLuint t = 0;
        gl.GenTextures(1, &t);
        gl.BindTexture(GL_TEXTURE_2D, t);
        gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Filter and mipmaps have to agree. GL's default minifying filter expects mipmaps, and a
        // texture lacking them would count as incomplete, so the other branch must set a plain
        // filter too.
        if (mipmaps) {
            gl.GenerateMipmap(GL_TEXTURE_2D);
            gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        } else {
            gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        }
        return t;
    }

    // An entry whose owner differs belongs to a freed image that had the same address. Its texture
    // is deleted before the new upload, since overwriting the entry would lose the GL name.
    GLuint TextureFor(const std::shared_ptr<const Image>& img) {
        if (!img || img->Empty()) return whiteTexture;
        auto it = textures.find(img.get());
        if (it != textures.end() && SameOwner(it->second.owner, img)) return it->second.id;
        if (it != textures.end()) {
            gl.DeleteTextures(1, &it->second.id);
            textures.erase(it);
        }
        GLuint id = NewTexture(img->Width(), img->Height(), img->Pixels().data(), true, true);
        textures[img.get()] = {img, id};
        return id;
    }

    // The stamp is taken on each call, so a changed stamp or size leads to a new upload. On first
    // sight operator[] creates an entry with id 0, which then means there is nothing to delete.
    GLuint UiTextureFor(const Image* img) {
        if (!img || img->Empty()) return whiteTexture;
        uint64_t stamp = ImageStamp(*img);
        UiTexture& t = uiTextures[img];
        t.idle = 0;
        if (t.id && t.width == img->Width() && t.height == img->Height() && t.stamp == stamp) return t.id;
        if (t.id) gl.DeleteTextures(1, &t.id);
        t.id = NewTexture(img->Width(), img->Height(), img->Pixels().data(), false, false);
        t.width = img->Width();
        t.height = img->Height();
        t.stamp = stamp;
        return t.id;
    }

    // Builds a VAO that remembers the buffers and attributes a batch needs, so DrawBatch only has
    // to bind it. The result points into the map; use it before the next MeshFor or Collect, which
    // may erase entries.
    const GpuMesh& MeshFor(const std::shared_ptr<const Mesh>& mesh) {
        auto it = meshes.find(mesh.get());
        if (it != meshes.end() && SameOwner(it->second.owner, mesh)) return it->second;
        if (it != meshes.end()) {
            Release(it->second);
            meshes.erase(it);
        }
        const MeshData& d = mesh->Data();
        struct Vertex {
            glm::vec3 p, n;
            glm::vec2 uv;
        };
        std::vector<Vertex> verts(d.positions.size());
        for (size_t i = 0; i < verts.size(); ++i) {
            verts[i].p = d.positions[i];
            // Missing normals become straight up and missing uvs zero. When present, both arrays
            // must be at least as long as positions, since they are indexed in step.
            verts[i].n = d.normals.empty() ? glm::vec3(0, 1, 0) : d.normals[i];
            verts[i].uv = d.uvs.empty() ? glm::vec2(0) : d.uvs[i];
        }
        GpuMesh g;
        g.owner = mesh;
        g.indexCount = GLsizei(d.indices.size());
        gl.GenVertexArrays(1, &g.vao);
        gl.BindVertexArray(g.vao);
        gl.GenBuffers(1, &g.vbo);
        gl.BindBuffer(GL_ARRAY_BUFFER, g.vbo);
        gl.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts.size() * sizeof(Vertex)), verts.data(), GL_STATIC_DRAW);
        gl.EnableVertexAttribArray(0);
        gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, p)));
        gl.EnableVertexAttribArray(1);
        gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, n)));
        gl.EnableVertexAttribArray(2);
        gl.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
        gl.GenBuffers(1, &g.ibo);
        // The element buffer binding is part of the VAO, so it must be made while g.vao is bound
        // and stay until the VAO is unbound.
        gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(d.indices.size() * sizeof(uint32_t)), d.indices.data(),
                      GL_STATIC_DRAW);
        // VertexAttribPointer records the buffer bound at that moment, so instanceVbo has to be
        // bound before the matrix columns are described. Refilling it later keeps its name, and
        // the VAO stays valid.
        gl.BindBuffer(GL_ARRAY_BUFFER, instanceVbo);
        // A mat4 attribute takes four vec4 locations, here 3 to 6, at byte offsets 0, 16, 32 and
        // 48 of a 64-byte matrix. Divisor 1 advances them once per instance instead of per vertex.
        for (GLuint c = 0; c < 4; ++c) {
            gl.EnableVertexAttribArray(3 + c);
            gl.VertexAttribPointer(3 + c, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                                   reinterpret_cast<void*>(sizeof(glm::vec4) * c));
            gl.VertexAttribDivisor(3 + c, 1);
        }
        gl.BindVertexArray(0);
        return meshes[mesh.get()] = g;
    }

    void Release(GpuMesh& g) {
        gl.DeleteVertexArrays(1, &g.vao);
        gl.DeleteBuffers(1, &g.vbo);
        gl.DeleteBuffers(1, &g.ibo);
    }

    // Frees GPU copies of assets nobody holds any more.
    void Collect() {
        for (auto it = meshes.begin(); it != meshes.end();) {
            if (it->second.owner.expired()) {
                Release(it->second);
                it = meshes.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = textures.begin(); it != textures.end();) {
            if (it->second.owner.expired()) {
                gl.DeleteTextures(1, &it->second.id);
                it = textures.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = uiTextures.begin(); it != uiTextures.end();) {
            // With no owner to ask, age decides. Draw runs this once in 60 frames, so 301 unused
            // passes come to about 18000 frames; UiTextureFor resets the count.
            if (++it->second.idle > 300) {
                gl.DeleteTextures(1, &it->second.id);
                it = uiTextures.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Rebuilds both targets when the frame size changes and otherwise returns at once. A rebuild
    // ends with the window's framebuffer bound, so the caller binds fbo[0] again.
    void EnsureTargets(int w, int h) {
        if (fbo[0] && fboWidth == w && fboHeight == h) return;
        for (int i = 0; i < 2; ++i) {
            if (fbo[i]) {
                gl.DeleteFramebuffers(1, &fbo[i]);
                gl.DeleteTextures(1, &fboColor[i]);
                gl.DeleteRenderbuffers(1, &fboDepth[i]);
            }
            gl.GenFramebuffers(1, &fbo[i]);
            gl.BindFramebuffer(GL_FRAMEBUFFER, fbo[i]);
            fboColor[i] = NewTexture(w, h, nullptr, false, false);
            gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, fboColor[i], 0);
            gl.GenRenderbuffers(1, &fboDepth[i]);
            gl.BindRenderbuffer(GL_RENDERBUFFER, fboDepth[i]);
            gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
            gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, fboDepth[i]);
            if (gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
                throw std::runtime_error("GL off-screen target is incomplete");
        }
        gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
        fboWidth = w;
        fboHeight = h;
    }

    // Sets what stays the same for one camera. It also makes the program current, which
    // SetMaterial relies on, since uniform calls go to the current program.
    void SetSurface(const SurfaceProgram& s, const FrameData& f, const CameraFrame& c) {
        gl.UseProgram(s.id);
        glm::mat4 vp = c.projection * c.view;
        gl.UniformMatrix4fv(s.viewProj, 1, GL_FALSE, glm::value_ptr(vp));
        gl.UniformMatrix4fv(s.view, 1, GL_FALSE, glm::value_ptr(c.view));
        gl.Uniform1i(s.texture, 0);
        gl.Uniform3f(s.lightDir, f.light.direction.x, f.light.direction.y, f.light.direction.z);
        // With no light the colour is black, so lit surfaces show ambient light alone.
        Color lc = f.light.present ? f.light.color : Color::Black();
        gl.Uniform3f(s.lightColor, lc.r, lc.g, lc.b);
        gl.Uniform3f(s.ambient, f.settings.ambientLight.r, f.settings.ambientLight.g, f.settings.ambientLight.b);
        gl.Uniform1i(s.fog, f.settings.fog ? 1 : 0);
        gl.Uniform3f(s.fogColor, f.settings.fogColor.r, f.settings.fogColor.g, f.settings.fogColor.b);
        // The shader keeps (end - distance) / (end - start) of the surface colour: with start 10
        // and end 50, a point at distance 30 is half surface, half fog.
        gl.Uniform2f(s.fogRange, f.settings.fogStartDistance, f.settings.fogEndDistance);
    }

    void SetMaterial(const SurfaceProgram& s, const Material& m) {
        Color c = m.GetMainColor();
        gl.Uniform4f(s.color, c.r, c.g, c.b, c.a);
        gl.Uniform1i(s.lit, m.GetShader()->Kind() == ShaderKind::Lit ? 1 : 0);
        // Unit 0 is selected before TextureFor runs, because an upload binds to the active unit.
        // The bind that follows puts the right texture in place whether or not one was uploaded.
        gl.ActiveTexture(GL_TEXTURE0);
        gl.BindTexture(GL_TEXTURE_2D, m.GetShader()->Kind() == ShaderKind::UnlitColor ? whiteTexture
                                                                                        : TextureFor(m.GetMainTexture()));
    }

    void DrawBatch(const InstanceBatch& b) {
        // This comes before the VAO bind below because MeshFor unbinds the VAO after building one.
        const GpuMesh& g = MeshFor(b.mesh);
        SetMaterial(meshProgram, *b.material);
        gl.BindVertexArray(g.vao);
        gl.BindBuffer(GL_ARRAY_BUFFER, instanceVbo);
        // Orphan, then fill: the driver need not wait for the previous draw.
        GLsizeiptr bytes = GLsizeiptr(b.instances.size() * sizeof(glm::mat4));
        gl.BufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
        gl.BufferSubData(GL_ARRAY_BUFFER, 0, bytes, b.instances.data());
        gl.DrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(b.instances.size()));
        stats.drawCalls++;
        stats.instances += int(b.instances.size());
        stats.triangles += size_t(g.indexCount / 3) * b.instances.size();
    }

    // Goes from opaque batches to transparent ones, dynamic geometry, world UI and finally
    // full-screen passes. Later steps lean on state left by earlier ones: dynamic geometry
    // inherits blending and disabled depth writes from the transparent stage.
    void DrawCamera(const FrameData& f, const CameraFrame& c) {
        const bool offscreen = !c.fullScreenPasses.empty();
        if (offscreen) {
            EnsureTargets(f.width, f.height);
            gl.BindFramebuffer(GL_FRAMEBUFFER, fbo[0]);
            if (c.clearFlags != CameraClearFlags::SolidColor) {
                // Start from what earlier cameras drew.
                gl.BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
                gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo[0]);
                gl.BlitFramebuffer(0, 0, f.width, f.height, 0, 0, f.width, f.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
                gl.BindFramebuffer(GL_FRAMEBUFFER, fbo[0]);
            }
        }
        gl.Viewport(0, 0, f.width, f.height);
        // glClear obeys the depth mask, so depth writes have to be on before the buffer is
        // cleared.
        gl.DepthMask(GL_TRUE);
        if (c.clearFlags == CameraClearFlags::SolidColor) {
            gl.ClearColor(c.background.r, c.background.g, c.background.b, 1.0f);
            gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else if (c.clearFlags == CameraClearFlags::Depth) {
            gl.Clear(GL_DEPTH_BUFFER_BIT);
        }

        gl.Enable(GL_DEPTH_TEST);
        gl.DepthFunc(GL_LEQUAL);
        gl.Enable(GL_CULL_FACE);
        gl.CullFace(GL_BACK);
        gl.FrontFace(GL_CCW);
        gl.Disable(GL_BLEND);
        SetSurface(meshProgram, f, c);
        for (const InstanceBatch* b : c.opaque) DrawBatch(*b);

        gl.Enable(GL_BLEND);
        // Alpha has a source factor of one so that coverage adds up: alpha 0.5 over an opaque
        // target gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
        gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent surfaces test depth but do not write it, so one does not hide another that
        // is drawn later behind it.
        gl.DepthMask(GL_FALSE);
        for (const InstanceBatch* b : c.transparent) DrawBatch(*b);

        if (!c.dynamic.empty()) {
            gl.Disable(GL_CULL_FACE);
            SetSurface(dynamicProgram, f, c);
            gl.BindVertexArray(dynamicVao);
            gl.BindBuffer(GL_ARRAY_BUFFER, dynamicVbo);
            gl.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(c.vertices.size() * sizeof(ColorVertex)), c.vertices.data(),
                          GL_STREAM_DRAW);
            gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynamicIbo);
            gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(c.indices.size() * sizeof(uint32_t)), c.indices.data(),
                          GL_STREAM_DRAW);
            for (const DynamicDraw& d : c.dynamic) {
                SetMaterial(dynamicProgram, *d.material);
                // Has to follow SetMaterial, which sets this uniform from the shader kind. Dynamic
                // vertices carry no normals to light; DYNAMIC_VS passes on a constant one.
                gl.Uniform1i(dynamicProgram.lit, 0);
                // The draws share one index buffer, and GL takes the start as a byte offset:
                // firstIndex 6 becomes 24.
                gl.DrawElements(GL_TRIANGLES, GLsizei(d.indexCount), GL_UNSIGNED_INT,
                                reinterpret_cast<void*>(size_t(d.firstIndex) * sizeof(uint32_t)));
                stats.drawCalls++;
                stats.triangles += d.indexCount / 3;
            }
        }

        if (c.drawWorldUi)
            for (const UiDrawLayer& layer : f.ui.layers)
                if (layer.worldSpace) DrawUiLayer(layer, c.projection * c.view * layer.model, f, true);

        gl.DepthMask(GL_TRUE);
        if (offscreen) RunPasses(f, c);
    }

    // Alternates between the two targets, with the last pass writing to the window. Three passes
    // go from fbo[0] to fbo[1], back to fbo[0], then to the window. At least one pass is needed,
    // or the camera's image would not reach the window.
    void RunPasses(const FrameData& f, const CameraFrame& c) {
        gl.Disable(GL_DEPTH_TEST);
        gl.Disable(GL_BLEND);
        gl.Disable(GL_CULL_FACE);
        // The core profile needs a bound VAO to draw, even when the shader reads no attributes.
        gl.BindVertexArray(emptyVao);
        int src = 0;
        for (size_t i = 0; i < c.fullScreenPasses.size(); ++i) {
            const bool last = i + 1 == c.fullScreenPasses.size();
            gl.BindFramebuffer(GL_FRAMEBUFFER, last ? 0 : fbo[1 - src]);
            gl.Viewport(0, 0, f.width, f.height);
            const Material& m = *c.fullScreenPasses[i];
            gl.ActiveTexture(GL_TEXTURE0);
            gl.BindTexture(GL_TEXTURE_2D, fboColor[src]);
            if (m.GetShader()->Kind() == ShaderKind::Grayscale) {
                gl.UseProgram(grayProgram);
                gl.Uniform1i(grayTexture, 0);
                gl.Uniform1f(grayIntensity, m.HasProperty("_Intensity") ? Mathf::Clamp01(m.GetFloat("_Intensity")) : 1.0f);
            } else {
                // Shader kinds other than Grayscale copy the colours unchanged, which still moves
                // the image on to the next target.
                gl.UseProgram(copyProgram);
                gl.Uniform1i(copyTexture, 0);
            }
            // FULLSCREEN_VS turns vertex ids 0, 1 and 2 into the corners (-1,-1), (3,-1) and
            // (-1,3), one triangle whose visible part has uv from 0 to 1.
            gl.DrawArrays(GL_TRIANGLES, 0, 3);
            stats.drawCalls++;
            src = 1 - src;
        }
        gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    // Serves both kinds of UI: screen layers come with the pixel projection from Draw, world
    // layers with the camera's matrices and their own model matrix.
    void DrawUiLayer(const UiDrawLayer& layer, const glm::mat4& mvp, const FrameData& f, bool world) {
        if (layer.indices.empty() || layer.vertices.empty()) return;
        // The attributes are read through dynamicVao at ColorVertex offsets, so UiVertex has to
        // keep the same field order: three floats of position, two of uv and four of colour, 36
        // bytes in all.
        static_assert(sizeof(UiVertex) == sizeof(float) * 9, "UiVertex is uploaded as packed floats");
        gl.UseProgram(uiProgram);
        gl.UniformMatrix4fv(uiMvp, 1, GL_FALSE, glm::value_ptr(mvp));
        gl.Uniform1i(uiTexture, 0);
        gl.Disable(GL_CULL_FACE);
        gl.Enable(GL_BLEND);
        gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        if (world) {
            gl.Enable(GL_DEPTH_TEST);
            gl.DepthMask(GL_FALSE);
        } else {
            gl.Disable(GL_DEPTH_TEST);
        }
        gl.BindVertexArray(dynamicVao);
        gl.BindBuffer(GL_ARRAY_BUFFER, dynamicVbo);
        gl.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(layer.vertices.size() * sizeof(UiVertex)), layer.vertices.data(),
                      GL_STREAM_DRAW);
        gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynamicIbo);
        gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(layer.indices.size() * sizeof(uint32_t)), layer.indices.data(),
                      GL_STREAM_DRAW);
        for (const UiDrawCommand& cmd : layer.commands) {
            // Drops empty commands and those that run past the index buffer. Widening firstIndex
            // first keeps the sum from wrapping in a narrower type.
            if (cmd.indexCount == 0 || size_t(cmd.firstIndex) + cmd.indexCount > layer.indices.size()) continue;
            // The scissor rectangle is in window pixels from the lower left, so it cannot follow a
            // layer placed in the world; those are drawn unclipped. GL rejects negative sizes, so
            // they are raised to zero, which hides the command.
            if (cmd.clip && !world) {
                gl.Enable(GL_SCISSOR_TEST);
                gl.Scissor(GLint(cmd.clipRect.x), GLint(cmd.clipRect.y), GLsizei(std::max(0.0f, cmd.clipRect.z)),
                           GLsizei(std::max(0.0f, cmd.clipRect.w)));
            } else {
                gl.Disable(GL_SCISSOR_TEST);
            }
            gl.ActiveTexture(GL_TEXTURE0);
            gl.BindTexture(GL_TEXTURE_2D, UiTextureFor(cmd.texture));
            gl.Uniform1i(uiAlpha, cmd.alphaTexture ? 1 : 0);
            gl.DrawElements(GL_TRIANGLES, GLsizei(cmd.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(size_t(cmd.firstIndex) * sizeof(uint32_t)));
            stats.drawCalls++;
            stats.triangles += cmd.indexCount / 3;
        }
        // Clears obey the scissor test too, so one left on would limit the next glClear.
        gl.Disable(GL_SCISSOR_TEST);
        (void)f;
    }
};

GlRenderBackend::GlRenderBackend() : m_Impl(std::make_unique<Impl>()) {
    Impl& m = *m_Impl;
    std::string missing;
    if (!m.gl.Load(missing)) throw std::runtime_error("OpenGL function not available: " + missing);
    m.meshProgram = m.MakeSurface(shaders::MESH_VS, "");
    // The define turns on the vertex colour input of SURFACE_FS. Mesh vertices have no such
    // attribute, so the mesh variant goes without it.
    m.dynamicProgram = m.MakeSurface(shaders::DYNAMIC_VS, "#define VERTEX_COLOR 1\n");
    m.uiProgram = m.Link(shaders::UI_VS, shaders::UI_FS);
    m.uiMvp = m.gl.GetUniformLocation(m.uiProgram, "uMvp");
    m.uiTexture = m.gl.GetUniformLocation(m.uiProgram, "uTexture");
    m.uiAlpha = m.gl.GetUniformLocation(m.uiProgram, "uAlphaTexture");
    m.grayProgram = m.Link(shaders::FULLSCREEN_VS, shaders::GRAYSCALE_FS);
    m.grayTexture = m.gl.GetUniformLocation(m.grayProgram, "uTexture");
    m.grayIntensity = m.gl.GetUniformLocation(m.grayProgram, "uIntensity");
    m.copyProgram = m.Link(shaders::FULLSCREEN_VS, shaders::COPY_FS);
    m.copyTexture = m.gl.GetUniformLocation(m.copyProgram, "uTexture");

    m.gl.GenBuffers(1, &m.instanceVbo);
    m.gl.GenVertexArrays(1, &m.emptyVao);
    // One layout serves particles, lines and the UI (position, uv, colour).
    static_assert(sizeof(ColorVertex) == sizeof(UiVertex));
    m.gl.GenVertexArrays(1, &m.dynamicVao);
    // The VAO stays bound while the index buffer is bound and the attributes are described, so
    // that it records both. Camera geometry and UI then only refill the buffers.
    m.gl.BindVertexArray(m.dynamicVao);
    m.gl.GenBuffers(1, &m.dynamicVbo);
    m.gl.GenBuffers(1, &m.dynamicIbo);
    m.gl.BindBuffer(GL_ARRAY_BUFFER, m.dynamicVbo);
    m.gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.dynamicIbo);
    m.gl.EnableVertexAttribArray(0);
    m.gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ColorVertex), reinterpret_cast<void*>(offsetof(ColorVertex, position)));
    m.gl.EnableVertexAttribArray(1);
    m.gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ColorVertex), reinterpret_cast<void*>(offsetof(ColorVertex, uv)));
    m.gl.EnableVertexAttribArray(2);
    m.gl.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(ColorVertex), reinterpret_cast<void*>(offsetof(ColorVertex, color)));
    m.gl.BindVertexArray(0);

    const uint8_t white[4] = {255, 255, 255, 255};
    m.whiteTexture = m.NewTexture(1, 1, white, true, false);
}

// Impl holds plain GL names that do not free themselves. Cached assets are released whether or not
// their owners still live.
GlRenderBackend::~GlRenderBackend() {
    Impl& m = *m_Impl;
    for (auto& [k, g] : m.meshes) m.Release(g);
    for (auto& [k, t] : m.textures) m.gl.DeleteTextures(1, &t.id);
    for (auto& [k, t] : m.uiTextures) m.gl.DeleteTextures(1, &t.id);
    for (int i = 0; i < 2; ++i)
        if (m.fbo[i]) {
            m.gl.DeleteFramebuffers(1, &m.fbo[i]);
            m.gl.DeleteTextures(1, &m.fboColor[i]);
            m.gl.DeleteRenderbuffers(1, &m.fboDepth[i]);
        }
    m.gl.DeleteTextures(1, &m.whiteTexture);
    m.gl.DeleteBuffers(1, &m.instanceVbo);
    m.gl.DeleteBuffers(1, &m.dynamicVbo);
    m.gl.DeleteBuffers(1, &m.dynamicIbo);
    m.gl.DeleteVertexArrays(1, &m.dynamicVao);
    m.gl.DeleteVertexArrays(1, &m.emptyVao);
    for (GLuint p : {m.meshProgram.id, m.dynamicProgram.id, m.uiProgram, m.grayProgram, m.copyProgram}) m.gl.DeleteProgram(p);
}

void GlRenderBackend::Draw(const FrameData& f) {
    Impl& m = *m_Impl;
    m.stats = {};
    m.width = f.width;
    m.height = f.height;
    m.gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    m.gl.Viewport(0, 0, f.width, f.height);
    if (f.cameraCount == 0) {
        // Nothing renders the scene: a black screen, as a phone shows.
        m.gl.ClearColor(0, 0, 0, 1);
        m.gl.DepthMask(GL_TRUE);
        m.gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (size_t i = 0; i < f.cameraCount; ++i) m.DrawCamera(f, f.cameras[i]);

    // Maps UI pixels to clip space with the origin at the lower left: in a frame 1920 wide, x =
    // 960 lands at 0.
    glm::mat4 ortho = glm::ortho(0.0f, float(f.width), 0.0f, float(f.height), -1.0f, 1.0f);
    for (const UiDrawLayer& layer : f.ui.layers)
        if (!layer.worldSpace) m.DrawUiLayer(layer, ortho, f, false);

    m.gl.BindVertexArray(0);
    m.gl.UseProgram(0);
    m.gl.DepthMask(GL_TRUE);
    // Runs after the drawing, when no reference from MeshFor is still in use.
    if (++m.frameCounter % 60 == 0) m.Collect();
}

// Reads the back buffer at the size of the last Draw, so call it before the buffers are swapped,
// which leaves the back buffer undefined. GL delivers the bottom row first, and the rows are
// passed on in that order.
Image GlRenderBackend::ReadPixels() {
    Impl& m = *m_Impl;
    std::vector<uint8_t> rgba(size_t(m.width) * size_t(m.height) * 4);
    m.gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    m.gl.ReadBuffer(GL_BACK);
    m.gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    m.gl.ReadPixels(0, 0, m.width, m.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // the window has no meaningful alpha
    return Image::FromPixels(m.width, m.height, std::move(rgba));
}

RenderStats GlRenderBackend::Stats() const { return m_Impl->stats; }

void GlRenderBackend::Finish() { m_Impl->gl.Finish(); }

std::string GlRenderBackend::Description() const {
    auto text = [this](GLenum e) {
        const GLubyte* s = m_Impl->gl.GetString(e);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    return text(GL_RENDERER) + " / " + text(GL_VERSION);
}

} // namespace engine::gl
