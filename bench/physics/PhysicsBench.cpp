// One physics step of a game-like world: N kernels (spheres of radius 0.05,
// mass 0.01) poured into a kinematic bowl 1.2 m across that bobs on a slow
// vertical sine and tilts a little (so the pile never rests), over a static
// pan that catches what spills, with 6 trigger volumes; through our layer with
// the kernels as crowd members (the crowd solver) and through raw Bullet set
// up as the layer sets up its own world (the same swept world, broadphase,
// thresholds and pools), in the same run, their steps interleaved.
//
// Prints per N: crowd_step_ms_N (the layer's whole step: the crowd solver,
// Bullet for the rest, triggers, callbacks) and bullet_step_ms_N (medians),
// their ratio, the real-time factor at the 0.02 s step, kernels sunk deeper
// than half their radius into the bowl's moving floor, and kernels that fell
// through the bowl or the pan.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SweptDynamicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

// Heap allocations, counted for the "allocations per step" figure: operator
// new and Bullet's own allocator.
static std::atomic<long> g_Allocations{0};

void* operator new(std::size_t n) {
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// GCC sees the malloc behind our operator new and warns once both are inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

void* CountedBulletAlloc(size_t n) {
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n);
}
void BulletFree(void* p) { std::free(p); }

constexpr float STEP = 0.02f;
constexpr float RADIUS = 0.05f;
constexpr float MASS = 0.01f;
constexpr float FLOOR_RADIUS = 0.45f;
constexpr float RIM_RADIUS = 0.6f;
constexpr float WALL_TOP = 0.8f;   // holds about a thousand kernels
constexpr float BOWL_Y = 0.3f;     // the bowl's floor above the pan's
constexpr float PAN_HALF = 2.0f;   // the pan: 4 m square, walls 0.4 m
constexpr float POUR_RADIUS = 1.6f;
constexpr int WARMUP_STEPS = 150;
constexpr int TIMED_STEPS = 150;

// Floor disc, a flared wall to the rim, then a short straight wall up.
std::shared_ptr<MeshData> BowlMesh() {
    const int seg = 32;
    auto m = std::make_shared<MeshData>();
    m->positions.push_back({0, 0, 0});
    float radii[] = {FLOOR_RADIUS, RIM_RADIUS, RIM_RADIUS};
    float heights[] = {0.0f, 0.35f, WALL_TOP};
    for (int i = 0; i < seg; ++i) {
        float a = 2 * Mathf::PI * float(i) / float(seg);
        for (int k = 0; k < 3; ++k) m->positions.push_back({radii[k] * std::cos(a), heights[k], radii[k] * std::sin(a)});
    }
    auto at = [&](int i, int k) { return uint32_t(1 + 3 * (i % seg) + k); };
    for (int i = 0; i < seg; ++i) {
        m->indices.insert(m->indices.end(), {0, at(i + 1, 0), at(i, 0)});
        for (int k = 0; k < 2; ++k)
            m->indices.insert(m->indices.end(), {at(i, k), at(i + 1, k), at(i + 1, k + 1), at(i, k), at(i + 1, k + 1), at(i, k + 1)});
    }
    return m;
}

// Kernel start positions: a jittered lattice poured from above, the bowl's
// share first.
std::vector<Vector3> Spawn(int n) {
    std::vector<Vector3> out;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> jitter(-0.005f, 0.005f);
    const float d = 2 * RADIUS + 0.012f;
    for (int layer = 0; int(out.size()) < n; ++layer) {
        float limit = layer < 14 ? FLOOR_RADIUS - RADIUS : POUR_RADIUS;
        for (float x = -limit; x <= limit && int(out.size()) < n; x += d)
            for (float z = -limit; z <= limit && int(out.size()) < n; z += d)
                if (x * x + z * z <= limit * limit)
                    out.push_back({x + jitter(rng), BOWL_Y + RADIUS + 0.02f + float(layer) * d, z + jitter(rng)});
    }
    return out;
}

// The pan: a floor box and four walls (centre, half extents).
struct PanPart {
    Vector3 center, half;
};
const PanPart PAN[] = {
    {{0, -0.1f, 0}, {PAN_HALF, 0.1f, PAN_HALF}},
    {{PAN_HALF + 0.1f, 0.2f, 0}, {0.1f, 0.2f, PAN_HALF}},
    {{-PAN_HALF - 0.1f, 0.2f, 0}, {0.1f, 0.2f, PAN_HALF}},
    {{0, 0.2f, PAN_HALF + 0.1f}, {PAN_HALF, 0.2f, 0.1f}},
    {{0, 0.2f, -PAN_HALF - 0.1f}, {PAN_HALF, 0.2f, 0.1f}},
};

