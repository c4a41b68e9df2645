/*
 * Keeps the held items as a stack laid over the list of points: the number of items held is also
 * the index of the next free point, so no separate slot table is needed. Until the points are
 * filled in, the capacity is 0 and AddItem refuses everything.
 */
#include "zimra/idlearcade/StockingSystem.h"

#include "engine/assets/AssetArchive.h"
#include "engine/core/GameObject.h"

namespace Zimra::Tech {

void StockingSystem::Settings::Describe(engine::AssetArchive& a) {
    a.Optional("m_ItemLocalRotation", m_ItemLocalRotation);
    a.Required("m_StockingPoints", m_StockingPoints);
}

void StockingSystem::Configure(const Settings& settings) {
    m_ItemLocalRotation = settings.m_ItemLocalRotation;
    m_StockingPoints = settings.m_StockingPoints;
}

void StockingSystem::Awake() { m_ItemsStock.clear(); }

engine::Transform* StockingSystem::Origin() const {
    return m_StockingOriginTransform ? m_StockingOriginTransform.Get() : GetTransform();
}

engine::Vector3 StockingSystem::PointPosition(size_t index) const {
    return Origin()->TransformPoint(m_StockingPoints.at(index));
}

bool StockingSystem::AddItem(Item* item) {
    if (!item || IsStockFull()) return false;
    // The size before the push picks the point: with 2 items held the new one goes to index 2, the
    // third point. IsStockFull has already kept that index below the point count, so at() does not
    // throw.
    item->MoveToWithY(PointPosition(m_ItemsStock.size()), m_ItemLocalRotation, Origin());
    m_ItemsStock.emplace_back(item);
    return true;
}

Item* StockingSystem::RemoveItem() {
    while (!m_ItemsStock.empty()) {
        Item* item = m_ItemsStock.back().Get();
        m_ItemsStock.pop_back();
        if (item) return item;  // one destroyed meanwhile is skipped
    }
    return nullptr;
}

} // namespace Zimra::Tech
