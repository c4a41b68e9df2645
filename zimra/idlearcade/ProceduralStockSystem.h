#pragma once
// ProceduralStockSystem: a pile of money bills in a computed grid of slots.
//
// The grid (CacheStashPositions, done once when the pile is authored): for
// each level (outermost), row, column (innermost), with integer halving
// m = c - cols / 2 and o = r - rows / 2 (so even counts sit half a cell off
// centre), the slot is at (o * rowSpacing, level * heightSpacing,
// m * colSpacing) in the pile's local space: rows along its right axis,
// columns along its forward axis, levels up. With m_RandomizeRotation each
// slot is turned about the vertical by a random angle in m_YRotationMinMax
// (degrees), drawn once per slot. The defaults give 81 slots.
//
// Paying in (AddItem): the next free slot is reserved at once and the item
// slides there (LocalMoveTo, re-parented to the pile); it becomes removable
// only when it arrives, so RemoveItemFromStock can give nothing while slots
// are reserved. RemoveItemFromStock gives the latest arrival back and frees
// one slot.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "zimra/idlearcade/Item.h"

namespace engine {
class AssetArchive;
}

namespace Zimra::Tech {

class ProceduralStockSystem : public engine::Component {
public:
    struct PosRot {
        engine::Vector3 LocalPos{0};
        engine::Quaternion LocalRot{1, 0, 0, 0};
    };

    struct Settings {
        int rows = 3;
        float rowSpacing = 0.5f;
        int cols = 3;
        float colSpacing = 0.5f;
        int height = 9;
        float heightSpacing = 0.5f;
        bool m_RandomizeRotation = false;
        engine::Vector2 m_YRotationMinMax{0, 30};
        void Describe(engine::AssetArchive& a);
    };

    int rows = 3;
    float rowSpacing = 0.5f;
    int cols = 3;
    float colSpacing = 0.5f;
    int height = 9;
    float heightSpacing = 0.5f;
    bool m_RandomizeRotation = false;
    engine::Vector2 m_YRotationMinMax{0, 30};
    std::vector<PosRot> m_StockPositions;
    int m_InvisibleMoneyStash = 0;

    // Takes the settings and caches the grid.
    void Configure(const Settings& settings, engine::RandomSource& random);
    // Recomputes m_StockPositions from the grid settings.
    void CacheStashPositions(engine::RandomSource& random);
    // One copy of the template per slot, under the pile (a preview).
    void TestBuildStash(std::string_view templateName);

    // Ignored (false) when every slot is reserved.
    bool AddItem(Item* item);
    Item* RemoveItemFromStock();
    void AddInvisibleItemOfValue(int value) { m_InvisibleMoneyStash += value; }

    bool IsStockFull() const { return size_t(m_CurrentStashIndex) >= m_StockPositions.size(); }
    bool IsStockEmpty() const { return m_CurrentStashIndex == 0; }
    // Slots handed out (arrived or on the way) / items arrived.
    int ReservedSlots() const { return m_CurrentStashIndex; }
    int VisibleItems() const { return int(m_VisibleMoneyBillStash.size()); }

    void Awake() override;

private:
    std::vector<engine::Ref<Item>> m_VisibleMoneyBillStash;
    int m_CurrentStashIndex = 0;
};

} // namespace Zimra::Tech
