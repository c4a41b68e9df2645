#include "game/popcorn/Autopilot.h"

#include "game/popcorn/CornMaster.h"

using namespace engine;

namespace Popcorn {

bool Autopilot::WantsHold() const {
    if (m_Style == Style::Idle) return false;
    CornMaster* master = CornMaster::Instance();
    if (!master || !master->started || !master->activated || master->gameOver) return false;
    if (master->mBusy || master->debuff) return false;  // a release is needed first
    if (!master->m_Laddle) return false;
    const float ladleZ = master->m_Laddle->Position().z;
    const float clearance = m_Style == Style::Skilled ? GATE_CLEARANCE + 1.5f : GATE_CLEARANCE;

    bool gateNear = false;
    for (GameObject* go : GameObject::FindGameObjectsWithTag("Debuff")) {
        float dz = go->GetTransform()->Position().z - ladleZ;
        if (dz > -4.0f && dz < clearance) gateNear = true;
    }
    if (gateNear) return false;
    if (m_Style == Style::Greedy) return true;

    // Skilled: only over oil (or oil arriving within a second).
    for (GameObject* go : GameObject::FindGameObjectsWithTag("DeepFry")) {
        Transform* t = go->GetTransform();
        // Oil zones are authored as boxes from their segment's origin forward.
        float start = t->GetParent() ? t->GetParent()->Position().z : t->Position().z;
        float length = 2.0f * (t->Position().z - start);
        if (start - ladleZ < 4.0f + 2.0f && start + length - ladleZ > -3.0f) return true;
    }
    return false;
}

} // namespace Popcorn
