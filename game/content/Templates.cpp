/*
 * Builds the popcorn level's objects in code and registers the builders under prefab names. The
 * numbered families come from loops whose lambdas capture a length or a count and pass it to one
 * shared builder, so the name alone selects the variant. Stations put an HCLevelObject on their
 * root, then add plain visuals and separate trigger colliders, most of them tagged for the contact
 * they stand for. Oil zones refer to "Burner" by name, so RegisterTemplates must have run before
 * such a zone is spawned.
 */
#include "game/content/Templates.h"

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/Build.h"
#include "game/popcorn/Corn.h"
#include "game/popcorn/Finish.h"
#include "game/popcorn/KernelPopEffect.h"
#include "game/popcorn/OilSurface.h"
#include "game/popcorn/RefillHelper.h"
#include "game/popcorn/Tray.h"
#include "zimra/levels/HCLevelObject.h"
#include "zimra/sdk/Bindings.h"

using namespace engine;
using namespace Zimra::Tech;

namespace Popcorn::Content {
namespace {

std::string Tag(Bindings::Tags t) { return std::string(Bindings::TagName(t)); }

void Kernel(GameObject& root) {
    root.SetTag(Tag(Bindings::Tags::Popcorn));
    root.SetLayer(LAYER_POPCORN);
    auto* rb = root.AddComponent<Rigidbody>();
    rb->SetMass(0.05f);
    rb->SetDrag(0.4f);
    rb->SetAngularDrag(0.5f);
    // Swept so that popping kernels never slip through the ladle's thin walls.
    rb->SetDetectionMode(CollisionDetectionMode::Continuous);
    // Stepped by the crowd solver when the physics settings allow it.
    rb->SetCrowdMember(true);
    root.AddComponent<SphereCollider>(KERNEL_RADIUS);
    GameObject* kernel = VisualSphere(root.GetTransform(), "Kernel", KERNEL_RADIUS, {0, 0, 0}, "Kernel");
    GameObject* popped = Child(root.GetTransform(), "Popcorn");
    AddVisualMesh(popped, PopcornMesh(), "Popcorn");
    // At scale zero the popped mesh is invisible and the raw kernel alone shows. Corn receives
    // both children below.
    popped->GetTransform()->SetLocalScale(Vector3(0));
    auto* corn = root.AddComponent<Corn>();
    corn->kernel = kernel;
    corn->popcorn = popped;
    // Tuned to this world's scale (metres, kernels 0.12 m): a pop jumps
    // 0.3 to 1.2 m, so popcorn bounces about in the ladle and mostly stays in.
    corn->popForce = 3.5f;
    corn->debuffForce = 1.5f;
    corn->maxCol = POPPED_RADIUS;
    corn->test = true;
    root.AddComponent<KernelPopEffect>();
}

// A segment: the station's root carries an HCLevelObject.
HCLevelObject* Segment(GameObject& root, std::vector<HCLevelObject::ObjectConfiguration> objects = {}) {
    auto* seg = root.AddComponent<HCLevelObject>();
    // OilZone passes entries here; the other stations rely on the empty default.
    seg->m_ObjectsToInstantiate = std::move(objects);
    return seg;
}

// The root marks the zone's near edge. Boxes are centred at length / 2, so with length 10 the
// centre is at z = 5 and the zone runs from 0 to 10.
void OilZone(GameObject& root, float length) {
    std::vector<HCLevelObject::ObjectConfiguration> burners;
    // Burners stand every 3 units from z = 1 and stay short of the far edge: length 4 gets one,
    // since the next z would be 4, and length 10 gets three, at 1, 4 and 7.
    for (float z = 1.0f; z < length; z += 3.0f) burners.push_back({"Burner", {0, 0, z}, Quaternion(1, 0, 0, 0)});
    Segment(root, burners);
    Transform* t = root.GetTransform();
    VisualBox(t, "Pan", {9.0f, 0.4f, length}, {0, -1.2f, length / 2}, "Pan");
    // The top face is at -0.4 + 0.6 = 0.2. The DeepFry child is centred at 0.1, which gives the
    // m_SurfaceHeight of 0.1 below, so the two must change together.
    VisualBox(t, "Oil", {8.4f, 1.2f, length - 0.4f}, {0, -0.4f, length / 2}, "Oil");
    // Kernels heat while in this volume: only a dipped ladle reaches it.
    GameObject* fry =
        BoxCollider(t, "DeepFry", {8.0f, 2.2f, length}, {0, 0.1f, length / 2}, true, Tag(Bindings::Tags::DeepFry));
    fry->AddComponent<OilSurface>()->m_SurfaceHeight = 0.1f;  // the oil's top, 0.2 above the zone's origin
}

// Placed at -1.5, just under the pan, whose underside is at -1.2 - 0.2 = -1.4.
void Burner(GameObject& root) { VisualCylinder(root.GetTransform(), "Flame", 0.5f, 0.2f, {0, -1.5f, 0}, "Gate"); }

// The visible bar spans heights 0.35 to 0.85, but contact is decided by the Debuff trigger, which
// spans -1 to 1. Moving the bar alone changes nothing in play.
void Gate(GameObject& root) {
    Segment(root);
    Transform* t = root.GetTransform();
    VisualBox(t, "Bar", {9.0f, 0.5f, 0.5f}, {0, 0.6f, 0}, "Gate");
    VisualBox(t, "PostL", {0.5f, 3.0f, 0.5f}, {-4.8f, -0.5f, 0}, "GatePost");
    VisualBox(t, "PostR", {0.5f, 3.0f, 0.5f}, {4.8f, -0.5f, 0}, "GatePost");
    // Low: a raised ladle passes over it, a dipped one hits it.
    BoxCollider(t, "Debuff", {9.0f, 2.0f, 0.6f}, {0, 0.0f, 0}, true, Tag(Bindings::Tags::Debuff));
}

void Refill(GameObject& root, int count) {
    Segment(root);
    Transform* t = root.GetTransform();
    auto* helper = root.AddComponent<RefillHelper>();
    helper->cornCount = count;
    // Integer division with a floor of 2: counts from 100 to 250 give 2, 300 gives 3 and 800 gives
    // 8.
    helper->cornPerFrame = std::max(2, count / 100);
    // The spout sits over the ladle when the trigger meets the ladle's sensor.
    GameObject* spawn = Child(t, "CornSpawn", {0, 6.5f, -3.8f});
    helper->cornSpawn = spawn->GetTransform();
    // The hopper's underside is at 8 - 0.75 = 7.25, so kernels spawned at 6.5 appear just below
    // it.
    VisualBox(t, "Hopper", {2.5f, 1.5f, 2.5f}, {0, 8.0f, -3.8f}, "Refill");
    VisualBox(t, "Arm", {0.4f, 0.4f, 4.0f}, {0, 8.5f, -1.8f}, "Refill");
    VisualBox(t, "Pole", {0.5f, 10.0f, 0.5f}, {5.0f, 3.5f, 0}, "Refill");
    // Spans heights -2 to 10, so unlike the gate's low trigger it meets a raised ladle as well as
    // a dipped one.
    BoxCollider(t, "Refill", {9.0f, 12.0f, 0.5f}, {0, 4.0f, 0}, true, Tag(Bindings::Tags::Refill));
}

} // namespace

// The canvas is 300 by 100 in its own units and the scale turns that into world size: at 0.02 the
// tray's counter is 6 by 2. The text is left unset for the caller.
ui::Text* WorldLabel(Transform* parent, std::string name, Vector3 localPosition, float scale) {
    GameObject* canvasGo = GameObject::Create<ui::RectTransform>(std::move(name), parent);
    canvasGo->GetTransform()->SetLocalPosition(localPosition);
    canvasGo->GetTransform()->SetLocalScale(Vector3(scale));
    auto* canvas = canvasGo->AddComponent<ui::Canvas>();
    canvas->SetRenderMode(ui::RenderMode::WorldSpace);
    auto* rect = static_cast<ui::RectTransform*>(canvasGo->GetTransform());
    rect->SetSizeDelta({300, 100});
    GameObject* label = GameObject::Create<ui::RectTransform>("Text", canvasGo->GetTransform());
    static_cast<ui::RectTransform*>(label->GetTransform())->Stretch();
    auto* text = label->AddComponent<ui::Text>();
    text->SetFontSize(64);
    text->SetAlignment(ui::TextAnchor::MiddleCenter);
    text->SetColor(Color::White());
    return text;
}

namespace {

// Holder (on the conveyor) -> Body (kinematic, walls, the "Collect" slab)
// -> Trigger (the Tray, counting what falls in).
void TrayStation(GameObject& root, int minCorn) {
    Segment(root);
    Transform* holder = root.GetTransform();
    GameObject* body = Child(holder, "TrayBody", {0, 0, 1.0f});
    auto* rb = body->AddComponent<Rigidbody>();
    // Being kinematic, the tray follows its holder and is not pushed by the kernels landing in it.
    rb->SetKinematic(true);
    rb->SetUseGravity(false);
    Transform* b = body->GetTransform();
    const float w = 8.0f, d = 7.0f, floorY = -2.2f, wallH = 2.6f;
    VisualBox(b, "Floor", {w, 0.3f, d}, {0, floorY, 0}, "Tray");
    BoxCollider(b, "FloorCol", {w, 0.3f, d}, {0, floorY, 0}, false);
    // Each pass builds one side wall and one end wall: -1 gives WallL at x = -4 and WallN at z =
    // -3.5. A visual and its collider share their dimensions and must stay equal.
    for (int side : {-1, 1}) {
        VisualBox(b, side < 0 ? "WallL" : "WallR", {0.3f, wallH, d}, {side * w / 2, floorY + wallH / 2, 0}, "Tray");
        BoxCollider(b, side < 0 ? "WallLCol" : "WallRCol", {0.3f, wallH, d}, {side * w / 2, floorY + wallH / 2, 0}, false);
        VisualBox(b, side < 0 ? "WallN" : "WallF", {w, wallH, 0.3f}, {0, floorY + wallH / 2, side * d / 2}, "Tray");
        BoxCollider(b, side < 0 ? "WallNCol" : "WallFCol", {w, wallH, 0.3f}, {0, floorY + wallH / 2, side * d / 2}, false);
    }
    // The slab the ladle's sensor meets sits on the body itself, so the contact
    // finds the Tray among the body's children; the tray's centre is then
    // just ahead of the ladle, where the pour lands.
    body->SetTag(Tag(Bindings::Tags::Collect));
    // The body stands at z = 1, so the slab's -1 brings it back to the station's own z = 0. The
    // engine:: prefix selects the component class, since the plain name is the helper function
    // that makes child objects.
    auto* slab = body->AddComponent<engine::BoxCollider>(Vector3(9.0f, 12.0f, 0.4f), Vector3(0, 3.0f, -1.0f));
    slab->SetTrigger(true);
    // Inset to lie just inside the walls, it starts at -2.0, above the floor's top at -2.05, and
    // ends at 0.6, slightly over the rim at 0.4.
    GameObject* trigger =
        BoxCollider(b, "Trigger", {w - 0.4f, wallH, d - 0.4f}, {0, floorY + wallH / 2 + 0.2f, 0}, true);
    auto* tray = trigger->AddComponent<Tray>();
    tray->minCorn = minCorn;
    // Parked clear of the tray: its centre is at z = -8.4 and its far edge at -4.9, while the tray
    // begins near -3.5. Its underside at 0.425 clears the rim at 0.4, so it can slide across at
    // this height.
    GameObject* cover = VisualBox(b, "Cover", {w, 0.25f, d}, {0, floorY + wallH + 0.15f, -d * 1.2f}, "Cover");
    tray->cover = cover->GetTransform();
    tray->counter = WorldLabel(b, "Counter", {0, floorY + wallH + 2.5f, d / 2}, 0.02f);
}

void FinishLine(GameObject& root) {
    Segment(root);
    Transform* t = root.GetTransform();
    VisualBox(t, "PostL", {0.6f, 9.0f, 0.6f}, {-5.0f, 2.5f, 0}, "Finish");
    VisualBox(t, "PostR", {0.6f, 9.0f, 0.6f}, {5.0f, 2.5f, 0}, "Finish");
    VisualBox(t, "Banner", {10.6f, 1.2f, 0.3f}, {0, 7.0f, 0}, "Finish");
    BoxCollider(t, "Finish", {10.0f, 12.0f, 0.5f}, {0, 3.0f, 0}, true, Tag(Bindings::Tags::Finish));
    GameObject* confetti = Child(t, "Confetti", {0, 7.0f, -1.0f});
    auto* ps = confetti->AddComponent<ParticleSystem>();
    ps->main.loop = true;
    ps->main.startLifetime = {1.5f, 2.5f};
    ps->main.startSpeed = {4.0f, 8.0f};
    ps->main.startSize = {0.2f, 0.4f};
    ps->emission.rateOverTime = 80.0f;
    ps->colorOverLifetime.enabled = true;
    auto* finish = root.AddComponent<Popcorn::Finish>();
    finish->particles = confetti;
    // The effect loops once it runs, so it is switched off here and Finish keeps the object to
    // reach it.
    confetti->SetActive(false);
}

} // namespace

void RegisterTemplates() {
    Prefabs::Register("Corn1", Kernel);
    Prefabs::Register("Burner", Burner);
    Prefabs::Register("Gate", Gate);
    Prefabs::Register("Finish", FinishLine);
    // The number is captured by value because the lambda outlives the loop. Lengths not listed
    // here have no template, so a level cannot name "Oil5".
    for (int l : {4, 6, 8, 10, 12, 16, 20})
        Prefabs::Register("Oil" + std::to_string(l), [l](GameObject& g) { OilZone(g, float(l)); });
    for (int n = 100; n <= 800; n += 50)
        Prefabs::Register("Refill" + std::to_string(n), [n](GameObject& g) { Refill(g, n); });
    for (int n = 25; n <= 1500; n += 25)
        Prefabs::Register("Tray" + std::to_string(n), [n](GameObject& g) { TrayStation(g, n); });
    RegisterEffectTemplates();
}

} // namespace Popcorn::Content