// The bowl's placement at time t.
void BowlPose(double t, Vector3& pos, Quaternion& rot) {
    pos = {0, BOWL_Y + 0.05f * float(std::sin(t * Mathf::PI)), 0};
    rot = AngleAxis(6.0f * float(std::sin(t * 2.0 * Mathf::PI / 3.0)), Vec3::Right) *
          AngleAxis(4.0f * float(std::sin(t * 2.0 * Mathf::PI / 5.0)), Vec3::Forward);
}

struct Outcome {
    double medianMs = 0;
    double medianCpuMs = 0;  // thread CPU time: what the step costs when the machine is shared
    double allocationsPerStep = 0;
    int inBowl = 0, sunk = 0, lost = 0, lostFromBowl = 0, manifolds = 0;
};

bool InBowl(const Vector3& local) {
    return local.y > -RADIUS && local.y < WALL_TOP && std::hypot(local.x, local.z) < RIM_RADIUS;
}

// Sunk: over the bowl's floor with the centre less than half a radius above
// it. Lost: in the bowl at the start of the timed steps and under its floor
// at the end, or under the pan's floor.
struct SinkTracker {
    std::vector<char> startedInBowl;
    void Start(const std::vector<Vector3>& kernels, const Vector3& bowlPos, const Quaternion& bowlRot) {
        Quaternion inv = glm::inverse(bowlRot);
        startedInBowl.clear();
        for (const Vector3& p : kernels) startedInBowl.push_back(InBowl(inv * (p - bowlPos)) ? 1 : 0);
    }
    void Finish(const std::vector<Vector3>& kernels, const Vector3& bowlPos, const Quaternion& bowlRot, Outcome& o) {
        Quaternion inv = glm::inverse(bowlRot);
        for (size_t i = 0; i < kernels.size(); ++i) {
            Vector3 l = inv * (kernels[i] - bowlPos);
            float r = std::hypot(l.x, l.z);
            if (InBowl(l)) o.inBowl++;
            if (startedInBowl[i] && r < FLOOR_RADIUS && l.y < -RADIUS) o.lostFromBowl++;
            if (kernels[i].y < -RADIUS || (startedInBowl[i] && r < FLOOR_RADIUS && l.y < -RADIUS)) o.lost++;
            else if (r < FLOOR_RADIUS - RADIUS && l.y > -RADIUS && l.y < 0.5f * RADIUS) o.sunk++;
        }
    }
};

double CpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) * 1e-6;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

std::map<int, Outcome> g_Ours, g_Raw;

// ---------------------------------------------------------------- our layer

class BowlMover : public Component {
public:
    void FixedUpdate() override {
        Vector3 p;
        Quaternion q;
        BowlPose(Time::fixedTime() + STEP, p, q);
        auto* rb = GetComponent<Rigidbody>();
        rb->MovePosition(p);
        rb->MoveRotation(q);
    }
};

// Stands in for a kernel's game component: hears its trigger contacts.
class KernelProbe : public Component {
public:
    int inside = 0;
    void OnTriggerEnter(Collider&) override { ++inside; }
    void OnTriggerExit(Collider&) override { --inside; }
};

// The conveyor: moves the station triggers every step.
class Conveyor : public Component {
public:
    void FixedUpdate() override { GetTransform()->Translate({0, 0, -0.3f * STEP}, Space::World); }
};

