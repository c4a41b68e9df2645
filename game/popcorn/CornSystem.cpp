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

void CornSystem::Add(Corn* corn) {
    if (corn->m_SystemIndex >= 0) return;
    corn->m_SystemIndex = int(m_Corns.size());
    m_Corns.push_back(corn);
    ++m_Live;
    ApplyHeatingTimes(*corn);
}

// A removed kernel leaves a hole, closed before the next pass, so that a level
// that unloads thousands of kernels does no quadratic work and the kernels keep
// the order they joined in (the debuff grants its throws in that order).
void CornSystem::Remove(Corn* corn) {
    const int i = corn->m_SystemIndex;
    if (i < 0 || size_t(i) >= m_Corns.size() || m_Corns[size_t(i)] != corn) return;
    corn->m_SystemIndex = -1;
    m_Corns[size_t(i)] = nullptr;
    m_Holes = true;
    --m_Live;
}

void CornSystem::Compact() {
    if (!m_Holes || m_Passing > 0) return;
    m_Holes = false;
    std::erase(m_Corns, nullptr);
    for (size_t k = 0; k < m_Corns.size(); ++k) m_Corns[k]->m_SystemIndex = int(k);
}

template <class F>
void CornSystem::Pass(F&& f) {
    Compact();
    ++m_Passing;
    struct Done {
        CornSystem* s;
        ~Done() { --s->m_Passing; }
    } done{this};
    const size_t n = m_Corns.size();  // kernels that join during the pass wait for the next
    // Kernels and their transforms lie all over the heap: ask for the ones a
    // few places ahead while this one runs (the kernel's line first: it holds
    // the transform's address).
    constexpr size_t AHEAD = 16;
    for (size_t i = 0; i < n; ++i) {
        if (i + AHEAD < n && m_Corns[i + AHEAD]) __builtin_prefetch(&m_Corns[i + AHEAD]->killY);
        if (i + AHEAD / 2 < n && m_Corns[i + AHEAD / 2] && m_Corns[i + AHEAD / 2]->m_Transform)
            __builtin_prefetch(m_Corns[i + AHEAD / 2]->m_Transform->PoseLine());
        if (Corn* c = m_Corns[i]) f(*c);
    }
}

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
    Pass([dt, &engine](Corn& c) { engine.SafeCall(&c, "FixedUpdate", [dt, &c] { Step(c, dt); }); });
}

void CornSystem::Step(Corn& c, float dt) {
        if (!c.m_Ready) return;
        if (c.m_ColliderOff.Tick(dt) && c.cornCol) c.cornCol->SetEnabled(false);
        if (c.m_ColliderOn.Tick(dt) && c.cornCol) c.cornCol->SetEnabled(true);
        if (c.m_Transform->Position().y <= c.killY) {
            c.activated = false;
            c.activated2 = false;
            c.m_Ready = false;  // destroyed at the end of the frame
            engine::Destroy(c.GetGameObject());
            return;
        }
        if (c.activated && !c.pop) {
            c.timer = Mathf::MoveTowards(c.timer, c.actualTime, dt);
            if (c.timer >= c.actualTime) {
                c.activated = false;
                c.Pop();
            }
        }
}

void CornSystem::OnDebuff(const EventData& v) {
    Pass([&v](Corn& c) { c.OnDebuff(v); });
}

} // namespace Popcorn
