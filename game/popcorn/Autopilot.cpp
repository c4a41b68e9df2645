/*
 * Answers, frame by frame, whether the pointer should be down. The checks run from general to
 * particular: first whether the corn master can take a dip at all, then whether a gate is close,
 * and last what the style wants. Gate and oil positions are read live from a cached list of
 * transforms.
 */
#include "game/popcorn/Autopilot.h"

#include "game/popcorn/CornMaster.h"

using namespace engine;

namespace Popcorn {

const Autopilot::Stations& Autopilot::Find(const CornMaster& master) const {
    // The list is reused until the master or its level configuration changes; objects destroyed
    // since then are skipped by the null tests in WantsHold.
    if (m_Stations.master == master.GetInstanceID() && m_Stations.level == master.LevelConfig()) return m_Stations;
    m_Stations = {master.GetInstanceID(), master.LevelConfig(), {}, {}};
    for (GameObject* go : GameObject::FindGameObjectsWithTag("Debuff")) m_Stations.gates.emplace_back(go->GetTransform());
    for (GameObject* go : GameObject::FindGameObjectsWithTag("DeepFry")) m_Stations.oil.emplace_back(go->GetTransform());
    return m_Stations;
}

bool Autopilot::WantsHold() const {
    if (m_Style == Style::Idle) return false;
    CornMaster* master = CornMaster::Instance();
    if (!master || !master->started || !master->activated || master->gameOver) return false;
    if (master->mBusy || master->debuff) return false;  // a release is needed first
    if (!master->m_Laddle) return false;
    const float ladleZ = master->m_Laddle->Position().z;
    const float clearance = m_Style == Style::Skilled ? GATE_CLEARANCE + 1.5f : GATE_CLEARANCE;

    const Stations& stations = Find(*master);
    bool gateNear = false;
    for (const Ref<Transform>& gate : stations.gates) {
        if (!gate || !gate->GetGameObject()->ActiveInHierarchy()) continue;
        float dz = gate->Position().z - ladleZ;
        // With the ladle at z 10, a gate between 6 and 15 forbids the dip, or up to 16.5 for
        // Skilled. The 4 units behind keep the ladle up until the gate has passed.
        if (dz > -4.0f && dz < clearance) gateNear = true;
    }
    if (gateNear) return false;
    if (m_Style == Style::Greedy) return true;

    // Skilled: only over oil (or oil arriving within a second).
    for (const Ref<Transform>& zone : stations.oil) {
        if (!zone || !zone->GetGameObject()->ActiveInHierarchy()) continue;
        Transform* t = zone.Get();
        // Oil zones are authored as boxes from their segment's origin forward.
        float start = t->GetParent() ? t->GetParent()->Position().z : t->Position().z;
        // The transform marks the middle of the box: a segment at 20 and a zone at 25 give a
        // length of 10, and the ladle may dip between 14 and 33.
        float length = 2.0f * (t->Position().z - start);
        if (start - ladleZ < 4.0f + 2.0f && start + length - ladleZ > -3.0f) return true;
    }
    return false;
}

} // namespace Popcorn