// The world through our layer; one engine frame of 0.02 s is one step.
class OurWorld {
public:
    explicit OurWorld(int n) {
        engine.SetStrict(true);
        PhysicsSettings s = Physics::Settings();
        s.worldMin = {-3, -2, -3};
        s.worldMax = {3, 7, 3};
        s.crowdSolver = true;
        Physics::ApplySettings(s);
        for (const PanPart& part : PAN) {
            GameObject* p = GameObject::Create("Pan");
            p->GetTransform()->SetPosition(part.center);
            p->AddComponent<BoxCollider>(part.half * 2.0f);
        }
        bowl = GameObject::Create("Bowl");
        Vector3 p;
        Quaternion q;
        BowlPose(0, p, q);
        bowl->GetTransform()->SetPositionAndRotation(p, q);
        bowl->AddComponent<MeshCollider>(BowlMesh());
        bowl->AddComponent<Rigidbody>()->SetKinematic(true);
        bowl->AddComponent<BowlMover>();
        // Inside the bowl: the ladle's trigger and an oil zone low down.
        GameObject* ladleZone = GameObject::Create("LadleZone", bowl->GetTransform());
        ladleZone->GetTransform()->SetLocalPosition({0, 0.3f, 0});
        ladleZone->AddComponent<SphereCollider>(0.5f)->SetTrigger(true);
        ladleZone->SetTag("Laddle");
        GameObject* oil = GameObject::Create("Oil");
        oil->GetTransform()->SetPosition({0, BOWL_Y + 0.05f, 0});
        oil->AddComponent<BoxCollider>(Vector3(1.0f, 0.15f, 1.0f))->SetTrigger(true);
        oil->SetTag("DeepFry");
        // Four stations on a conveyor passing through the pile.
        GameObject* conveyor = GameObject::Create("Conveyor");
        conveyor->AddComponent<Conveyor>();
        const char* tags[] = {"Debuff", "Refill", "Collect", "Finish"};
        for (int i = 0; i < 4; ++i) {
            GameObject* st = GameObject::Create(tags[i], conveyor->GetTransform());
            st->GetTransform()->SetLocalPosition({0, BOWL_Y + 0.6f, 1.5f + 1.0f * float(i)});
            st->AddComponent<BoxCollider>(Vector3(1.2f, 0.6f, 0.4f))->SetTrigger(true);
            st->SetTag(tags[i]);
        }
        for (const Vector3& k : Spawn(n)) {
            GameObject* go = GameObject::Create("Kernel");
            go->GetTransform()->SetPosition(k);
            go->SetTag("Popcorn");
            auto* rb = go->AddComponent<Rigidbody>();
            rb->SetMass(MASS);
            rb->SetCrowdMember(true);
            go->AddComponent<SphereCollider>(RADIUS);
            go->AddComponent<KernelProbe>();
            kernels.push_back(go->GetTransform());
        }
    }
    void Step() { driver.Frame(); }
    std::vector<Vector3> Kernels() const {
        std::vector<Vector3> out;
        for (Transform* t : kernels) out.push_back(t->Position());
        return out;
    }
    Vector3 BowlPosition() const { return bowl->GetTransform()->Position(); }
    Quaternion BowlRotation() const { return bowl->GetTransform()->Rotation(); }

    Engine engine;
    HeadlessDriver driver{engine, STEP};
    GameObject* bowl = nullptr;
    std::vector<Transform*> kernels;
};

// ---------------------------------------------------------------- raw Bullet

