// Figures of the whole game headless, printed as "name: value unit" lines:
//  - frame cost of a popcorn level (physics, gameplay, tweens, UI layout; no
//    drawing) with 720, 2,160 and 5,000 kernels, interleaved: the crowd
//    solver's own step in the game's frames (frame_crowd_step_ms_N), raw
//    Bullet stepping copies of the same bodies between them
//    (frame_raw_bullet_step_ms_N) and the whole frame (frame_ms_N); then with
//    the kernels on Bullet
//    (frame_bullet_ms_N, against raw Bullet copies in that run);
//  - `popcorn --headless` from its start to the end of its first frame;
//  - simulated seconds per wall second for the whole of level 1 (720
//    kernels, the skilled bot), at seed 1 and the median of seeds 1 to 5;
//    the game runs on one thread;
//  - start-up to the first frame of level 1, and to the first frame of play
//    of a 5,000-kernel level;
//  - peak memory of a 2,160-kernel and of a 5,000-kernel level.
//
// The frames timed are level 1 from 3 s to 13 s after the start tap, with the
// ladle held down: kernels pour into the ladle, it dips into the oil, they
// pop. Raw Bullet gets a copy of every rigid body at the first timed frame
// (shape, mass, friction, velocities, sleep and swept-sphere settings, filter
// groups), its own world set up as the game's (the layer's swept world,
// broadphase bounds and pair filter, solver iterations, contact threshold),
// the kinematic ladle and trays moved through the poses the game gave them
// frame by frame, and its kernels widened and reweighed as the game's pop.
// It has no triggers, no transforms, no callbacks and no gameplay.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/assets/Assets.h"
#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SweptDynamicsWorld.h"
#include "game/popcorn/CornMaster.h"
#include "game/sim/LevelRun.h"
#include "game/sim/SimSession.h"

using namespace engine;
using namespace Popcorn;
using namespace Popcorn::Sim;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int WARMUP_FRAMES = 150;  // 3 s after the start tap
constexpr int TIMED_FRAMES = 500;   // the next 10 s

double CpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) * 1e-6;
}

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
double Mean(const std::vector<double>& v) { return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / double(v.size()); }

void Print(const std::string& name, double value, const char* unit, const char* fmt = "%.3f") {
    std::printf("%s: ", name.c_str());
    std::printf(fmt, value);
    std::printf(" %s\n", unit);
    std::fflush(stdout);
}

size_t StatusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0) return size_t(std::stoul(line.substr(std::string(field).size())));
    return 0;
}
void ResetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }
size_t LiveHeap() {
    struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// ------------------------------------------------------------------ raw Bullet

struct RawBody {
    std::unique_ptr<btRigidBody> body;
};

class RawFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        return !(o0->isStaticOrKinematicObject() && o1->isStaticOrKinematicObject());
    }
};

struct RawWorld {
    btDefaultCollisionConstructionInfo info;
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btAxisSweep3> broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::unique_ptr<detail::SweptDynamicsWorld> world;
    RawFilter filter;
    std::vector<RawBody> bodies;

    RawWorld() {
        const PhysicsSettings s = Physics::Settings();
        info.m_defaultMaxPersistentManifoldPoolSize = 32768;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 32768;
        config = std::make_unique<btDefaultCollisionConfiguration>(info);
        dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
        broadphase = std::make_unique<btAxisSweep3>(btVector3(s.worldMin.x, s.worldMin.y, s.worldMin.z),
                                                    btVector3(s.worldMax.x, s.worldMax.y, s.worldMax.z), 32000, nullptr,
                                                    true);
        broadphase->getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        world = std::make_unique<detail::SweptDynamicsWorld>(dispatcher.get(), broadphase.get(), &solver, config.get());
        world->setGravity(btVector3(s.gravity.x, s.gravity.y, s.gravity.z));
        world->setForceUpdateAllAabbs(false);
        world->getSolverInfo().m_numIterations = s.solverIterations;
        gContactBreakingThreshold = s.contactBreakingThreshold;
    }
    ~RawWorld() {
        for (RawBody& b : bodies) world->removeRigidBody(b.body.get());
    }

