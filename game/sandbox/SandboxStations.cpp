/*
 * Runs the shelf and the desk on a shared reach check and transfer clock. The shelf restocks on a
 * clock of its own whether or not the carrier is near, then hands over at most one item per due
 * transfer. The desk takes one matching item per due transfer, sends it to the counter and pays
 * for it at once.
 */
#include "game/sandbox/SandboxStations.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "zimra/idlearcade/ItemPools.h"

namespace Popcorn::Sandbox {

using namespace Zimra::Tech;
using engine::Vector3;

bool SandboxStation::CarrierInReach() const {
    if (!m_Carrier) return false;
    Vector3 d = m_Carrier->GetTransform()->Position() - GetTransform()->Position();
    // Height is ignored, so reach is a circle on the ground.
    d.y = 0;
    return glm::length(d) <= m_Reach;
}

bool SandboxStation::TransferDue() {
    if (!CarrierInReach()) {
        // Leaving drops the time gathered so far; on return a full interval must pass again.
        m_TransferClock = 0;
        return false;
    }
    m_TransferClock += engine::Time::deltaTime();
    if (m_TransferClock < m_TransferSeconds) return false;
    // Keeps the remainder so the pace holds: at 0.2 seconds, a clock of 0.23 leaves 0.03 for the
    // next transfer.
    m_TransferClock -= m_TransferSeconds;
    return true;
}

void SandboxShelf::Update() {
    if (!m_Stock || !m_Pools) return;
    if (!m_Stock->IsStockFull()) {
        m_RestockClock += engine::Time::deltaTime();
        if (m_RestockClock >= m_RestockSeconds) {
            m_RestockClock = 0;
            Vector3 above = GetTransform()->Position() + Vector3(0, 3, 0);
            m_Stock->AddItem(SpawnItem(*m_Pools, m_ItemKind, above));
        }
    }
    // TransferDue goes first: it advances the clock, and its true result proves that m_Carrier is
    // set. A due transfer that meets a full stack or an empty shelf is spent.
    if (!TransferDue() || m_Carrier->IsStackFull()) return;
    if (Item* item = m_Stock->RemoveItem()) {
        m_Carrier->AddItem(item);
        ++m_Handed;
    }
}

void SandboxDesk::PayBills(int count) {
    if (!m_Pile || !m_Pools) return;
    for (int i = 0; i < count; ++i) {
        // Bills past a full pile count here as well; without a pile or pools nothing is counted.
        ++m_BillsPaid;
        if (m_Pile->IsStockFull()) {
            m_Pile->AddInvisibleItemOfValue(1);
            continue;
        }
        m_Pile->AddItem(SpawnItem(*m_Pools, Item::Type::MoneyBill, m_CounterPoint));
    }
}

void SandboxDesk::Update() {
    if (!TransferDue() || !m_Pools) return;
    Item* item = m_Carrier->RemoveItemOfType(m_ItemKind);
    if (!item) return;
    ++m_Delivered;
    // The callback runs when the hop ends, by which time the pools or the item may be gone, so it
    // holds references and tests both.
    engine::Ref<GlobalPoolManager> pools = m_Pools;
    engine::Ref<Item> delivered(item);
    item->MoveToWithY(m_CounterPoint, Vector3(0), nullptr, [pools, delivered] {
        if (pools && delivered) ReturnItem(*pools, *delivered);
    });
    PayBills(m_BillsPerItem);
}

} // namespace Popcorn::Sandbox