// The same bodies, broadphase, thresholds and pools, stepped by Bullet alone
// in the layer's own swept world: no triggers, no transforms, no callbacks.
class RawWorld {
public:
    explicit RawWorld(int n)
        : info(MakeInfo()), config(info), dispatcher(&config),
          broadphase(btVector3(-3, -2, -3), btVector3(3, 7, 3), 32000, nullptr, true),
          world(&dispatcher, &broadphase, &solver, &config), sphere(RADIUS) {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.setForceUpdateAllAabbs(false);
        world.getSolverInfo().m_numIterations = 10;
        auto mesh = BowlMesh();
        idx.assign(mesh->indices.begin(), mesh->indices.end());
        for (auto& p : mesh->positions) verts.insert(verts.end(), {p.x, p.y, p.z});
        array = std::make_unique<btTriangleIndexVertexArray>(int(idx.size() / 3), idx.data(), int(3 * sizeof(int)),
                                                             int(mesh->positions.size()), verts.data(),
                                                             int(3 * sizeof(btScalar)));
        bowlShape = std::make_unique<btBvhTriangleMeshShape>(array.get(), true);
        btRigidBody::btRigidBodyConstructionInfo bowlInfo(0, nullptr, bowlShape.get());
        bowl = std::make_unique<btRigidBody>(bowlInfo);
        bowl->setCollisionFlags(bowl->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        bowl->setActivationState(DISABLE_DEACTIVATION);
        bowl->setFriction(0.6f);
        Vector3 p;
        Quaternion q;
        BowlPose(0, p, q);
        btTransform start(btQuaternion(q.x, q.y, q.z, q.w), btVector3(p.x, p.y, p.z));
        bowl->setWorldTransform(start);
        bowl->setInterpolationWorldTransform(start);
        world.addRigidBody(bowl.get());
        for (const PanPart& part : PAN) {
            auto shape = std::make_unique<btBoxShape>(btVector3(part.half.x, part.half.y, part.half.z));
            auto obj = std::make_unique<btCollisionObject>();
            obj->setCollisionShape(shape.get());
            obj->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(part.center.x, part.center.y, part.center.z)));
            obj->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            obj->setFriction(0.6f);
            world.addCollisionObject(obj.get(), btBroadphaseProxy::StaticFilter,
                                     btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            world.updateSingleAabb(obj.get());
            panShapes.push_back(std::move(shape));
            pan.push_back(std::move(obj));
        }
        btVector3 inertia;
        sphere.calculateLocalInertia(MASS, inertia);
        for (const Vector3& k : Spawn(n)) {
            btRigidBody::btRigidBodyConstructionInfo ki(MASS, nullptr, &sphere, inertia);
            ki.m_startWorldTransform.setOrigin(btVector3(k.x, k.y, k.z));
            ki.m_friction = 0.6f;
            auto b = std::make_unique<btRigidBody>(ki);
            b->setDamping(0, 0.05f);  // Bullet's pow(1 - d, dt): close to our angular drag of 0.05
            b->setSleepingThresholds(0.05f, 0.1f);
            b->setCcdMotionThreshold(0.5f * RADIUS);
            b->setCcdSweptSphereRadius(0.8f * RADIUS);
            world.addRigidBody(b.get());
            bodies.push_back(std::move(b));
        }
    }
    ~RawWorld() {
        for (auto& b : bodies) world.removeRigidBody(b.get());
        for (auto& o : pan) world.removeCollisionObject(o.get());
        world.removeRigidBody(bowl.get());
    }
    void Step() {
        gContactBreakingThreshold = 0.005f;
        Vector3 p;
        Quaternion q;
        BowlPose(t + STEP, p, q);
        bowl->setWorldTransform(btTransform(btQuaternion(q.x, q.y, q.z, q.w), btVector3(p.x, p.y, p.z)));
        world.stepSimulation(STEP, 0, STEP);
        t += STEP;
    }
    std::vector<Vector3> Kernels() const {
        std::vector<Vector3> out;
        for (auto& b : bodies) {
            const btVector3& v = b->getWorldTransform().getOrigin();
            out.push_back({float(v.x()), float(v.y()), float(v.z())});
        }
        return out;
    }
    Vector3 BowlPosition() const {
        const btVector3& o = bowl->getWorldTransform().getOrigin();
        return {float(o.x()), float(o.y()), float(o.z())};
    }
    Quaternion BowlRotation() const {
        btQuaternion q = bowl->getWorldTransform().getRotation();
        return Quaternion(float(q.w()), float(q.x()), float(q.y()), float(q.z()));
    }
    int Manifolds() { return dispatcher.getNumManifolds(); }

private:
    static btDefaultCollisionConstructionInfo MakeInfo() {
        btDefaultCollisionConstructionInfo i;
        i.m_defaultMaxPersistentManifoldPoolSize = 32768;
        i.m_defaultMaxCollisionAlgorithmPoolSize = 32768;
        return i;
    }
    btDefaultCollisionConstructionInfo info;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher;
    btAxisSweep3 broadphase;
    btSequentialImpulseConstraintSolver solver;
    detail::SweptDynamicsWorld world;
    btSphereShape sphere;
    std::vector<int> idx;
    std::vector<btScalar> verts;
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btBvhTriangleMeshShape> bowlShape;
    std::unique_ptr<btRigidBody> bowl;
    std::vector<std::unique_ptr<btBoxShape>> panShapes;
    std::vector<std::unique_ptr<btCollisionObject>> pan;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    double t = 0;
};

// ---------------------------------------------------------------- the run