    // Shapes of its own: the game rebuilds a body's shape when a collider
    // changes (a kernel widens as it pops), freeing the old one.
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    btCollisionShape* Clone(const btCollisionShape* shape) {
        std::unique_ptr<btCollisionShape> copy;
        switch (shape->getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            copy = std::make_unique<btSphereShape>(static_cast<const btSphereShape*>(shape)->getRadius());
            break;
        case BOX_SHAPE_PROXYTYPE:
            copy = std::make_unique<btBoxShape>(static_cast<const btBoxShape*>(shape)->getHalfExtentsWithoutMargin() +
                                                btVector3(shape->getMargin(), shape->getMargin(), shape->getMargin()));
            copy->setMargin(shape->getMargin());
            break;
        case COMPOUND_SHAPE_PROXYTYPE: {
            auto* src = static_cast<const btCompoundShape*>(shape);
            auto compound = std::make_unique<btCompoundShape>();
            for (int i = 0; i < src->getNumChildShapes(); ++i)
                compound->addChildShape(src->getChildTransform(i), Clone(src->getChildShape(i)));
            copy = std::move(compound);
            break;
        }
        case EMPTY_SHAPE_PROXYTYPE: copy = std::make_unique<btEmptyShape>(); break;
        default: return const_cast<btCollisionShape*>(shape);  // none in a popcorn level
        }
        copy->setLocalScaling(shape->getLocalScaling());
        shapes.push_back(std::move(copy));
        return shapes.back().get();
    }

    // A copy of the game's body; returns it.
    btRigidBody* Add(const btRigidBody& src, const Rigidbody& rb) {
        btRigidBody::btRigidBodyConstructionInfo ci(src.getMass(), nullptr, Clone(src.getCollisionShape()),
                                                    src.getLocalInertia());
        ci.m_startWorldTransform = src.getWorldTransform();
        ci.m_friction = src.getFriction();
        ci.m_restitution = src.getRestitution();
        ci.m_rollingFriction = src.getRollingFriction();
        RawBody b;
        b.body = std::make_unique<btRigidBody>(ci);
        btRigidBody& r = *b.body;
        r.setCollisionFlags(src.getCollisionFlags());
        r.setLinearVelocity(src.getLinearVelocity());
        r.setAngularVelocity(src.getAngularVelocity());
        r.setSleepingThresholds(src.getLinearSleepingThreshold(), src.getAngularSleepingThreshold());
        r.setCcdMotionThreshold(src.getCcdMotionThreshold());
        r.setCcdSweptSphereRadius(src.getCcdSweptSphereRadius());
        // Bullet's v *= (1 - d)^dt against the game's drag per second.
        r.setDamping(1.0f - std::exp(-rb.Drag()), 1.0f - std::exp(-rb.AngularDrag()));
        r.forceActivationState(src.getActivationState());
        r.setDeactivationTime(src.getDeactivationTime());
        const btBroadphaseProxy* proxy = src.getBroadphaseHandle();
        world->addRigidBody(&r, proxy ? proxy->m_collisionFilterGroup : int(btBroadphaseProxy::DefaultFilter),
                            proxy ? proxy->m_collisionFilterMask : int(btBroadphaseProxy::AllFilter));
        bodies.push_back(std::move(b));
        return &r;
    }

    // A kernel stepped by the crowd solver, as Bullet would carry it with the
    // layer's tuning (sleep thresholds, swept sphere of a continuous body,
    // drag as damping, the layer matrix as filter).
    btRigidBody* AddSphere(const Rigidbody& rb, const SphereCollider& col) {
        const PhysicsSettings s = Physics::Settings();
        auto shape = std::make_unique<btSphereShape>(col.Radius());
        btVector3 inertia(0, 0, 0);
        shape->calculateLocalInertia(rb.Mass(), inertia);
        btRigidBody::btRigidBodyConstructionInfo ci(rb.Mass(), nullptr, shape.get(), inertia);
        const Vector3 p = rb.Position();
        const Quaternion q = rb.Rotation();
        ci.m_startWorldTransform = btTransform(btQuaternion(q.x, q.y, q.z, q.w), btVector3(p.x, p.y, p.z));
        ci.m_friction = col.Friction();
        ci.m_restitution = col.Bounciness();
        shapes.push_back(std::move(shape));
        RawBody b;
        b.body = std::make_unique<btRigidBody>(ci);
        btRigidBody& r = *b.body;
        const Vector3 v = rb.Velocity(), w = rb.AngularVelocity();
        r.setLinearVelocity(btVector3(v.x, v.y, v.z));
        r.setAngularVelocity(btVector3(w.x, w.y, w.z));
        r.setSleepingThresholds(s.sleepLinearVelocity, s.sleepAngularVelocity);
        r.setCcdMotionThreshold(0.5f * col.Radius());
        r.setCcdSweptSphereRadius(0.8f * col.Radius());
        r.setDamping(1.0f - std::exp(-rb.Drag()), 1.0f - std::exp(-rb.AngularDrag()));
        const int layer = rb.GetGameObject()->GetLayer() & 31;
        int mask = 0;
        for (int l = 0; l < 32; ++l)
            if (!Physics::GetIgnoreLayerCollision(layer, l)) mask |= 1 << l;
        world->addRigidBody(&r, 1 << layer, mask);
        bodies.push_back(std::move(b));
        return &r;
    }
};

