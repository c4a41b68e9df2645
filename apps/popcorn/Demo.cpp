#include "Demo.h"

#include <cmath>

#include "engine/assets/Image.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/VirtualCamera.h"

#include "DemoCanvas.h"

using namespace engine;

namespace demo {
namespace {

class Spinner : public Component {
public:
    float degreesPerSecond = 45.0f;
    void Update() override { GetTransform()->Rotate({0, degreesPerSecond * Time::deltaTime(), 0}); }
};

std::shared_ptr<Material> Lit(const char* name, Color c) {
    auto m = Material::Create("Standard", name);
    m->SetMainColor(c);
    return m;
}

GameObject* Place(PrimitiveType type, const char* name, Vector3 pos, Vector3 scale, std::shared_ptr<Material> mat) {
    GameObject* go = CreatePrimitive(type, name);
    go->GetTransform()->SetPosition(pos);
    go->GetTransform()->SetLocalScale(scale);
    go->GetComponent<MeshRenderer>()->SetSharedMaterial(std::move(mat));
    return go;
}

} // namespace

void DemoDirector::Update() {
    m_Timer += Time::deltaTime();
    float due = m_CloseLive || switchEvery <= 0 ? switchEvery : firstSwitchAfter;
    if (m_Timer >= due && close && switchEvery > 0) {
        m_Timer = 0;
        m_CloseLive = !m_CloseLive;
        close->priority = m_CloseLive ? 20 : 5;
        firstSwitchAfter = switchEvery;
    }
    if (ball) {
        Vector2 stick = JoystickValue(joystick.Get());
        ball->Translate(Vector3(stick.x, 0, stick.y) * (4.0f * Time::deltaTime()), Space::World);
    }
}

void DemoDirector::OnButtonClicked() {
    ++clicks;
    Log::Info("Demo button clicked (" + std::to_string(clicks) + ")");
    if (ball) ball->SetPosition({0, 0.5f, 0});
}

void BuildDemoScene(Scene&, const DemoOptions& options) {
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor(FOG_COLOR);
    RenderSettings::SetFogDistances(12.0f, 45.0f);
    RenderSettings::SetAmbientLight({0.38f, 0.38f, 0.45f, 1.0f});

    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform()->SetEulerAngles({50, -30, 0});
    auto* light = sun->AddComponent<Light>();
    light->color = {1.0f, 0.96f, 0.88f, 1.0f};
    light->intensity = 0.9f;

    // A checkered floor: a texture made at run time, through the material's _MainTex.
    auto checker = std::make_shared<Image>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            checker->SetPixel(x, y, ((x / 8 + y / 8) % 2) ? Color32{255, 255, 255, 255} : Color32{214, 224, 205, 255});
    auto floor = Lit("Floor", {0.45f, 0.62f, 0.38f, 1});
    floor->SetMainTexture(checker);
    Place(PrimitiveType::Plane, "Floor", {0, 0, 20}, {12, 1, 12}, floor);
    // A red wall far beyond the fog's end: on screen it is pure fog colour.
    Place(PrimitiveType::Cube, "Backdrop", {0, 25, 120}, {500, 60, 1}, Lit("Backdrop", {0.9f, 0.1f, 0.1f, 1}));
    auto kernel = Lit("Kernel", {0.98f, 0.86f, 0.30f, 1});
    GameObject* ball = Place(PrimitiveType::Sphere, "Ball", {0, 0.5f, 0}, Vector3(1), kernel);
    Place(PrimitiveType::Cube, "Crate", {-2.2f, 0.6f, 1.5f}, Vector3(1.2f), Lit("Crate", {0.85f, 0.25f, 0.20f, 1}))
        ->AddComponent<Spinner>();
    Place(PrimitiveType::Cylinder, "Pan", {2.2f, 0.35f, 1.0f}, {1.6f, 0.35f, 1.6f}, Lit("Pan", {0.25f, 0.35f, 0.75f, 1}));
    Place(PrimitiveType::Capsule, "Pillar", {0.5f, 1.0f, 5.0f}, Vector3(1), Lit("Pillar", {0.92f, 0.92f, 0.95f, 1}));
    for (int i = 0; i < 12; ++i) {
        // A row of kernels into the fog: they share one material, one draw call.
        float z = 8.0f + float(i) * 3.0f;
        Place(PrimitiveType::Sphere, "Kernel", {std::sin(float(i)) * 3.0f, 0.4f, z}, Vector3(0.8f), kernel);
    }

    GameObject* steam = GameObject::Create("Steam");
    steam->GetTransform()->SetPosition({2.2f, 0.6f, 1.0f});
    auto* ps = steam->AddComponent<ParticleSystem>();
    ps->main.startLifetime = {1.2f, 2.0f};
    ps->main.startSpeed = {0.8f, 1.4f};
    ps->main.startSize = {0.3f, 0.6f};
    ps->main.startColor = {1, 1, 1, 0.7f};
    ps->emission.rateOverTime = 18;
    ps->shape.radius = 0.5f;
    ps->shape.angle = 15;
    ps->colorOverLifetime.enabled = true;
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.start = 0.6f;
    ps->sizeOverLifetime.end = 1.4f;

    GameObject* rope = GameObject::Create("Rope");
    auto* line = rope->AddComponent<LineRenderer>();
    line->SetPositions({{-3, 0.05f, -0.5f}, {-1, 0.05f, 0.5f}, {1, 0.05f, -0.5f}, {3, 0.05f, 0.5f}});
    line->startColor = {0.9f, 0.3f, 0.6f, 1};
    line->endColor = {0.3f, 0.3f, 0.9f, 1};
    line->startWidth = line->endWidth = 0.12f;

    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->backgroundColor = SKY_COLOR;
    cam->farClipPlane = 200.0f;
    if (options.grey) cam->AddFullScreenPass(Material::Create("Hidden/Grayscale", "Grey filter"));
    auto* brain = camGo->AddComponent<CameraBrain>();
    brain->blendTime = 1.5f;

    GameObject* wideGo = GameObject::Create("CM Wide");
    wideGo->GetTransform()->SetEulerAngles({22, 0, 0});
    auto* wide = wideGo->AddComponent<VirtualCamera>();
    wide->priority = 10;
    wide->follow = ball->GetTransform();
    wide->Framing().cameraDistance = 11.0f;
    wide->Framing().trackedObjectOffset = {0, 1.0f, 0};
    wide->fieldOfView = 60.0f;

    GameObject* closeGo = GameObject::Create("CM Close");
    closeGo->GetTransform()->SetEulerAngles({35, 25, 0});
    auto* close = closeGo->AddComponent<VirtualCamera>();
    close->priority = 5;
    close->follow = ball->GetTransform();
    close->Framing().cameraDistance = 6.0f;
    close->fieldOfView = 50.0f;
    close->Noise().amplitudeGain = 0.5f;
    close->Noise().frequencyGain = 1.0f;

    GameObject* directorGo = GameObject::Create("Director");
    auto* director = directorGo->AddComponent<DemoDirector>();
    director->wide = wide;
    director->close = close;
    director->ball = ball->GetTransform();

    BuildDemoCanvas(*director);
    BuildWorldLabel("Hot oil", {2.2f, 1.9f, 1.0f});
}

int RegisterDemoScene(DemoOptions options) {
    return SceneManager::AddToBuildList("Demo", [options](Scene& s) { BuildDemoScene(s, options); });
}

} // namespace demo
