#pragma once
// Renderer: the running engine's view of everything that draws (one per
// engine, created on first use). Components register themselves while they
// are active and enabled; each frame the renderer gathers what every camera
// sees into a FrameData: instanced batches by mesh and material, camera-facing
// particles and lines, full-screen passes, and the UI's draw list. It works
// with no display at all; only a RenderBackend (set by the window) draws.
//
// Engine hooks: after LateUpdate (order 0, before the UI layout) the camera
// brains place their cameras; in the Render phase, when a backend is set, the
// frame is gathered and drawn. The first camera also hands the physics layer
// the main camera's view, for its screen rays.
//
// The UI registers a provider that fills the draw list, replacing what the
// list held the frame before (it may keep the layers' storage): world-space
// canvases are drawn with the main camera after the 3D scene, screen-space
// canvases last, over the whole window with an orthographic projection in
// pixels.
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class Engine;
class MeshRenderer;
class Light;
class LineRenderer;
class ParticleSystem;
class VirtualCamera;
class CameraBrain;

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The current engine's renderer (created on first use).
    static Renderer& Get();
    // Null when no engine runs.
    static Renderer* TryGet();

    void SetUiProvider(std::function<void(UiDrawList&)> provider) { m_UiProvider = std::move(provider); }
    // Not owned; null detaches (headless).
    void SetBackend(RenderBackend* backend) { m_Backend = backend; }
    RenderBackend* Backend() const { return m_Backend; }

    // Gathers this frame's view of the scene; calls the UI provider once.
    const FrameData& BuildFrame();
    // Gathers and draws (no-op without a backend).
    void Render();
    // The last drawn picture; empty without a backend.
    Image Capture();
    RenderStats Stats() const { return m_Backend ? m_Backend->Stats() : RenderStats{}; }

    RenderSettingsData& Settings() { return m_Settings; }
    // Shared defaults: lit white ("Default-Material"), particles, lines.
    const std::shared_ptr<Material>& DefaultMaterial() const { return m_DefaultMaterial; }
    const std::shared_ptr<Material>& DefaultParticleMaterial() const { return m_ParticleMaterial; }
    const std::shared_ptr<Material>& DefaultLineMaterial() const { return m_LineMaterial; }

    // Places every camera brain's camera (the AfterLateUpdate hook does this).
    void UpdateCameraBrains();

    const std::vector<Camera*>& Cameras() const { return m_Cameras.items; }
    const std::vector<MeshRenderer*>& MeshRenderers() const { return m_MeshRenderers.items; }
    const std::vector<Light*>& Lights() const { return m_Lights.items; }
    const std::vector<ParticleSystem*>& ParticleSystems() const { return m_ParticleSystems.items; }
    const std::vector<LineRenderer*>& LineRenderers() const { return m_Lines.items; }
    const std::vector<VirtualCamera*>& VirtualCameras() const { return m_VirtualCameras.items; }
    const std::vector<CameraBrain*>& CameraBrains() const { return m_Brains.items; }

    // Components call these from OnEnable / OnDisable.
    void Register(Camera* c);
    void Unregister(Camera* c);
    void Register(MeshRenderer* c);
    void Unregister(MeshRenderer* c);
    void Register(Light* c);
    void Unregister(Light* c);
    void Register(ParticleSystem* c);
    void Unregister(ParticleSystem* c);
    void Register(LineRenderer* c);
    void Unregister(LineRenderer* c);
    void Register(VirtualCamera* c);
    void Unregister(VirtualCamera* c);
    void Register(CameraBrain* c);
    void Unregister(CameraBrain* c);

private:
    // Members of one kind, each remembering its slot for O(1) removal.
    template <class T>
    struct Registry {
        std::vector<T*> items;
        void Add(T* t) {
            if (t->m_RenderSlot >= 0) return;
            t->m_RenderSlot = int(items.size());
            items.push_back(t);
        }
        void Remove(T* t) {
            int slot = t->m_RenderSlot;
            if (slot < 0) return;
            items[size_t(slot)] = items.back();
            items[size_t(slot)]->m_RenderSlot = slot;
            items.pop_back();
            t->m_RenderSlot = -1;
        }
    };
    struct BatchKey {
        const Mesh* mesh;
        const Material* material;
        bool operator==(const BatchKey&) const = default;
    };
    struct BatchKeyHash {
        size_t operator()(const BatchKey& k) const {
            return std::hash<const void*>()(k.mesh) * 31u ^ std::hash<const void*>()(k.material);
        }
    };
    struct BatchSet {
        std::unordered_map<BatchKey, size_t, BatchKeyHash> index;
        std::vector<std::unique_ptr<InstanceBatch>> batches;
    };

    void GatherCamera(Camera& camera, CameraFrame& out, BatchSet& batches);
    void GatherParticles(CameraFrame& out, const Matrix4& cameraWorld);
    void GatherLines(CameraFrame& out, const Matrix4& cameraWorld);

    Engine* m_Engine = nullptr;
    int m_BrainHook = 0;
    int m_RenderHook = 0;
    RenderBackend* m_Backend = nullptr;
    std::function<void(UiDrawList&)> m_UiProvider;
    RenderSettingsData m_Settings;
    std::shared_ptr<Material> m_DefaultMaterial, m_ParticleMaterial, m_LineMaterial;

    Registry<Camera> m_Cameras;
    Registry<MeshRenderer> m_MeshRenderers;
    Registry<Light> m_Lights;
    Registry<ParticleSystem> m_ParticleSystems;
    Registry<LineRenderer> m_Lines;
    Registry<VirtualCamera> m_VirtualCameras;
    Registry<CameraBrain> m_Brains;
    uint64_t m_ActivationCounter = 0;
    bool m_PhysicsCameraLinked = false;

    FrameData m_Frame;
    std::vector<Camera*> m_SortedCameras;
    std::vector<BatchSet> m_BatchSets;  // one per camera slot
};

} // namespace engine