// ------------------------------------------------------------------ frame cost

struct FrameCost {
    double gameMean = 0, gameMedian = 0, rawMean = 0, rawMedian = 0;
    double gameCpuMean = 0, rawCpuMean = 0, crowdCpuMs = 0;  // thread CPU time
    // Per step inside the game's physics: all of it, Bullet's own step, the
    // crowd solver's, trigger detection, contact callbacks (the callbacks run
    // gameplay).
    double physicsMs = 0, bulletMs = 0, crowdMs = 0, triggersMs = 0, callbacksMs = 0;
    double syncMs = 0, writeBackMs = 0, contactsMs = 0;
    int bodies = 0, kinematic = 0, crowd = 0;
    double crowdPasses = 0;  // solver passes per step
};

// Raw copies of the game's spheres, kept at the game's size and mass.
struct SphereCopy {
    Ref<Rigidbody> game;
    Ref<SphereCollider> collider;  // crowd members: the size to follow
    btRigidBody* raw = nullptr;
};

FrameCost MeasureFrames(int kernels, bool crowd) {
    FrameCost out;
    SessionOptions so;
    so.seed = 3;
    so.crowdSolver = crowd;
    SimSession session(so);
    session.LoadGame(1, kernels);
    session.TapStart();
    for (int i = 0; i < WARMUP_FRAMES; ++i) session.Frame(true);

    detail::PhysicsWorld& pw = detail::PhysicsWorld::Get();
    RawWorld raw;
    std::vector<std::pair<Rigidbody*, btRigidBody*>> kinematic;
    std::vector<SphereCopy> spheres;
    for (Rigidbody* rb : FindObjectsOfType<Rigidbody>()) {
        const btRigidBody* src = pw.BulletBody(rb);
        if (!src && pw.CrowdIndex(rb) >= 0) {
            if (auto* col = rb->GetComponent<SphereCollider>())
                spheres.push_back({Ref<Rigidbody>(rb), Ref<SphereCollider>(col), raw.AddSphere(*rb, *col)});
            continue;
        }
        if (!src || !src->isInWorld()) continue;
        btRigidBody* copy = raw.Add(*src, *rb);
        if (src->isKinematicObject()) kinematic.push_back({rb, copy});
        else if (copy->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE) spheres.push_back({Ref<Rigidbody>(rb), {}, copy});
    }
    out.bodies = int(raw.bodies.size());
    out.kinematic = int(kinematic.size());
    out.crowd = Physics::GetStats().crowdMembers;

    // Interleaved, a game frame then a raw step with the poses that frame
    // gave the kinematic bodies, so both see the same machine.
    std::vector<double> game, steps, gameCpu, stepsCpu;
    game.reserve(TIMED_FRAMES);
    steps.reserve(TIMED_FRAMES);
    std::vector<btTransform> poses;
    poses.reserve(kinematic.size());
    const float dt = Time::fixedDeltaTime();
    const Physics::Stats before = Physics::GetStats();
    for (int i = 0; i < TIMED_FRAMES; ++i) {
        const double c0 = CpuMs();
        auto t0 = Clock::now();
        session.Frame(true);
        game.push_back(Ms(t0, Clock::now()));
        gameCpu.push_back(CpuMs() - c0);
        poses.clear();
        for (auto& [rb, rawBody] : kinematic) {
            const btRigidBody* src = pw.BulletBody(rb);
            poses.push_back(src ? src->getWorldTransform() : rawBody->getWorldTransform());
        }
        // Kernels that popped this frame widen in the copy too.
        for (SphereCopy& c : spheres) {
            if (c.collider) {
                auto* to = static_cast<btSphereShape*>(c.raw->getCollisionShape());
                if (!c.game || to->getRadius() == c.collider->Radius()) continue;
                to->setUnscaledRadius(c.collider->Radius());
                btVector3 inertia(0, 0, 0);
                to->calculateLocalInertia(c.game->Mass(), inertia);
                c.raw->setMassProps(c.game->Mass(), inertia);
                c.raw->updateInertiaTensor();
                if (c.raw->getBroadphaseHandle()) raw.world->updateSingleAabb(c.raw);
                continue;
            }
            const btRigidBody* src = c.game ? pw.BulletBody(c.game.Get()) : nullptr;
            if (!src || src->getCollisionShape()->getShapeType() != SPHERE_SHAPE_PROXYTYPE) continue;
            auto* from = static_cast<const btSphereShape*>(src->getCollisionShape());
            auto* to = static_cast<btSphereShape*>(c.raw->getCollisionShape());
            if (from->getRadius() == to->getRadius() && src->getInvMass() == c.raw->getInvMass()) continue;
            to->setUnscaledRadius(from->getRadius());
            c.raw->setMassProps(src->getMass(), src->getLocalInertia());
            c.raw->updateInertiaTensor();
            if (c.raw->getBroadphaseHandle()) raw.world->updateSingleAabb(c.raw);
        }
        const double c1 = CpuMs();
        auto t1 = Clock::now();
        for (size_t k = 0; k < kinematic.size(); ++k) kinematic[k].second->setWorldTransform(poses[k]);
        if (!raw.bodies.empty()) raw.world->stepSimulation(dt, 0, dt);
        steps.push_back(Ms(t1, Clock::now()));
        stepsCpu.push_back(CpuMs() - c1);
    }
    const Physics::Stats after = Physics::GetStats();
    const double n = double(std::max(1, after.steps - before.steps));
    out.bulletMs = (after.bulletMs - before.bulletMs) / n;
    out.crowdMs = (after.crowdMs - before.crowdMs) / n;
    out.crowdCpuMs = (after.crowdCpuMs - before.crowdCpuMs) / n;
    out.crowdPasses = double(after.crowdPasses - before.crowdPasses) / n;
    out.gameCpuMean = Mean(gameCpu);
    out.rawCpuMean = Mean(stepsCpu);
    out.physicsMs = (after.syncMs + after.bulletMs + after.crowdMs + after.writeBackMs + after.triggersMs +
                     after.contactsMs + after.callbacksMs - before.syncMs - before.bulletMs - before.crowdMs -
                     before.writeBackMs - before.triggersMs - before.contactsMs - before.callbacksMs) /
                    n;
    out.triggersMs = (after.triggersMs - before.triggersMs) / n;
    out.syncMs = (after.syncMs - before.syncMs) / n;
    out.writeBackMs = (after.writeBackMs - before.writeBackMs) / n;
    out.contactsMs = (after.contactsMs - before.contactsMs) / n;
    out.callbacksMs = (after.callbacksMs - before.callbacksMs) / n;
    out.gameMean = Mean(game);
    out.gameMedian = Median(game);
    out.rawMean = Mean(steps);
    out.rawMedian = Median(steps);
    return out;
}

