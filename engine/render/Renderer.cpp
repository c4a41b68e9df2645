/*
 * Turns the registered components into one FrameData per frame and hands it to the backend, if
 * there is one. Two engine hooks drive it: one updates the camera brains, the other builds and
 * draws. For each camera, in depth order, meshes are culled and grouped by mesh and material, then
 * particles and lines become camera-facing triangles. Batches and buffers are kept between frames,
 * so frame data has to be read before the next build.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/physics/CameraView.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/VirtualCamera.h"

namespace engine {
namespace {

// About two seconds at 60 frames per second, so an object hidden briefly does not cost a new
// batch.
constexpr int IDLE_FRAMES_BEFORE_DROP = 120;

// A soft round dot: alpha falls off towards the rim.
std::shared_ptr<const Image> MakeDotTexture() {
    constexpr int SIZE = 32;
    auto img = std::make_shared<Image>(SIZE, SIZE, Color32{255, 255, 255, 0});
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            // Pixel centres are mapped to -1 to 1, which makes the dot symmetric: column 0 gives
            // -0.96875 and column 31 gives 0.96875.
            float dx = (float(x) + 0.5f) / SIZE * 2 - 1, dy = (float(y) + 0.5f) / SIZE * 2 - 1;
            float a = Mathf::Clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
            // The square root keeps the middle fuller: halfway to the rim a is 0.5 and the alpha
            // 180, not 128.
            img->SetPixel(x, y, {255, 255, 255, uint8_t(std::lround(std::sqrt(a) * 255.0f))});
        }
    return img;
}

// Six planes taken from projection times view, with normals pointing inwards. A visible clip point
// has x, y and z between -w and w, and each row sum or difference states one of those limits in
// world space.
struct Frustum {
    Vector4 planes[6];
    explicit Frustum(const Matrix4& m) {
        // glm indexes by column first, so a row has to be picked out of the four columns.
        auto row = [&](int i) { return Vector4(m[0][i], m[1][i], m[2][i], m[3][i]); };
        planes[0] = row(3) + row(0);
        planes[1] = row(3) - row(0);
        planes[2] = row(3) + row(1);
        planes[3] = row(3) - row(1);
        planes[4] = row(3) + row(2);
        planes[5] = row(3) - row(2);
        // Dividing by the normal's length alone turns plane values into world distances, which
        // Sees compares with a radius.
        for (auto& p : planes) p /= glm::length(Vector3(p));
    }
    bool Sees(const Vector3& c, float r) const {
        for (const auto& p : planes)
            if (glm::dot(Vector3(p), c) + p.w < -r) return false;
        return true;
    }
};

// The longest axis column is the largest scale: with (1, 2, 3), a bounding radius of 0.5 becomes
// 1.5.
float MaxScale(const Matrix4& m) {
    return std::sqrt(std::max({glm::dot(Vector3(m[0]), Vector3(m[0])), glm::dot(Vector3(m[1]), Vector3(m[1])),
                               glm::dot(Vector3(m[2]), Vector3(m[2]))}));
}

// Leaves out the object's scale, so it can't distort the view, and the first two columns serve as
// unit right and up vectors for billboards.
Matrix4 CameraWorld(const Camera& c) {
    const Transform* t = c.GetTransform();
    return glm::translate(Matrix4(1.0f), t->Position()) * glm::toMat4(t->Rotation());
}

void AddBillboard(CameraFrame& out, const Vector3& centre, const Vector3& right, const Vector3& up, float halfW,
                  float halfH, const Color& color) {
    // Taken before the vertices are added, since the indices count from the start of the camera's
    // shared buffer.
    uint32_t base = uint32_t(out.vertices.size());
    out.vertices.push_back({centre - right * halfW - up * halfH, {0, 0}, color});
    out.vertices.push_back({centre + right * halfW - up * halfH, {1, 0}, color});
    out.vertices.push_back({centre + right * halfW + up * halfH, {1, 1}, color});
    out.vertices.push_back({centre - right * halfW + up * halfH, {0, 1}, color});
    out.indices.insert(out.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

} // namespace

Renderer::Renderer() {
    m_DefaultMaterial = Material::Create("Standard", "Default-Material");
    m_DefaultMaterial->SetMainColor(Color::White());
    m_ParticleMaterial = Material::Create("Particles/Unlit", "Default-Particle");
    m_ParticleMaterial->SetMainTexture(MakeDotTexture());
    m_LineMaterial = Material::Create("Particles/Unlit", "Default-Line");

    m_Engine = &Engine::Get();
    m_BrainHook = m_Engine->AddHook(EngineSystem::Cameras, [this](float) { UpdateCameraBrains(); });
    // Without a backend the hook does no work, not even gathering.
    m_RenderHook = m_Engine->AddHook(EngineSystem::Render, [this](float) {
        if (m_Backend) Render();
    });
}

Renderer::~Renderer() {
    // Both hooks capture this, so they must be gone before the renderer is.
    m_Engine->RemoveHook(m_BrainHook);
    m_Engine->RemoveHook(m_RenderHook);
}

Renderer& Renderer::Get() { return Engine::Get().Service<Renderer>(); }

// Null when there is no engine, for callers that may run outside its lifetime.
Renderer* Renderer::TryGet() {
    Engine* e = Engine::TryGet();
    return e ? &e->Service<Renderer>() : nullptr;
}


void Renderer::Register(Camera* c) {
    m_Cameras.Add(c);
    if (!m_PhysicsCameraLinked) {
        // Screen rays of the physics layer (pointer picking) see through the main camera.
        m_PhysicsCameraLinked = true;
        // Captures nothing and looks up the renderer and main camera on each call, so linking once
        // is enough even when the main camera changes.
        SetMainCameraProvider([]() -> std::optional<CameraView> {
            Renderer* r = Renderer::TryGet();
            Camera* cam = r ? Camera::Main() : nullptr;
            if (!cam) return std::nullopt;
            CameraView v;
            v.position = cam->GetTransform()->Position();
            v.rotation = cam->GetTransform()->Rotation();
            v.verticalFov = cam->fieldOfView;
            v.aspect = cam->Aspect();
            v.nearClip = cam->nearClipPlane;
            v.farClip = cam->farClipPlane;
            return v;
        });
    }
}
void Renderer::Unregister(Camera* c) { m_Cameras.Remove(c); }
void Renderer::Register(MeshRenderer* c) { m_MeshRenderers.Add(c); }
void Renderer::Unregister(MeshRenderer* c) { m_MeshRenderers.Remove(c); }
void Renderer::Register(Light* c) { m_Lights.Add(c); }
void Renderer::Unregister(Light* c) { m_Lights.Remove(c); }
void Renderer::Register(ParticleSystem* c) { m_ParticleSystems.Add(c); }
void Renderer::Unregister(ParticleSystem* c) { m_ParticleSystems.Remove(c); }
void Renderer::Register(LineRenderer* c) { m_Lines.Add(c); }
void Renderer::Unregister(LineRenderer* c) { m_Lines.Remove(c); }
void Renderer::Register(VirtualCamera* c) {
    // Each registration takes a higher number, so a virtual camera that is enabled again carries
    // the newest stamp.
    c->m_ActivatedAt = ++m_ActivationCounter;
    m_VirtualCameras.Add(c);
}
void Renderer::Unregister(VirtualCamera* c) { m_VirtualCameras.Remove(c); }
void Renderer::Register(CameraBrain* c) { m_Brains.Add(c); }
void Renderer::Unregister(CameraBrain* c) { m_Brains.Remove(c); }

void Renderer::UpdateCameraBrains() {
    // Goes by index and reads the size on each pass, because a brain's update could change the
    // list, which would break iterators.
    for (size_t i = 0; i < m_Brains.items.size(); ++i) {
        CameraBrain* b = m_Brains.items[i];
        m_Engine->SafeCall(b, "CameraBrain", [b] {
            b->ManualUpdate(b->ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
        });
    }
}

// Returns a reference to m_Frame, which the next call overwrites. Its batch pointers lead into
// m_BatchSets, so they too are only good until then.
const FrameData& Renderer::BuildFrame() {
    FrameData& f = m_Frame;
    f.width = Screen::Width();
    f.height = Screen::Height();
    f.settings = m_Settings;
    f.objectCount = f.culledCount = f.particleCount = 0;

    // Reset first, so a frame without a directional light reports none. The first one in the list
    // wins, and its colour already includes the intensity.
    f.light = {};
    for (Light* l : m_Lights.items)
        if (l->type == LightType::Directional) {
            f.light.present = true;
            f.light.direction = SafeNormalize(l->GetTransform()->Forward());
            f.light.color = {l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity, 1};
            break;
        }

    // Insertion sort: stable, and no scratch buffer each frame.
    m_SortedCameras = m_Cameras.items;
    // The strict comparison leaves cameras of equal depth in list order.
    for (size_t i = 1; i < m_SortedCameras.size(); ++i)
        for (size_t j = i; j > 0 && m_SortedCameras[j]->depth < m_SortedCameras[j - 1]->depth; --j)
            std::swap(m_SortedCameras[j], m_SortedCameras[j - 1]);
    f.cameraCount = m_SortedCameras.size();
    // Both arrays only grow, to keep their storage, so entries past cameraCount hold old data.
    // They are sized before the loop because GatherCamera works on references into them.
    if (f.cameras.size() < f.cameraCount) f.cameras.resize(f.cameraCount);
    if (m_BatchSets.size() < f.cameraCount) m_BatchSets.resize(f.cameraCount);
    Camera* mainCam = Camera::Main();
    for (size_t i = 0; i < f.cameraCount; ++i) {
        GatherCamera(*m_SortedCameras[i], f.cameras[i], m_BatchSets[i]);
        f.cameras[i].drawWorldUi = m_SortedCameras[i] == mainCam;
    }
    // Counts each system once, whatever the cameras show, unlike the object totals, which add up
    // over cameras.
    for (ParticleSystem* p : m_ParticleSystems.items) f.particleCount += p->m_Particles.size();

    // The provider replaces the list's contents, reusing its layers' storage.
    if (m_UiProvider) m_UiProvider(f.ui);
    else f.ui.Clear();
    return f;
}

void Renderer::GatherCamera(Camera& camera, CameraFrame& out, BatchSet& set) {
    const Matrix4 cameraWorld = CameraWorld(camera);
    // The view matrix takes world space into camera space, the reverse of the camera's own
    // placement.
    out.view = glm::inverse(cameraWorld);
    // The minimum of 1 avoids a division by zero when the drawable has no height.
    out.projection = camera.ProjectionMatrix(float(m_Frame.width) / float(std::max(1, m_Frame.height)));
    out.position = Vector3(cameraWorld[3]);
    out.clearFlags = camera.clearFlags;
    out.background = camera.backgroundColor;
    out.cullingMask = camera.cullingMask;
    out.opaque.clear();
    out.transparent.clear();
    out.vertices.clear();
    out.indices.clear();
    out.dynamic.clear();
    out.fullScreenPasses.clear();
    for (auto& [id, m] : camera.FullScreenPasses()) out.fullScreenPasses.push_back(m);

    for (auto& b : set.batches) {
        // The batch itself stays, with its mesh, material and storage, ready to be filled again.
        // The huge distance lets the first instance set the real one.
        b->instances.clear();
        b->nearestDistance = 1e30f;
    }
    const Frustum frustum(out.projection * out.view);
    // Remembers the last batch, so a run of renderers with the same mesh and material needs one
    // lookup.
    BatchKey lastKey{nullptr, nullptr};
    InstanceBatch* last = nullptr;
    for (MeshRenderer* r : m_MeshRenderers.items) {
        const Mesh* mesh = r->m_Mesh.get();
        const Material* mat = r->m_Material.get();
        if (!mesh || !mat || mesh->IndexCount() == 0) continue;
        if (!(LayerMask::Bit(r->GetGameObject()->GetLayer()) & out.cullingMask)) continue;
        // Counted after the layer test and before culling, so culledCount is a part of this
        // number.
        ++m_Frame.objectCount;
        const Matrix4& world = r->GetTransform()->LocalToWorldMatrix();
        Vector3 centre = Vector3(world * Vector4(mesh->BoundsCenter(), 1.0f));
        if (!frustum.Sees(centre, mesh->BoundsRadius() * MaxScale(world))) {
            ++m_Frame.culledCount;
            continue;
        }
        // The key compares addresses, not contents: two equal materials that are separate objects
        // make two batches.
        BatchKey key{mesh, mat};
        if (!last || !(key == lastKey)) {
            auto it = set.index.find(key);
            if (it == set.index.end()) {
                auto b = std::make_unique<InstanceBatch>();
                // Holding both assets keeps their addresses from being reused while the key is in
                // the index.
                b->mesh = r->m_Mesh;
                b->material = r->m_Material;
                b->nearestDistance = 1e30f;
                // The index stores a position, so the size is read before the batch is added at
                // that place.
                it = set.index.emplace(key, set.batches.size()).first;
                set.batches.push_back(std::move(b));
            }
            // This pointer stays good while the vector grows, because each batch is its own
            // allocation.
            last = set.batches[it->second].get();
            lastKey = key;
        }
        last->instances.push_back(world);
        // A transparent batch is ranked by its nearest instance. The instances inside it are not
        // sorted.
        if (mat->IsTransparent()) last->nearestDistance = std::min(last->nearestDistance, glm::length(centre - out.position));
    }

    // Sort into passes; drop batches idle for a while so their assets can go.
    bool dropped = false;
    for (auto& b : set.batches) {
        if (b->instances.empty()) {
            // The batch goes on its 121st empty frame in a row, since one visible instance sets
            // the count back to 0.
            if (++b->idleFrames > IDLE_FRAMES_BEFORE_DROP) dropped = true;
            continue;
        }
        b->idleFrames = 0;
        (b->material->IsTransparent() ? out.transparent : out.opaque).push_back(b.get());
    }
    if (dropped) {
        out.opaque.clear();
        out.transparent.clear();
        // Erasing releases the batch's hold on its mesh and material and shifts later positions,
        // so the index is built anew from what is left.
        std::erase_if(set.batches, [](const auto& b) { return b->idleFrames > IDLE_FRAMES_BEFORE_DROP; });
        set.index.clear();
        for (size_t i = 0; i < set.batches.size(); ++i) {
            InstanceBatch* b = set.batches[i].get();
            set.index.emplace(BatchKey{b->mesh.get(), b->material.get()}, i);
            if (!b->instances.empty()) (b->material->IsTransparent() ? out.transparent : out.opaque).push_back(b);
        }
    }
    // Farthest first, so that nearer surfaces blend over those behind them.
    std::sort(out.transparent.begin(), out.transparent.end(),
              [](const InstanceBatch* a, const InstanceBatch* b) { return a->nearestDistance > b->nearestDistance; });

    GatherParticles(out, cameraWorld);
    GatherLines(out, cameraWorld);
    std::sort(out.dynamic.begin(), out.dynamic.end(), [](const DynamicDraw& a, const DynamicDraw& b) {
        // On equal distance the order of gathering decides, so effects at the same place don't
        // swap from frame to frame.
        return a.distance != b.distance ? a.distance > b.distance : a.firstIndex < b.firstIndex;
    });
}

void Renderer::GatherParticles(CameraFrame& out, const Matrix4& cameraWorld) {
    // All particles share the camera's axes, so their quads lie parallel to the picture rather
    // than each turning to the eye.
    const Vector3 right = Vector3(cameraWorld[0]), up = Vector3(cameraWorld[1]);
    for (ParticleSystem* p : m_ParticleSystems.items) {
        if (p->m_Particles.empty()) continue;
        if (!(LayerMask::Bit(p->GetGameObject()->GetLayer()) & out.cullingMask)) continue;
        const bool local = p->main.simulationSpace == ParticleSystemSimulationSpace::Local;
        const Matrix4& world = p->GetTransform()->LocalToWorldMatrix();
        // Local particles grow with their object: size 0.5 at scale 2 gives a half width of 0.5.
        // World particles keep their own size.
        const float scale = local ? MaxScale(world) : 1.0f;
        DynamicDraw d;
        d.material = p->material ? p->material : m_ParticleMaterial;
        // All effects of a camera share one index buffer, and each draw is a range in it, six
        // indices per particle.
        d.firstIndex = uint32_t(out.indices.size());
        for (const Particle& q : p->m_Particles) {
            Vector3 centre = local ? Vector3(world * Vector4(q.position, 1.0f)) : q.position;
            float h = q.size * 0.5f * scale;
            AddBillboard(out, centre, right, up, h, h, q.color);
        }
        d.indexCount = uint32_t(out.indices.size()) - d.firstIndex;
        // The whole system is sorted by its object's distance, so its particles keep their list
        // order.
        d.distance = glm::length(p->GetTransform()->Position() - out.position);
        out.dynamic.push_back(std::move(d));
    }
}

void Renderer::GatherLines(CameraFrame& out, const Matrix4& cameraWorld) {
    const Vector3 eye = Vector3(cameraWorld[3]);
    for (LineRenderer* l : m_Lines.items) {
        const auto& pts = l->m_Points;
        if (pts.size() < 2) continue;
        if (!(LayerMask::Bit(l->GetGameObject()->GetLayer()) & out.cullingMask)) continue;
        const Matrix4& world = l->GetTransform()->LocalToWorldMatrix();
        // A loop visits its first point again at the end: 4 points give n = 5 and 4 segments, with
        // at(4) wrapping to point 0.
        const size_t n = pts.size() + (l->loop ? 1 : 0);
        auto at = [&](size_t i) {
            const Vector3& p = pts[i % pts.size()];
            return l->useWorldSpace ? p : Vector3(world * Vector4(p, 1.0f));
        };
        float total = 0;
        // The full length is needed before any vertex is made, because width and colour depend on
        // the share of it covered so far.
        for (size_t i = 1; i < n; ++i) total += glm::length(at(i) - at(i - 1));
        DynamicDraw d;
        d.material = l->material ? l->material : m_LineMaterial;
        d.firstIndex = uint32_t(out.indices.size());
        uint32_t base = uint32_t(out.vertices.size());
        float run = 0;
        Vector3 centre{0};
        for (size_t i = 0; i < n; ++i) {
            Vector3 p = at(i);
            centre += p;
            if (i > 0) run += glm::length(p - at(i - 1));
            // In a loop the first and last visits get the same two neighbours, so their edges
            // meet. An open end uses itself and takes its direction from the one neighbour.
            Vector3 prev = i > 0 ? at(i - 1) : (l->loop ? at(pts.size() - 1) : p);
            Vector3 next = i + 1 < n ? at(i + 1) : (l->loop ? at(1) : p);
            // At right angles to both the line and the direction to the eye, which turns the
            // strip's flat side to the camera.
            Vector3 side = SafeNormalize(glm::cross(next - prev, eye - p));
            // Points that all coincide have no length, and t stays 0 instead of dividing by zero.
            float t = total > 0 ? run / total : 0.0f;
            float half = Mathf::Lerp(l->startWidth, l->endWidth, t) * 0.5f;
            Color c = Color::Lerp(l->startColor, l->endColor, t);
            out.vertices.push_back({p - side * half, {t, 0}, c});
            out.vertices.push_back({p + side * half, {t, 1}, c});
        }
        for (uint32_t i = 0; i + 1 < n; ++i) {
            uint32_t a = base + 2 * i;
            // Each point gives two vertices, so a and a + 1 belong to point i and the next two to
            // point i + 1.
            out.indices.insert(out.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
        }
        d.indexCount = uint32_t(out.indices.size()) - d.firstIndex;
        // Sorted by the mean of the visited points, as world-space points may lie far from the
        // object.
        d.distance = glm::length(centre / float(n) - eye);
        out.dynamic.push_back(std::move(d));
    }
}

void Renderer::Render() {
    const FrameData& f = BuildFrame();
    // Tested again because Render can be reached without the hook. The frame is built either way.
    if (m_Backend) m_Backend->Draw(f);
}

// Gives an empty image when there is no backend to read from.
Image Renderer::Capture() { return m_Backend ? m_Backend->ReadPixels() : Image(); }

} // namespace engine
