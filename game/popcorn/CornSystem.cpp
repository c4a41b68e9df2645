#include "game/popcorn/CornSystem.h"

#include <algorithm>

#include "engine/physics/SphereCollider.h"
#include "game/popcorn/Corn.h"
#include "zimra/sdk/ZimraSDK.h"

using namespace engine;
using namespace Zimra::Tech;

namespace Popcorn {

namespace {
// The engine's system (one per engine, as every engine service).
struct CornSystemSlot {
    Ref<CornSystem> system;
};
} // namespace

CornSystem& CornSystem::Get() {
    CornSystemSlot& slot = Engine::Get().Service<CornSystemSlot>();
    if (!slot.system) {
        GameObject* go = GameObject::Create("CornSystem");
        DontDestroyOnLoad(go);
        slot.system = go->AddComponent<CornSystem>();
    }
    return *slot.system;
}

CornSystem* CornSystem::Find() {
    Engine* engine = Engine::TryGet();
    CornSystemSlot* slot = engine ? engine->FindService<CornSystemSlot>() : nullptr;
    return slot ? slot->system.Get() : nullptr;
}

void CornSystem::OnEnable() {
    m_Events = ZimraSDK::Instance()->GetManager<EventManager>();
    if (m_Events) m_Events->StartListening(Bindings::Events::OnDebuff, this, &CornSystem::OnDebuff);
}

void CornSystem::OnDisable() {
    if (m_Events) m_Events->StopListening(Bindings::Events::OnDebuff, this, &CornSystem::OnDebuff);
    m_Events = nullptr;
}

void CornSystem::OnDestroy() {
    // Kernels outlive the system only at teardown; they must not reach back.
    for (Corn* c : m_Corns)
        if (c) {
            c->m_System = nullptr;
            c->m_SystemIndex = -1;
        }
}

void CornSystem::Add(Corn* corn) {
    if (corn->m_SystemIndex >= 0) return;
    corn->m_SystemIndex = int(m_Corns.size());
    corn->m_System = this;
    m_Corns.push_back(corn);
    m_Transforms.push_back(corn->GetTransform());
    m_KillY.push_back(corn->killY);
    m_States.push_back(0);
    ++m_Live;
    ApplyHeatingTimes(*corn);
    // Its fields may have been written while it was out of the system.
    Sync(*corn);
}

// A removed kernel leaves a hole, closed before the next pass, so that a level
// that unloads thousands of kernels does no quadratic work and the kernels keep
// the order they joined in (the debuff grants its throws in that order).
void CornSystem::Remove(Corn* corn) {
    const int i = corn->m_SystemIndex;
    if (i < 0 || size_t(i) >= m_Corns.size() || m_Corns[size_t(i)] != corn) return;
    corn->m_SystemIndex = -1;
    corn->m_System = nullptr;
    m_Corns[size_t(i)] = nullptr;
    m_Transforms[size_t(i)] = nullptr;
    m_States[size_t(i)] = 0;
    m_Holes = true;
    --m_Live;
}

void CornSystem::Sync(const Corn& c) {
    const size_t i = size_t(c.m_SystemIndex);
    m_KillY[i] = c.killY;
    m_States[i] = uint8_t((c.m_Ready ? READY : 0) | (c.activated && !c.pop ? HEATING : 0) |
                          (c.m_ColliderOff.Running() || c.m_ColliderOn.Running() ? SWITCHING : 0));
}

void CornSystem::Compact() {
    if (!m_Holes || m_Passing > 0) return;
    m_Holes = false;
    size_t k = 0;
    for (size_t i = 0; i < m_Corns.size(); ++i) {
        if (!m_Corns[i]) continue;
        m_Corns[k] = m_Corns[i];
        m_Transforms[k] = m_Transforms[i];
        m_KillY[k] = m_KillY[i];
        m_States[k] = m_States[i];
        m_Corns[k]->m_SystemIndex = int(k);
        ++k;
    }
    m_Corns.resize(k);
    m_Transforms.resize(k);
    m_KillY.resize(k);
    m_States.resize(k);
}

// A pass over the kernels that joined before it: holes close first unless a
// pass is already under way (a callback of one may start another), and the
// arrays are read by index, since a kernel joining may move them.
struct CornSystem::PassScope {
    CornSystem& s;
    size_t n;
    explicit PassScope(CornSystem& system) : s(system) {
        s.Compact();
        ++s.m_Passing;
        n = s.m_Corns.size();  // kernels that join during the pass wait for the next
    }
    ~PassScope() { --s.m_Passing; }
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;
};

void CornSystem::SetHeatingTimes(float minTime, float maxTime) {
    m_HeatingTimes = std::make_pair(minTime, maxTime);
    for (Corn* c : m_Corns)
        if (c) ApplyHeatingTimes(*c);
}

void CornSystem::ApplyHeatingTimes(Corn& c) const {
    if (!m_HeatingTimes) return;
    const auto [minTime, maxTime] = *m_HeatingTimes;
    if (c.maxTime == maxTime && c.minTime == minTime) return;
    if (c.maxTime > 0) c.actualTime *= maxTime / c.maxTime;
    c.minTime = minTime;
    c.maxTime = maxTime;
}

// What each kernel's own step did: the debuff's collider switches, the kill
// height, then the heat (a kernel pops in the step its time runs out).
void CornSystem::FixedUpdate() {
    const float dt = Time::fixedDeltaTime();
    Engine& engine = Engine::Get();
    PassScope pass(*this);
    // Transforms lie all over the heap: ask for the poses a few places ahead,
    // and for the kernel's own line only where its step will read it.
    constexpr size_t AHEAD = 12;
    for (size_t i = 0; i < pass.n; ++i) {
        if (i + AHEAD < pass.n) {
            if (const Transform* t = m_Transforms[i + AHEAD]) __builtin_prefetch(t->PoseLine());
            if (m_States[i + AHEAD] & (HEATING | SWITCHING)) __builtin_prefetch(&m_Corns[i + AHEAD]->killY);
        }
        const uint8_t state = m_States[i];
        if (!(state & READY)) continue;
        // Most kernels only check their height: that much needs no call.
        if (!(state & (HEATING | SWITCHING)) && m_Transforms[i]->Position().y > m_KillY[i]) continue;
        engine.SafeCall(m_Corns[i], "FixedUpdate", [this, i, dt] { Step(i, dt); });
    }
}

void CornSystem::Step(size_t i, float dt) {
    // Held for the whole step, as the kernel's own step held itself: a
    // callback may take it out of the system meanwhile. Its line is loaded
    // here, so its own fields decide whether it heats.
    Corn& c = *m_Corns[i];
    const Transform& t = *m_Transforms[i];
    if (m_States[i] & SWITCHING) {
        if (c.m_ColliderOff.Tick(dt) && c.cornCol) c.cornCol->SetEnabled(false);
        if (c.m_ColliderOn.Tick(dt) && c.cornCol) c.cornCol->SetEnabled(true);
        c.Sync();
    }
    if (t.Position().y <= m_KillY[i]) {
        c.activated = false;
        c.activated2 = false;
        c.m_Ready = false;  // destroyed at the end of the frame
        c.Sync();
        engine::Destroy(c.GetGameObject());
        return;
    }
    if (c.activated && !c.pop) {
        c.timer = Mathf::MoveTowards(c.timer, c.actualTime, dt);
        if (c.timer >= c.actualTime) {
            c.activated = false;
            c.Pop();  // syncs
        }
    }
}

void CornSystem::OnDebuff(const EventData& v) {
    PassScope pass(*this);
    constexpr size_t AHEAD = 12;
    for (size_t i = 0; i < pass.n; ++i) {
        if (i + AHEAD < pass.n && m_Corns[i + AHEAD]) __builtin_prefetch(&m_Corns[i + AHEAD]->inside);
        if (Corn* c = m_Corns[i]) c->OnDebuff(v);
    }
}

} // namespace Popcorn
