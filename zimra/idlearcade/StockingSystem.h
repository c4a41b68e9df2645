#pragma once
// StockingSystem: a shelf holding items at designer-placed points (in the
// origin's local space; their count is the capacity). Items fill the points
// in order, each hopping there (MoveToWithY, world space, detached), and
// leave newest first; RemoveItem does not move the item it hands back.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "zimra/idlearcade/Item.h"

namespace engine {
class AssetArchive;
}

namespace Zimra::Tech {

class StockingSystem : public engine::Component {
public:
    struct Settings {
        engine::Vector3 m_ItemLocalRotation{0, 90, 0};
        std::vector<engine::Vector3> m_StockingPoints;
        void Describe(engine::AssetArchive& a);
    };

    engine::Ref<engine::Transform> m_StockingOriginTransform;  // this object's when unset
    engine::Vector3 m_ItemLocalRotation{0, 90, 0};
    std::vector<engine::Vector3> m_StockingPoints;

    void Configure(const Settings& settings);

    // Ignored (false) when every point holds an item.
    bool AddItem(Item* item);
    // The newest item, or null when empty.
    Item* RemoveItem();

    int ItemsInStock() const { return int(m_ItemsStock.size()); }
    bool IsStockFull() const { return m_ItemsStock.size() >= m_StockingPoints.size(); }
    bool IsStockEmpty() const { return m_ItemsStock.empty(); }
    // World position of a point.
    engine::Vector3 PointPosition(size_t index) const;

    void Awake() override;

private:
    engine::Transform* Origin() const;

    std::vector<engine::Ref<Item>> m_ItemsStock;
};

} // namespace Zimra::Tech