// The program itself, as a player starts it: `popcorn --headless --frames 1`
// from exec to its exit after the first frame (the exit is a few tenths of a
// millisecond of that), or with `--help` only: loading the program and its
// libraries, which is most of the first. The median of seven runs, on a fresh
// data folder.
double ProgramMs(const char* program, bool firstFrame) {
    char folder[] = "/tmp/popcorn-bench-XXXXXX";
    if (!mkdtemp(folder)) return -1;
    std::vector<double> runs;
    for (int i = 0; i < 7; ++i) {
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        char* frameArgs[] = {const_cast<char*>("popcorn"), const_cast<char*>("--headless"), const_cast<char*>("--frames"),
                             const_cast<char*>("1"), const_cast<char*>("--data-dir"), folder, nullptr};
        char* helpArgs[] = {const_cast<char*>("popcorn"), const_cast<char*>("--help"), nullptr};
        char** args = firstFrame ? frameArgs : helpArgs;
        auto t0 = Clock::now();
        pid_t pid = 0;
        const int failed = posix_spawn(&pid, program, &quiet, nullptr, args, environ);
        posix_spawn_file_actions_destroy(&quiet);
        if (failed) break;
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) break;
        runs.push_back(Ms(t0, Clock::now()));
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return runs.size() == 7 ? Median(runs) : -1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        std::printf("usage: %s\nPrints the game's figures as \"name: value unit\" lines (a few minutes).\n", argv[0]);
        return std::string(argv[1]) == "--help" ? 0 : 2;
    }
    Log::SetStderrLevel(LogLevel::Warning);
    Assets::SetRoot(POPCORN_ASSET_DIR);

    // Start-up first, while nothing is loaded or cached in the process.
    {
        auto t0 = Clock::now();
        SimSession session;
        session.PrepareGame(1);
        session.LoadScene();
        session.Driver().Frame();
        Print("startup_to_first_frame_level1", Ms(t0, Clock::now()), "ms", "%.1f");
    }
    {
        std::vector<double> warm;
        for (int i = 0; i < 5; ++i) {
            auto t0 = Clock::now();
            SimSession session;
            session.PrepareGame(1);
            session.LoadScene();
            session.Driver().Frame();
            warm.push_back(Ms(t0, Clock::now()));
        }
        Print("startup_to_first_frame_level1_warm", Median(warm), "ms", "%.1f");
    }