// Both worlds in one run, their steps interleaved one for one, so a busy
// machine slows both alike. One iteration: one step of each.
void BM_Step(benchmark::State& state) {
    const int n = int(state.range(0));
    RawWorld raw(n);
    OurWorld ours(n);  // the engine is current for the rest of the run
    for (int i = 0; i < WARMUP_STEPS; ++i) {
        ours.Step();
        raw.Step();
    }
    SinkTracker oursSink, rawSink;
    oursSink.Start(ours.Kernels(), ours.BowlPosition(), ours.BowlRotation());
    rawSink.Start(raw.Kernels(), raw.BowlPosition(), raw.BowlRotation());
    Physics::Stats before = Physics::GetStats();
    std::vector<double> oursMs, rawMs, oursCpu, rawCpu;
    oursMs.reserve(TIMED_STEPS);
    rawMs.reserve(TIMED_STEPS);
    oursCpu.reserve(TIMED_STEPS);
    rawCpu.reserve(TIMED_STEPS);
    long oursAllocs = 0, rawAllocs = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        long a0 = g_Allocations.load();
        double c0 = CpuMs();
        auto t0 = Clock::now();
        ours.Step();
        auto t1 = Clock::now();
        double c1 = CpuMs();
        long a1 = g_Allocations.load();
        raw.Step();
        auto t2 = Clock::now();
        rawCpu.push_back(CpuMs() - c1);
        oursCpu.push_back(c1 - c0);
        rawAllocs += g_Allocations.load() - a1;
        oursAllocs += a1 - a0;
        oursMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        rawMs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    }
    Outcome o, r;
    o.medianMs = Median(oursMs);
    r.medianMs = Median(rawMs);
    o.medianCpuMs = Median(oursCpu);
    r.medianCpuMs = Median(rawCpu);
    o.allocationsPerStep = double(oursAllocs) / double(oursMs.size());
    r.allocationsPerStep = double(rawAllocs) / double(rawMs.size());
    oursSink.Finish(ours.Kernels(), ours.BowlPosition(), ours.BowlRotation(), o);
    rawSink.Finish(raw.Kernels(), raw.BowlPosition(), raw.BowlRotation(), r);
    Physics::Stats st = Physics::GetStats();
    o.manifolds = st.manifolds;
    r.manifolds = raw.Manifolds();
    g_Ours[n] = o;
    g_Raw[n] = r;
    state.counters["ours_ms"] = o.medianMs;
    state.counters["raw_ms"] = r.medianMs;
    state.counters["ratio"] = o.medianMs / r.medianMs;
    state.counters["realtime_x"] = 20.0 / o.medianMs;
    state.counters["manifolds"] = st.manifolds;
    state.counters["touching"] = st.touchingPairs;
    state.counters["trigger_pairs"] = st.triggerPairs;
    double steps = st.steps - before.steps;
    state.counters["ms_bullet"] = (st.bulletMs - before.bulletMs) / steps;
    state.counters["ms_crowd"] = (st.crowdMs - before.crowdMs) / steps;
    state.counters["crowd_contacts"] = st.crowdContacts;
    state.counters["ms_sync"] = (st.syncMs - before.syncMs + st.writeBackMs - before.writeBackMs) / steps;
    state.counters["ms_triggers"] = (st.triggersMs - before.triggersMs) / steps;
    state.counters["ms_contacts"] = (st.contactsMs - before.contactsMs) / steps;
    state.counters["ms_callbacks"] = (st.callbacksMs - before.callbacksMs) / steps;
}

BENCHMARK(BM_Step)->Arg(720)->Arg(2160)->Arg(5000)->Iterations(TIMED_STEPS)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    btAlignedAllocSetCustom(CountedBulletAlloc, BulletFree);
    Log::SetStderrLevel(LogLevel::Warning);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (auto& [n, ours] : g_Ours) {
        auto it = g_Raw.find(n);
        if (it == g_Raw.end()) continue;
        std::printf("crowd_step_ms_%d: %.3f ms\n", n, ours.medianMs);
        std::printf("bullet_step_ms_%d: %.3f ms\n", n, it->second.medianMs);
        std::printf("bullet_vs_crowd_step_%d: %.2f x\n", n, ours.medianMs > 0 ? it->second.medianMs / ours.medianMs : 0.0);
        std::printf("crowd_step_cpu_ms_%d: %.3f ms\n", n, ours.medianCpuMs);
        std::printf("crowd_lost_from_bowl_%d: %d count\n", n, ours.lostFromBowl);
        std::printf("bullet_lost_from_bowl_%d: %d count\n", n, it->second.lostFromBowl);
        std::printf("bullet_step_cpu_ms_%d: %.3f ms\n", n, it->second.medianCpuMs);
    }
    std::printf("\n%8s %9s %9s %7s %11s %8s %5s %5s %9s %9s %11s %10s\n", "kernels", "crowd ms", "bullet ms", "ratio",
                "real-time x", "in bowl", "sunk", "lost", "raw sunk", "raw lost", "allocs/step", "raw allocs");
    for (auto& [n, ours] : g_Ours) {
        auto it = g_Raw.find(n);
        Outcome raw = it != g_Raw.end() ? it->second : Outcome{};
        std::printf("%8d %9.2f %9.2f %7.3f %11.2f %8d %5d %5d %9d %9d %11.1f %10.1f\n", n, ours.medianMs,
                    raw.medianMs, raw.medianMs > 0 ? ours.medianMs / raw.medianMs : 0.0, 20.0 / ours.medianMs,
                    ours.inBowl, ours.sunk, ours.lost, raw.sunk, raw.lost, ours.allocationsPerStep,
                    raw.allocationsPerStep);
    }
    return 0;
}