#ifdef POPCORN_PROGRAM
    if (double ms = ProgramMs(POPCORN_PROGRAM, true); ms >= 0) {
        Print("popcorn_headless_first_frame_ms", ms, "ms", "%.1f");
        Print("popcorn_help_ms", ProgramMs(POPCORN_PROGRAM, false), "ms", "%.1f");
    } else {
        std::printf("# popcorn --headless did not run: %s\n", POPCORN_PROGRAM);
    }
#endif

    // A 5,000-kernel level on the crowd solver: from nothing to its first
    // frame of play (the start tap answered), and its peak memory.
    {
        ResetPeakResident();
        auto t0 = Clock::now();
        SessionOptions so;
        so.crowdSolver = true;
        SimSession session(so);
        session.LoadGame(1, 5000);
        session.TapStart();
        session.Frame(true);
        Print("startup_to_first_play_frame_5000_kernels", Ms(t0, Clock::now()), "ms", "%.1f");
        for (int i = 0; i < 500; ++i) session.Frame(true);
        Print("peak_resident_level_5000_kernels", double(StatusKb("VmHWM:")) / 1024.0, "MiB", "%.1f");
    }

    // Peak memory of a 2,160-kernel level on each path, played to its end.
    for (bool crowd : {true, false}) {
        ResetPeakResident();
        const size_t residentBefore = StatusKb("VmRSS:");
        const size_t heapBefore = LiveHeap();
        size_t heapPeak = heapBefore;
        RunOptions o;
        o.level = 1;
        o.kernels = 2160;
        o.crowdSolver = crowd;
        o.eachFrame = [&](SimSession&) { heapPeak = std::max(heapPeak, LiveHeap()); };
        LevelReport r = RunLevel(o);
        const std::string path = crowd ? "" : "_bullet";
        Print("peak_resident_level_2160_kernels" + path, double(StatusKb("VmHWM:")) / 1024.0, "MiB", "%.1f");
        Print("peak_resident_growth_level_2160_kernels" + path, double(StatusKb("VmHWM:") - residentBefore) / 1024.0,
              "MiB", "%.1f");
        Print("peak_live_heap_level_2160_kernels" + path, double(heapPeak - heapBefore) / (1024.0 * 1024.0), "MiB",
              "%.1f");
        std::printf("# level 1 with 2160 kernels%s: %s in %.1f s simulated\n", crowd ? "" : " on Bullet",
                    r.result.c_str(), r.simSeconds);
    }

    // Simulated seconds per wall second, the whole of level 1 (720 kernels).
    {
        RunOptions o;
        o.level = 1;
        o.bot = Autopilot::Style::Skilled;
        o.crowdSolver = true;
        const double cpu0 = CpuMs();
        LevelReport r = RunLevel(o);
        const double cpuSeconds = (CpuMs() - cpu0) / 1000.0;
        Print("level1_720_kernels_sim_seconds_per_wall_second", double(r.simSeconds) / r.wallSeconds, "x", "%.2f");
        // The same in the thread's CPU time: on a shared machine the wall clock
        // also counts the time others hold the core.
        Print("level1_720_kernels_sim_seconds_per_cpu_second", cpuSeconds > 0 ? double(r.simSeconds) / cpuSeconds : 0,
              "x", "%.2f");
        std::printf("# level 1: %s, %.1f s simulated in %.2f s, %d kernel(s) lost\n", r.result.c_str(), r.simSeconds,
                    r.wallSeconds, r.lostOther);
    }

    // The same over seeds 1 to 5 (median): how many kernels fall off, and so
    // how many the rest of the level steps, turns on small differences
    // (anywhere from under 100 to about 630, by seed, with either solver
    // order), so one seed alone measures that outcome as much as the frames.
    {
        std::vector<double> rates;
        std::string lost;
        for (uint64_t seed = 1; seed <= 5; ++seed) {
            RunOptions o;
            o.level = 1;
            o.bot = Autopilot::Style::Skilled;
            o.crowdSolver = true;
            o.seed = seed;
            LevelReport r = RunLevel(o);
            rates.push_back(double(r.simSeconds) / r.wallSeconds);
            lost += (lost.empty() ? "" : ", ") + std::to_string(r.lostOther);
        }
        Print("level1_720_kernels_sim_seconds_per_wall_second_median_of_5_seeds", Median(rates), "x", "%.2f");
        std::printf("# level 1, seeds 1 to 5: kernels lost %s\n", lost.c_str());
    }

    for (int kernels : {720, 2160, 5000}) {
        const std::string n = std::to_string(kernels);
        // Kernels on the crowd solver; raw Bullet steps copies of the same
        // bodies (kernels included) after each frame, so the three figures
        // come from the same frames on the same machine.
        // (bench/physics prints crowd_step_ms_N and bullet_step_ms_N of the
        // bare ladle scene.)
        FrameCost c = MeasureFrames(kernels, true);
        Print("frame_ms_" + n, c.gameMean, "ms");
        Print("frame_raw_bullet_step_ms_" + n, c.rawMean, "ms");
        Print("frame_raw_bullet_step_cpu_ms_" + n, c.rawCpuMean, "ms");
        Print("frame_raw_bullet_vs_crowd_step_cpu_" + n, c.crowdCpuMs > 0 ? c.rawCpuMean / c.crowdCpuMs : 0, "x", "%.2f");
        Print("frame_median_ms_" + n, c.gameMedian, "ms");
        Print("frame_crowd_step_ms_" + n, c.crowdMs, "ms");
        Print("frame_vs_crowd_step_" + n, c.crowdMs > 0 ? c.gameMean / c.crowdMs : 0, "x", "%.2f");
        Print("frame_cpu_ms_" + n, c.gameCpuMean, "ms");
        Print("frame_crowd_step_cpu_ms_" + n, c.crowdCpuMs, "ms");
        Print("frame_vs_crowd_step_cpu_" + n, c.crowdCpuMs > 0 ? c.gameCpuMean / c.crowdCpuMs : 0, "x", "%.2f");
        Print("frame_crowd_solver_passes_" + n, c.crowdPasses, "count", "%.2f");
        Print("frame_physics_ms_" + n, c.physicsMs, "ms");
        Print("frame_physics_sync_ms_" + n, c.syncMs, "ms");
        Print("frame_physics_bullet_ms_" + n, c.bulletMs, "ms");
        Print("frame_physics_write_back_ms_" + n, c.writeBackMs, "ms");
        Print("frame_physics_triggers_ms_" + n, c.triggersMs, "ms");
        Print("frame_physics_contacts_ms_" + n, c.contactsMs, "ms");
        Print("frame_physics_callbacks_ms_" + n, c.callbacksMs, "ms");
        Print("frame_outside_physics_ms_" + n, c.gameMean - c.physicsMs, "ms");
        std::printf("# %d kernels on the crowd solver: %d crowd members, %d Bullet bodies at the first timed frame\n",
                    kernels, c.crowd, c.bodies);
        FrameCost b = MeasureFrames(kernels, false);
        Print("frame_bullet_ms_" + n, b.gameMean, "ms");
        Print("frame_bullet_median_ms_" + n, b.gameMedian, "ms");
        Print("raw_bullet_step_ms_" + n, b.rawMean, "ms");
        Print("raw_bullet_step_median_ms_" + n, b.rawMedian, "ms");
        Print("frame_bullet_vs_raw_bullet_" + n, b.rawMean > 0 ? b.gameMean / b.rawMean : 0, "x", "%.2f");
        Print("frame_bullet_cpu_ms_" + n, b.gameCpuMean, "ms");
        Print("raw_bullet_step_cpu_ms_" + n, b.rawCpuMean, "ms");
        Print("frame_bullet_physics_bullet_ms_" + n, b.bulletMs, "ms");
        Print("frame_bullet_physics_triggers_ms_" + n, b.triggersMs, "ms");
        std::printf("# %d kernels on Bullet: %d bodies at the first timed frame (%d kinematic)\n", kernels, b.bodies,
                    b.kinematic);
    }
    return 0;
}
